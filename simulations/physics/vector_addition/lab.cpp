/*
 * Runs the free mode frame by frame. A press casts a ray into the stage, the held pointer moves
 * the head or body it hit, and a release sends a vector left outside back. The resultant takes its
 * sum, and the labels their readings, from the heads' local positions, while the rule check
 * compares the world positions of the ends and sets the resultant's opacity, the hint and the
 * success mark. The selected label sits in a slot shared by the scene and reached through a
 * virtual method, so the quiz can keep its own. The chain found by the validity check is used by
 * the placement check, so their order matters.
 */
#include "simulations/physics/vector_addition/lab.h"

#include <cmath>

#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "kit/shown.h"
#include "simulations/physics/vector_addition/quiz.h"

namespace vectors {

COMPONENT(TextController, FIELDS(tailController, MagnitudeText, AngleText, XText, YText, selection),
          HANDLERS(ShowValues, OnTap));
COMPONENT(SelectedVectorController, FIELDS(NoVectorSelectedDisplay, Stats));
COMPONENT(ResultantController, FIELDS(A, B, C, renderers));
COMPONENT(TrayLetter, FIELDS(tail, letter), REQUIRED(tail, letter));
COMPONENT(RuleController, FIELDS(vec1, vec2, vec3, vecR, Hint, Success, isValid, max));
COMPONENT(TouchController, FIELDS(SnappedElement, offset));
COMPONENT(ButtonController, FIELDS(Quiz, Simulation, ButtonText, Hint, QG, QRC, type),
          HANDLERS(OnTypeSelection, OnQuiz, OnSimulation));

using explore::Color;
using explore::Vec2;
using explore::Vec3;

namespace {
constexpr Color kSelected{1, 0.92156863f, 0.015686275f, 1};
constexpr float kDim = 0.6f;
constexpr float kChip = 1;  // a letter's disc is opaque, so its dark letter reads on the dark stage
constexpr float kLift = 8;  // a grabbed vector floats this far above the finger
constexpr float kUnlimited = 1e6f;

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
}  // namespace

// Without a main camera the screen coordinates are passed through unchanged, with z at 0.
Vec3 PointerWorld(Vec2 screen) {
  auto* camera = explore::Camera::Main();
  if (!camera) return {screen.x, screen.y, 0};
  return camera->ScreenToStage(screen);
}

// ---- labels ----

Object& TextController::Root() const { return *tailController->Vector; }

// The null tests come first because Root() dereferences tailController and its Vector. A vector of
// zero length gets no label.
bool TextController::Visible() const {
  if (!tailController || !tailController->Vector) return false;
  return !tailController->Outside && Components(Root()).Length() > 0;
}

// The label's chip (its picture, letter and button) is shown or hidden as a whole, so a hidden label takes no taps.
void TextController::SetVisible(bool visible) {
  if (Owner().ChildCount()) Owner().Child(0).SetActive(visible);
}

explore::Image* TextController::Chip() const { return Owner().GetInChildren<explore::Image>(true); }

// The chip is switched before anything else, and a hidden label neither moves its anchor nor
// writes to the panel. A label without a selection controller is compared with the lab's slot
// directly.
void TextController::OnLateFrame() {
  bool visible = Visible();
  SetVisible(visible);
  if (!visible) return;
  KeepClearOfOtherVectors();
  // The label is kept by its anchor with a FollowWorld on the same object.
  // Each panel follows its own selection (the quiz keeps one apart), so it shows the vector as it is now.
  if (selection ? selection->IsSelected(*this) : explore::SceneShared<VectorSelections>().lab.Get() == this)
    ShowValues();
}

void TextController::KeepClearOfOtherVectors() {
  Object* anchor = tailController ? tailController->Owner().Find("Anchor") : nullptr;
  if (!anchor) return;
  // The scene's own offset is read while gap_ is still 0, because the last line of this method
  // overwrites the anchor's y. An anchor at y = -3 gives a gap of 3 and a side of -1.
  if (gap_ == 0) {
    Vec3 at = anchor->LocalPosition();
    gap_ = std::fabs(at.y);
    side_ = at.y < 0 ? -1.0f : 1.0f;
  }
  std::vector<Segment> others;
  for (TextController* other : explore::World::Current().FindAll<TextController>()) {
    // Hidden vectors are skipped, so a label does not give way to something the pupil cannot see.
    if (other == this || !other->tailController || !other->Visible()) continue;
    others.push_back({other->Root().Position().XY(), Components(other->Root())});
  }
  // Half a letter's chip and a little more, in grid units.
  constexpr float kClear = 1.8f;
  // The search starts from the scene's side and gap each time, not from last frame's place, so the
  // letter can return once the other vector has moved away.
  LabelPlace place = ClearLabelPlace(Root().Position().XY(), Components(Root()), side_, gap_, kClear, others);
  anchor->SetLocalPosition({place.along, place.side * gap_, anchor->LocalPosition().z});
}

// The head's local position is the vector itself, so its x and y are the components. Each text may
// be unset, and the others are still filled.
void TextController::ShowValues() {
  if (!tailController || !tailController->Head) return;
  Vec3 v = tailController->Head->LocalPosition();
  Vec2 c = v.XY();
  if (MagnitudeText) MagnitudeText->SetText(MagnitudeReading(c));
  if (AngleText) AngleText->SetText(AngleReading(c));
  if (XText) XText->SetText(ComponentReading(v.x));
  if (YText) YText->SetText(ComponentReading(v.y));
}

void TextController::OnTap() {
  if (selection) selection->OnSelection(*this);
}

// ---- selection ----

bool SelectedVectorController::Lost(TextController& label) const {
  // A label with no vector counts as lost, and this has to be settled before Root() is used below.
  // Otherwise it is lost once its vector is outside or has shrunk to almost nothing; the length is
  // compared squared, which spares a root.
  if (!label.tailController || !label.tailController->Vector) return true;
  Vec2 v = Components(label.Root());
  return label.tailController->Outside || v.x * v.x + v.y * v.y < kSameSquared;
}

void SelectedVectorController::OnSelection(TextController& label) {
  // This is a reference to the shared slot, so assigning to it changes the selection for the whole
  // scene. The old chip gets its vector's colour back while the slot still points to it; tapping
  // the selected label again therefore restores its colour and then highlights it once more.
  Ref<TextController>& selected = Selected();
  if (selected)
    if (auto* image = selected->Chip())
      if (auto* bar = BarRenderer(selected->Root())) image->color = WithAlpha(bar->color, kChip);
  selected = Ref<TextController>(&label);
  if (auto* image = label.Chip()) image->color = kSelected;
  label.ShowValues();
}

void SelectedVectorController::Deselect() {
  Ref<TextController>& selected = Selected();
  if (!selected) return;
  if (auto* image = selected->Chip())
    if (auto* tip = TipRenderer(selected->Root())) image->color = WithAlpha(tip->color, kChip);
  selected.Reset();
}

void SelectedVectorController::OnFrame() {
  Ref<TextController>& selected = Selected();
  // A lost selection is dropped before the flag is taken, so the statistics give way to the
  // "nothing selected" display in the same frame.
  if (selected && Lost(*selected)) Deselect();
  bool any = static_cast<bool>(selected);
  if (NoVectorSelectedDisplay) NoVectorSelectedDisplay->SetActive(!any);
  for (auto& s : Stats)
    if (s) s->SetActive(any);
}

// ---- resultant ----

void ResultantController::OnFrame() {
  // Vectors outside add nothing. With A = (4, 3), B = (5, -1) and C outside, the sum is (9, 2),
  // and the head is set to that local position with its own z kept.
  Vec2 sum;
  for (const Ref<Object>& v : {A, B, C}) {
    if (!v) continue;
    auto* tail = v->GetInChildren<TailController>(true);
    if (tail && !tail->Outside) sum += Components(*v);
  }
  Object& head = HeadOf(Owner());
  head.SetLocalPosition({sum.x, sum.y, head.LocalPosition().z});
  // Vectors that cancel, such as (4, 3) and (-4, -3), leave no direction to draw, so the renderers
  // go off and the tail stays where it is.
  bool shown = sum.x * sum.x + sum.y * sum.y != 0;
  if (shown) {
    Vec3 at = Owner().Position();
    // A changed sum can carry the head past the edge even when nobody touched the resultant, so
    // its tail is corrected each frame and written only if it differs.
    Vec2 tail = KeepOnGrid(at.XY(), sum);
    if (tail.x != at.x || tail.y != at.y) Owner().SetPosition({tail.x, tail.y, at.z});
  }
  for (auto& r : renderers)
    if (r) r->SetEnabled(shown);
}

// ---- the head-to-tail rule ----

void SetResultantAlpha(Object& resultant, float alpha) {
  // The arrowhead's colour is the source for both parts. Without an arrowhead the bar keeps its
  // colour and opacity too.
  auto* tip = TipRenderer(resultant);
  auto* bar = BarRenderer(resultant);
  if (!tip) return;
  Color c = WithAlpha(tip->color, alpha);
  tip->color = c;
  if (bar) bar->color = c;
}

// Ends are compared in world positions, since each head is stored relative to its own vector. A
// missing vector is taken out of `part`, so the zero positions left in its place do not count as
// ends.
Chain ChainOf(const Ref<Object> (&v)[3], const std::array<bool, 3>& takesPart, int expected) {
  std::array<Vec3, 3> heads{}, tails{};
  std::array<bool, 3> part = takesPart;
  for (int i = 0; i < 3; ++i) {
    if (!v[i]) {
      part[i] = false;
      continue;
    }
    heads[i] = HeadOf(*v[i]).Position();
    tails[i] = PivotOf(*v[i]).Position();
  }
  return FindChain(heads, tails, part, expected);
}

// Direction matters: for a chain from (0, 0) to (7, 2), a resultant drawn from (7, 2) to (0, 0)
// does not match.
bool ResultantAcross(const Object& r, const Object& first, const Object& last) {
  return Same(PivotOf(r).Position(), PivotOf(first).Position()) && Same(HeadOf(r).Position(), HeadOf(last).Position());
}

// Dimming comes first on each frame because ValidPlacement sets the opacity only for a valid
// chain. Without it, the resultant would stay bright after the chain was pulled apart.
void RuleController::Reset() {
  v1 = v2 = v3 = {};
  if (vecR) SetResultantAlpha(*vecR, kDim);
}

void RuleController::CheckValidity() {
  // The expected count falls by 2 for each vector that is missing or outside: 4 with three on the
  // grid, 2 with two, 0 with one, -2 with none.
  max = 4;
  std::array<bool, 3> onGrid{};
  Ref<Object> v[3] = {vec1, vec2, vec3};
  for (int i = 0; i < 3; ++i) {
    auto* tail = v[i] ? v[i]->GetInChildren<TailController>(true) : nullptr;
    onGrid[i] = tail && !tail->Outside;
    if (!onGrid[i]) max -= 2;
  }
  // Vectors in the tray lie apart from the grid, so their flags stay clear.
  chain_ = ChainOf(v, {true, true, true}, max);
  v1 = {chain_.links[0].head, chain_.links[0].tail};
  v2 = {chain_.links[1].head, chain_.links[1].tail};
  v3 = {chain_.links[2].head, chain_.links[2].tail};
  isValid = chain_.valid;
}

// Relies on CheckValidity having run in this frame. The indices in chain_ are used only after
// isValid has been tested, and an invalid chain leaves `right` false, which also takes the success
// mark away.
void RuleController::ValidPlacement() {
  bool right = false;
  if (isValid && vecR) {
    Ref<Object> v[3] = {vec1, vec2, vec3};
    right = ResultantAcross(*vecR, *v[chain_.first], *v[chain_.last]);
    SetResultantAlpha(*vecR, right ? 1 : kDim);
  }
  if (Hint) Hint->SetText(std::string(FreeHint(isValid, right)));
  if (Success && Success->Active() != right) explore::kit::SetShown(Success, right);
}

void TrayLetter::OnLateFrame() {
  if (letter->Active() != tail->Outside) explore::kit::SetShown(letter, tail->Outside);
}

void RuleController::OnFrame() {
  Reset();
  CheckValidity();
  ValidPlacement();
}

// ---- the pointer ----

void TouchController::OnFrame() {
  auto* ui = explore::UiInput::Current();
  if (!ui || ui->ControlSelected()) return;
  const explore::InputState& in = ui->FrameInput();
  if (in.down) {
    explore::RaycastHit hit;
    auto* camera = explore::Camera::Main();
    // A press on the start marker is left alone here, because the quiz's drawing handler takes it.
    if (camera && explore::Physics3D::Raycast(camera->ScreenRay(in.position), kUnlimited, ~0u, hit) && hit.collider &&
        hit.collider->Owner().Name() != "Start") {
      Object& grabbed = hit.collider->Owner();
      SnappedElement = Ref<Object>(&grabbed);
      float y = 0;
      if (grabbed.Parent() && grabbed.Parent()->Parent() && grabbed.Parent()->Parent()->ChildCount())
        y = grabbed.Parent()->Parent()->Child(0).LocalPosition().y;
      // The offset is subtracted from the pointer, so a negative y lifts the vector. With the
      // pointer at (2, 1), y = 5 puts the target at (2, 9), while y = -5 adds its height and puts
      // it at (2, 14), which keeps a downward vector clear of the finger.
      offset = y > 0 ? Vec2{0, -kLift} : Vec2{0, -(kLift + std::fabs(y))};
    }
  }
  if (in.held && SnappedElement) {
    Object& grabbed = *SnappedElement;
    Vec3 p = PointerWorld(in.position);
    p = {p.x - offset.x, p.y - offset.y, 0};
    auto* restoration = grabbed.GetInParent<RestorationController>();
    // Only objects under a RestorationController are moved. A head changes the vector itself,
    // while a body carries the whole vector.
    if (restoration) {
      if (auto* head = grabbed.Get<HeadController>())
        head->ChangePos(p);
      else if (auto* tail = grabbed.Get<TailController>())
        tail->ChangePos(p);
    }
  }
  // The tail must be sent back before the reference is cleared. A grabbed head has no
  // TailController of its own to find here, so letting go of it restores nothing.
  if (in.up) {
    if (SnappedElement)
      if (auto* tail = SnappedElement->Get<TailController>(); tail && tail->Outside && tail->restorationController)
        tail->restorationController->Restore();
    SnappedElement.Reset();
  }
}

// ---- the mode button ----

void ButtonController::OnTypeSelection() {
  // Leaving the quiz reloads the world instead of undoing the quiz's changes one by one.
  if (type == SimulationType::Quiz)
    explore::World::Current().RequestReload();
  else
    OnQuiz();
}

// GenerateQuiz runs after the quiz objects are shown, so it has the last word on whether the third
// vector appears. ResetRule then unlocks the bodies and clears the results of an earlier round.
void ButtonController::OnQuiz() {
  explore::kit::SetShown(Simulation, false);
  explore::kit::SetShown(Quiz, true);
  if (QG) QG->GenerateQuiz();
  if (ButtonText) ButtonText->SetText("Simulation");
  if (Hint) Hint->SetText(std::string(kQuizHint));
  type = SimulationType::Quiz;
  if (QRC) QRC->ResetRule();
}

void ButtonController::OnSimulation() {
  explore::kit::SetShown(Simulation, true);
  explore::kit::SetShown(Quiz, false);
  if (ButtonText) ButtonText->SetText("Quiz");
  type = SimulationType::Simple;
}

}  // namespace vectors
