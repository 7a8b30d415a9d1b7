/*
 * Turns the force slider into motion of the loaded cart and shows the result. On each physics step
 * ForceController takes mass and normal load from the stack kept by PosAssignerController, works
 * out friction, applies both forces to the body, caps its speed and redraws the bars and readouts.
 * Late in the frame it poses the figure beside the bottom item and cuts the push at the speed
 * limit. The slider's value links the two: buttons, speed limits and the empty cart act by writing
 * it, and the next Force call reads it.
 */
#include "simulations/physics/push_loaded_box/cart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"
#include "kit/game_clock.h"
#include "simulations/physics/push_loaded_box/load.h"
#include "simulations/physics/push_loaded_box/push.h"

namespace Acceleration {

COMPONENT(ForceController,
          FIELDS(Character, frames, Idle, sp, rb, MaxF, ForceSlider, FrictionSlider, DragForceText, AppliedForceText,
                 RightSumOfForcesVector, LeftSumOfForcesVector, SumOfForcesVectorText, SumLabelPoint,
                 RightAppliedForceVector, RightAppliedForceVectorTextUpper, RightAppliedForceVectorTextMid,
                 RightAppliedForceVectorTextLower, LeftAppliedForceVector, LeftAppliedForceVectorTextUpper,
                 LeftAppliedForceVectorTextMid, LeftAppliedForceVectorTextLower, RightDragForceVector,
                 RightDragForceVectorTextUpper, RightDragForceVectorTextMid, RightDragForceVectorTextLower,
                 LeftDragForceVector, LeftDragForceVectorTextUpper, LeftDragForceVectorTextMid,
                 LeftDragForceVectorTextLower, Needle, ValuesToggle, MeterToggle, ForcesValues, SumOfForcesToggle,
                 AccelerationToggle, meter, Pause, Play, PausePlayButton, ForceText, Right, RightRapid, Left, LeftRapid,
                 lastX, Acceleration, AccelerationSlide, AccelerationText),
          HANDLERS(AddForceRight, AddForceLeft, AddForceRightRapidly, AddForceLeftRapidly, OnForceSliderPressed,
                   OnForceSliderReleased, OnPausePlay, IsSlideMoving));
COMPONENT(UIController, FIELDS(Values), HANDLERS(OnMasses));
COMPONENT(VectorArrowHandler, BASE(explore::ForceArrow));
COMPONENT(ScaleAdjuster, BASE(explore::ScaleAdjuster));

using explore::Object;
using explore::Ref;
using explore::Vec3;

namespace {
constexpr int kFrameRate = 60;
constexpr float kBarScalePerWidth = 0.08f;  // a bar's x scale per unit of width: the full force is 4 world units long
constexpr float kFigureGap = 1.1f;          // from the bottom item's side to the figure's centre
constexpr float kSumLabelGap = 0.25f;       // world units from the arrows' tail to the sum's value

bool On(const Ref<explore::Toggle>& t) { return t && t->IsOn(); }
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
// False for a missing object, so a true result also means the ref can be dereferenced, which Order
// relies on.
bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }

// A bar of the given width pointing right (sign 1) or left (-1).
void SetBar(const Ref<Object>& bar, float width, float sign) {
  if (!bar) return;
  Vec3 s = bar->LocalScale();
  bar->SetLocalScale({sign * width * kBarScalePerWidth, s.y, s.z});
}
float Width(const Ref<Object>& bar) { return bar ? std::fabs(bar->LocalScale().x) / kBarScalePerWidth : 0; }

// The narrower of two bars on one side is drawn over the wider; on equal widths the friction bar.
void Order(const Ref<Object>& applied, const Ref<Object>& friction) {
  auto* a = applied->Get<explore::SpriteRenderer>();
  auto* f = friction->Get<explore::SpriteRenderer>();
  if (!a || !f) return;
  bool appliedOnTop = Width(applied) < Width(friction);
  // Building on the lower of the two orders keeps the pair from climbing through the layers step
  // after step: 3 and 4 stay 3 and 4, or swap.
  int low = std::min(a->sortingOrder, f->sortingOrder), high = low + 1;
  a->sortingOrder = appliedOnTop ? high : low;
  f->sortingOrder = appliedOnTop ? low : high;
  for (auto [bar, order] : {std::pair{&applied, a->sortingOrder}, std::pair{&friction, f->sortingOrder}}) {
    if (auto* arrow = (*bar)->Get<explore::ForceArrow>(); arrow && arrow->Arrow)
      if (auto* tip = arrow->Arrow->Get<explore::SpriteRenderer>()) tip->sortingOrder = order;
  }
}

void SetTexts(const std::vector<Ref<explore::Label>>& labels, const std::string& text) {
  for (const auto& l : labels)
    if (l) l->SetText(text);
}
}  // namespace

