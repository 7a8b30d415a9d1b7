#include "simulations/physics/tug_of_war/cart.h"

#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/rect_layout.h"
#include "kit/controls.h"
#include "simulations/physics/tug_of_war/forces.h"
#include "simulations/physics/tug_of_war/team.h"

namespace Basics {

COMPONENT(ForceController,
          FIELDS(rb, BlueMenSquad, RedMenSquad, HasStarted, OriginalPos, SumForceVector, LeftForceVector,
                 RightForceVector, PostForceVector, Needle, _LeftPower, _RightPower, _AvgPower1, _AvgPower2, _PostPower,
                 ResultantName, PostName, BlueName, RedName, ValuesToggle, MeterToggle, meter));
COMPONENT(RopeController, FIELDS(target, offset, originalPos));
COMPONENT(VectorArrowHandler, BASE(explore::ForceArrow));
COMPONENT(UIController, FIELDS(infos, RC, FC, StartButton, StartText, startWord, runningWord, stoppedWord),
          HANDLERS(OnStartPulling, OnReset, OnResetLimited));

using explore::Vec3;

namespace {
constexpr int kFrameRate = 60;
constexpr float kAtPostSlack = 1e-3f;     // metres: a cart this near its travel's end stands at the post
constexpr float kValueGap = 0.15f;        // world units from an arrow's point to its value
constexpr float kNameGap = 0.3f;          // and from the arrows' tail to a row's name
constexpr float kValueBesideName = 0.3f;  // world units between a row's name and a value set beyond it
constexpr float kValueMargin = 4;         // design pixels of a value's box beyond its text

void MoveBar(explore::Object* bar, float target) {
  if (!bar) return;
  float x = StepBar(bar->LocalScale().x, target, kBarRate * explore::Time::StepLength());
  bar->SetLocalScale({x, kBarHeight, 1});
}

void ShowLabel(const explore::Ref<explore::Label>& label, bool on, const std::string& text) {
  if (!label) return;
  label->Owner().SetActive(on);
  if (on) label->SetText(text);
}

// Screen pixels a world unit spans along x, as the main camera sees the stage.
float PixelsPerUnit(const explore::Camera& cam, Vec3 at) {
  return cam.WorldToScreen(at + Vec3{1, 0, 0}).x - cam.WorldToScreen(at).x;
}

// Whether a text `width` pixels wide, read from `x` away from the head on `side`, ends inside the camera's view.
bool FitsInView(const explore::Camera& cam, float x, float width, float side) {
  explore::Rect view = cam.ViewportPixels();
  return side > 0 ? x + width <= view.x + view.width : x - width >= view.x;
}
}  // namespace

void ForceController::OnStart() { explore::Time::SetTargetFrameRate(kFrameRate); }

void ForceController::OnLateFrame() {
  // Each value stands just beyond its arrow's head. Where the stage ends too soon after the head (a cart at a stop
  // post on a narrow screen), it stands beyond the row's name on the tail's side instead, rather than being slid
  // back over the head it measures.
  auto place = [](const explore::Ref<explore::Label>& label, const explore::Ref<explore::Object>& bar,
                  const explore::Ref<explore::Label>& name) {
    if (!label || !bar) return;
    auto* pin = label->Owner().Get<explore::kit::WorldPin>();
    auto* rect = label->Owner().Get<explore::RectLayout>();
    auto* arrow = bar->Get<VectorArrowHandler>();
    if (!pin || !pin->target || !rect || !arrow || !arrow->Arrow) return;
    float x = bar->LocalScale().x;
    if (x == 0) return;
    float side = x > 0 ? 1.0f : -1.0f;
    const explore::Object& tip = *arrow->Arrow;
    auto* head = tip.Get<explore::SpriteRenderer>();
    float headLength = head ? std::fabs(tip.LocalScale().x) * head->LocalSize().x : 0;
    Vec3 point = tip.Position() + Vec3{side * (headLength / 2 + kValueGap), 0, 0};
    float reads = side;  // the way the value reads from its point
    const explore::Camera* cam = explore::Camera::Main();
    if (cam && name && PixelsPerUnit(*cam, point) > 0) {
      // The box is as wide as the text, so that the pin keeps in view just what is read.
      rect->sizeDelta.x = label->Measure().ink.x + kValueMargin;
      float width = rect->sizeDelta.x * rect->Scale();
      if (!FitsInView(*cam, cam->WorldToScreen(point).x, width, side)) {
        auto* nameRect = name->Owner().Get<explore::RectLayout>();
        float nameWidth = nameRect ? name->Measure().ink.x * nameRect->Scale() : 0;
        Vec3 tail = bar->Position();
        point.x = tail.x - side * (kNameGap + nameWidth / PixelsPerUnit(*cam, tail) + kValueBesideName);
        reads = -side;
      }
    }
    Vec3 anchor = pin->target->Position();
    pin->offset = {point.x - anchor.x, tip.Position().y - anchor.y};
    // The value starts at that point and reads on away from it.
    rect->pivot = {reads > 0 ? 0.0f : 1.0f, 0.5f};
    label->alignment = reads > 0 ? explore::TextAlign::Left : explore::TextAlign::Right;
  };
  // A row's name on the other side of the tail from its arrow.
  auto name = [](const explore::Ref<explore::Label>& label, const explore::Ref<explore::Object>& bar) {
    if (!label || !bar) return;
    auto* pin = label->Owner().Get<explore::kit::WorldPin>();
    auto* rect = label->Owner().Get<explore::RectLayout>();
    float x = bar->LocalScale().x;
    if (!pin || !rect || x == 0) return;
    float side = x > 0 ? 1.0f : -1.0f;
    pin->offset = {-side * kNameGap, 0};
    rect->pivot = {side > 0 ? 1.0f : 0.0f, 0.5f};
    label->alignment = side > 0 ? explore::TextAlign::Right : explore::TextAlign::Left;
  };
  // A row's name shows only while its arrow does: a row with no arrow (the post's while it does not push), or with
  // the arrows switched off, has nothing to name.
  for (auto [row, bar] : {std::pair{BlueName, LeftForceVector}, std::pair{RedName, RightForceVector},
                          std::pair{ResultantName, SumForceVector}, std::pair{PostName, PostForceVector}}) {
    if (!row || !bar) continue;
    auto* picture = bar->Get<explore::SpriteRenderer>();
    row->Owner().SetActive(bar->LocalScale().x != 0 && picture && picture->Enabled());
  }
  name(ResultantName, SumForceVector);
  name(PostName, PostForceVector);
  place(_LeftPower, LeftForceVector, BlueName);
  place(_RightPower, RightForceVector, RedName);
  place(_AvgPower1, SumForceVector, ResultantName);
  place(_PostPower, PostForceVector, PostName);
}

float ForceController::SquadPower(const explore::Object* squad) {
  float sum = 0;
  if (!squad) return sum;
  for (const auto& child : squad->Children()) {
    const Info* info = child->Get<Info>();
    if (info && info->EngagedNode) sum += info->Power;
  }
  return sum;
}

bool ForceController::AnyoneOnRope() const {
  for (const explore::Object* squad : {BlueMenSquad.Get(), RedMenSquad.Get()}) {
    if (!squad) continue;
    for (const auto& child : squad->Children())
      if (const Info* info = child->Get<Info>(); info && info->EngagedNode) return true;
  }
  return false;
}

float ForceController::Offset() const { return rb ? rb->Owner().Position().x - OriginalPos.x : 0; }

float ForceController::CalculateNetForce() {
  float blue = SquadPower(BlueMenSquad.Get());
  float red = SquadPower(RedMenSquad.Get());
  BarTargets bars = Bars(blue, red);
  // Against a stop post the post's push cancels the resultant.
  bool pinned = HasStarted && Pinned(Offset(), NetForce(blue, red));
  float post = pinned ? -bars.sum : 0;
  if (pinned) bars.sum = 0;
  float resultant = pinned ? 0 : std::fabs(red - blue);
  MoveBar(SumForceVector.Get(), bars.sum);
  MoveBar(PostForceVector.Get(), post);
  MoveBar(LeftForceVector.Get(), bars.left);
  MoveBar(RightForceVector.Get(), bars.right);
  bool values = ValuesToggle && ValuesToggle->IsOn();
  ShowLabel(_LeftPower, values, ForceText(blue));
  ShowLabel(_RightPower, values, ForceText(red));
  ShowLabel(_AvgPower1, values, ForceText(resultant));
  ShowLabel(_AvgPower2, values, ForceText(resultant));
  ShowLabel(_PostPower, values && pinned, ForceText(std::fabs(red - blue)));
  if (meter && MeterToggle) meter->SetActive(MeterToggle->IsOn());
  return pinned ? 0 : NetForce(blue, red);
}

void ForceController::SettleBars() {
  BarTargets bars = Bars(SquadPower(BlueMenSquad.Get()), SquadPower(RedMenSquad.Get()));
  for (auto [bar, x] : {std::pair{SumForceVector.Get(), bars.sum}, std::pair{LeftForceVector.Get(), bars.left},
                        std::pair{RightForceVector.Get(), bars.right}, std::pair{PostForceVector.Get(), 0.0f}})
    if (bar) bar->SetLocalScale({x, kBarHeight, 1});
}

bool ForceController::AtPost() const { return HasStarted && std::fabs(Offset()) >= kTravel - kAtPostSlack; }

void ForceController::OnStep() {
  float force = CalculateNetForce();
  if (rb) {
    if (HasStarted) {
      // The stop posts end the track: a cart that reaches one stays there until a pull takes it back.
      float offset = Offset();
      if (std::fabs(offset) >= kTravel && offset * rb->Velocity().x > 0) {
        rb->SetVelocity({0, 0});
        Vec3 p = rb->Owner().Position();
        rb->Owner().SetPosition({OriginalPos.x + (offset > 0 ? kTravel : -kTravel), p.y, p.z});
      }
      rb->AddForce({force, 0});
    } else {
      // Held where it started: the body stays dynamic, so it is placed and stilled every step instead.
      rb->Owner().SetPosition(OriginalPos);
      rb->SetVelocity({0, 0});
    }
  }
  if (Needle && rb) {
    explore::Vec2 v = rb->Velocity();
    Needle->SetLocalAngle(NeedleAngle(v.Length()));
  }
}

void RopeController::OnStart() {
  originalPos = Owner().Position();
  if (target) offset = Owner().Position() - target->Position();
}

void RopeController::OnLateFrame() {
  if (target) Owner().SetPosition(target->Position() + offset);
}

void UIController::ShowStarted(bool started) {
  started_ = started;
  if (StartButton) StartButton->SetInteractable(!started);
  if (StartText) StartText->SetText(started ? runningWord : startWord);
}

void UIController::OnFrame() {
  if (!started_) {
    if (StartButton) StartButton->SetInteractable(FC && FC->AnyoneOnRope());
    return;
  }
  if (!StartText) return;
  const std::string& word = FC && FC->AtPost() ? stoppedWord : runningWord;
  if (StartText->Text() != word) StartText->SetText(word);
}

void UIController::OnStartPulling() {
  if (!FC || !FC->AnyoneOnRope()) return;
  FC->StartSimulation();
  ShowStarted(true);
}

void UIController::OnReset() {
  for (const auto& info : infos)
    if (info) info->Restart();
  if (RC) RC->Restart();
  if (FC) {
    FC->Restart();
    FC->SettleBars();
  }
  ShowStarted(false);
}

void UIController::OnResetLimited() {
  if (RC) RC->Restart();
  if (FC) FC->Restart();
  ShowStarted(false);
}

}  // namespace Basics