void ForceController::OnStart() {
  explore::Time::SetTargetFrameRate(kFrameRate);
  if (!sp && Character) sp = Ref<explore::SpriteRenderer>(Character->Get<explore::SpriteRenderer>());
}

float ForceController::Force() const { return ForceSlider ? PushForce(ForceSlider->Value(), MaxF) : 0; }
float ForceController::Velocity() const { return rb ? rb->Velocity().x : 0; }

void ForceController::SetControls(bool on) {
  if (ForceSlider) ForceSlider->SetInteractable(on);
  for (const auto& b : {Right, RightRapid, Left, LeftRapid})
    if (b) b->SetInteractable(on);
}

void ForceController::Nudge(float by) {
  if (ForceSlider) ForceSlider->SetValue(ForceSlider->Value() + by);
}

void ForceController::OnForceSliderPressed() {}

void ForceController::OnForceSliderReleased() {
  if (ForceSlider) ForceSlider->SetValue(0);
}

void ForceController::OnPausePlay() {
  // The clock holds the paused state, with no copy here. The button shows what the next press will
  // do, so it gets the Play sprite while paused.
  if (!explore::game_clock::Paused()) {
    explore::game_clock::Pause();
    if (PausePlayButton) PausePlayButton->SetSprite(Play);
  } else {
    explore::game_clock::Resume();
    if (PausePlayButton) PausePlayButton->SetSprite(Pause);
  }
}

// Cuts a push that would add speed beyond the limit and leaves braking alone: with v above
// kPushLimit a slider at 0.3 goes to 0, one at -0.3 stays.
void ForceController::IsSlideMoving() {
  if (!ForceSlider) return;
  float v = Velocity(), s = ForceSlider->Value();
  if ((v > kPushLimit && s > 0) || (v < -kPushLimit && s < 0)) ForceSlider->SetValue(0);
}

// F and S are positive to the right, f to the left, so a push of 200 against friction of 50 shows
// 200 to the right, 50 to the left and a sum of 150 to the right. A value of exactly 0 hides both
// bars of its pair.
void ForceController::ShowBars(float F, float f, float S) {
  // The sum of forces.
  bool sum = On(SumOfForcesToggle);
  Show(RightSumOfForcesVector, sum && S > 0);
  Show(LeftSumOfForcesVector, sum && S < 0);
  if (sum && S > 0) SetBar(RightSumOfForcesVector, BarWidth(S, MaxF), 1);
  if (sum && S < 0) SetBar(LeftSumOfForcesVector, BarWidth(S, MaxF), -1);
  // The sum's value stands on the far side of the tail from its arrow, in the arrow's own row, so that it needs no
  // row of its own under the arrows; with no sum it stands left of the tail, clear of the tails' line.
  float side = S < 0 ? -1.0f : 1.0f;
  if (SumLabelPoint) {
    Vec3 p = SumLabelPoint->LocalPosition();
    SumLabelPoint->SetLocalPosition({-side * kSumLabelGap, p.y, p.z});
  }
  for (const auto& l : SumOfForcesVectorText) {
    if (!l) continue;
    l->Owner().SetActive(On(ValuesToggle));
    l->SetText(ForceLabel("Sum of Forces", S));
    l->alignment = side > 0 ? explore::TextAlign::Right : explore::TextAlign::Left;
    // The pivot puts the label's inner edge on the point, so a longer number grows away from the
    // arrow: side 1 gives pivot x 1, the right edge, and side -1 gives 0, the left edge.
    if (auto* rect = l->Owner().Get<explore::RectLayout>()) rect->pivot = {(1 + side) / 2, 0.5f};
  }
  // Friction pushes left when positive; its bar points the way it pushes.
  Show(RightDragForceVector, f < 0);
  Show(LeftDragForceVector, f > 0);
  if (f < 0) SetBar(RightDragForceVector, BarWidth(f, MaxF), 1);
  if (f > 0) SetBar(LeftDragForceVector, BarWidth(f, MaxF), -1);
  Show(RightAppliedForceVector, F > 0);
  Show(LeftAppliedForceVector, F < 0);
  if (F > 0) SetBar(RightAppliedForceVector, BarWidth(F, MaxF), 1);
  if (F < 0) SetBar(LeftAppliedForceVector, BarWidth(F, MaxF), -1);
  if (Shown(LeftAppliedForceVector) && Shown(LeftDragForceVector))
    Order(LeftAppliedForceVector, LeftDragForceVector);
  else if (Shown(RightAppliedForceVector) && Shown(RightDragForceVector))
    Order(RightAppliedForceVector, RightDragForceVector);

  // Each bar's value above it, or on it when it is wide; two bars on one side share the space above and below.
  struct BarLabels {
    const Ref<Object>& bar;
    const Ref<Object>&upper, &mid, &lower;
  };
  // The order matters: the calls to share below pick rows by index, 0 and 2 for the right side, 1
  // and 3 for the left.
  BarLabels all[] = {
      {RightAppliedForceVector, RightAppliedForceVectorTextUpper, RightAppliedForceVectorTextMid,
       RightAppliedForceVectorTextLower},
      {LeftAppliedForceVector, LeftAppliedForceVectorTextUpper, LeftAppliedForceVectorTextMid,
       LeftAppliedForceVectorTextLower},
      {RightDragForceVector, RightDragForceVectorTextUpper, RightDragForceVectorTextMid, RightDragForceVectorTextLower},
      {LeftDragForceVector, LeftDragForceVectorTextUpper, LeftDragForceVectorTextMid, LeftDragForceVectorTextLower},
  };
  // Everything is hidden first, so a label from the last step can't outlive its bar or stay after
  // ForcesValues is switched off.
  for (const BarLabels& b : all) {
    Show(b.upper, false);
    Show(b.mid, false);
    Show(b.lower, false);
  }
  bool values = On(ForcesValues);
  if (values) {
    for (const BarLabels& b : all) {
      if (!Shown(b.bar)) continue;
      bool wide = Width(b.bar) > kMiddleLabelWidth;
      Show(wide ? b.mid : b.upper, true);
    }
    // Overrides the choice made bar by bar above, as labels on overlapping bars would collide: the
    // push takes the upper place and friction the lower, whatever their widths.
    auto share = [&](const BarLabels& applied, const BarLabels& friction) {
      for (const BarLabels* b : {&applied, &friction}) {
        Show(b->upper, false);
        Show(b->mid, false);
        Show(b->lower, false);
      }
      Show(applied.upper, true);
      Show(friction.lower, true);
    };
    if (Shown(LeftAppliedForceVector) && Shown(LeftDragForceVector))
      share(all[1], all[3]);
    else if (Shown(RightAppliedForceVector) && Shown(RightDragForceVector))
      share(all[0], all[2]);
  }
  SetTexts(DragForceText, ForceLabel("Friction Force", f));
  SetTexts(AppliedForceText, ForceLabel("Applied Force", F));
}

// The load and the empty cart are settled first, then friction is computed from one reading of the
// velocity, and the speed is capped last. At time scale 0 nothing runs, so lastX keeps its value
// across a pause.
void ForceController::OnStep() {
  if (explore::Time::Scale() == 0 || !rb) return;
  PosAssignerController* stack = PosAssignerController::Instance();
  float mass = stack ? stack->GetAllMasses() : 0;
  rb->mass = std::max(mass, 0.001f);
  bool empty = mass < kEmptyCart;
  if (empty) {
    // Done before Force and Velocity are read below, so this same step already sees a released
    // slider and a cart at rest.
    if (ForceSlider) ForceSlider->SetValue(0);
    rb->SetVelocity({0, 0, 0});
  }
  SetControls(!empty);

  float F = Force();
  // GetAllDrags sums each item's Drag, which Info derives from its mass as a normal load; it is
  // not yet a friction force.
  float N = stack ? stack->GetAllDrags() : 0;
  float mu = FrictionSlider ? FrictionSlider->Value() : 0;
  float v = Velocity();
  float f = Friction(F, N, mu, v);
  // Standing still with friction enough to hold it, the load stays put instead of creeping on.
  if (HeldByFriction(F, N, mu, v)) {
    // The local v has to be cleared as well: the capped speed written back further down comes from
    // v and would bring the creep back.
    v = 0;
    rb->SetVelocity({0, 0, 0});
  }
  rb->AddForce({F, 0, 0});
  rb->AddForce({-f, 0, 0});
  ShowBars(F, f, F - f);

  if (meter) meter->SetActive(On(MeterToggle));
  if (Needle) Needle->SetLocalAngle(NeedleAngle(rb->Velocity().Length()));
  float clamped = std::clamp(v, -kTopSpeed, kTopSpeed);
  rb->SetVelocity({clamped, 0, 0});
  if (ForceText) ForceText->SetText(ForceReadout(F));

  Acceleration = ShownAcceleration(v, lastX, explore::Time::StepLength());
  // Despite its name this is a velocity. It must be stored after ShownAcceleration has used the
  // old one, and it is the capped value, the speed just given to the body.
  lastX = clamped;
  bool showA = On(AccelerationToggle);
  if (AccelerationSlide) {
    AccelerationSlide->SetLocalScale({AccelerationBar(Acceleration), 1, 1});
    if (Object* parent = AccelerationSlide->Parent()) parent->SetActive(showA);
  }
  if (AccelerationText) {
    AccelerationText->Owner().SetActive(showA);
    // Signed, with a true minus: to the left is negative, as on the bar's track.
    AccelerationText->SetText(explore::WithMinusSign(explore::FormatReading(Acceleration, 2, "m/s²")));
  }
}

void ForceController::OnLateFrame() {
  PosAssignerController* stack = PosAssignerController::Instance();
  Info* bottom = stack ? stack->Bottom() : nullptr;
  if (!bottom || !ForceSlider) return;
  float s = ForceSlider->Value();
  Object& item = bottom->Owner();
  if (sp && !frames.empty()) {
    // The strength of the push picks the frame: with 11 frames, a slider at 0.57 gives 5.7, hence
    // frame 5, and full effort gives frame 10. The cap below covers a value beyond 1.
    size_t i = static_cast<size_t>(std::floor(std::fabs(s) * static_cast<float>(frames.size() - 1)));
    sp->sprite = frames[std::min(i, frames.size() - 1)];
  }
  Vec3 is = item.LocalScale();
  if (Character) {
    auto* r = item.Get<explore::SpriteRenderer>();
    explore::Rect b = r ? r->WorldBounds() : explore::Rect{item.Position().x, 0, 0, 0};
    float centre = b.x + b.width / 2, half = b.width / 2;
    Vec3 c = Character->Position();
    Vec3 cs = Character->LocalScale();
    // The figure stands on the side it pushes from: for an item 2 wide centred at 3, a push to the
    // right puts it at 3 - 1 - 1.1 = 0.9.
    if (s > 0) {
      Character->SetPosition({centre - half - kFigureGap, c.y, c.z});
      Character->SetLocalScale({-1, cs.y, cs.z});
      // Taking the absolute value first makes this repeatable: run every frame, a plain negation
      // would flip the item back and forth.
      item.SetLocalScale({-std::fabs(is.x), is.y, is.z});
    } else if (s < 0) {
      Character->SetPosition({centre + half + kFigureGap, c.y, c.z});
      Character->SetLocalScale({1, cs.y, cs.z});
      item.SetLocalScale({std::fabs(is.x), is.y, is.z});
    } else {
      if (sp && Idle) sp->sprite = Idle;
      item.SetLocalScale({std::fabs(is.x), is.y, is.z});
    }
  }
  // The pupil's push is cut at the speed limit: on a rough road it lets go, on ice it may only brake.
  float v = Velocity();
  float mu = FrictionSlider ? FrictionSlider->Value() : 0;
  if (mu > 0) {
    // Unlike IsSlideMoving this cuts a push either way. The pointer is released too, or a drag
    // still in progress could set the slider again.
    if (std::fabs(v) > kPushLimit) {
      ForceSlider->SetValue(0);
      if (auto* ui = explore::UiInput::Current()) ui->ReleasePointer();
    }
  } else {
    // Here the slider is narrowed to a range that depends on the velocity, and the pointer keeps
    // its hold. std::clamp requires that r.min is not above r.max.
    SliderRange r = IcyRoadRange(v);
    ForceSlider->SetValue(std::clamp(ForceSlider->Value(), r.min, r.max));
  }
}

void UIController::OnMasses(bool on) {
  for (const auto& v : Values) Show(v, on);
}

}  // namespace Acceleration
