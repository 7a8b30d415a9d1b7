#include "simulations/common/tilt_view.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"

namespace explore {

COMPONENT(TiltView, FIELDS(Tilting, Turning, Top, Side, Slow, lastAngleVertical, lastAngleHorizontal),
          HANDLERS(OnTop, OnSide, OnSlow));

float DraggedTilt(float startTilt, float dragUp) {
  return std::clamp(startTilt + kTiltPerUnit * dragUp, 0.0f, kSideTilt);
}

float DraggedTurn(float startTurn, float dragRight) { return startTurn + kTiltPerUnit * dragRight; }

float SwingTilt(float tilt, float target, float dt) {
  float step = kViewSwingSpeed * dt;
  if (tilt > target) return std::max(target, tilt - step);
  return std::min(target, tilt + step);
}

void TiltView::OnStart() {
  Time::SetTargetFrameRate(60);
  SetView(lastAngleVertical, lastAngleHorizontal);
}

void TiltView::SetView(float tilt, float turn) {
  tilt_ = std::clamp(tilt, 0.0f, kSideTilt);
  turn_ = turn;
  if (Tilting) Tilting->SetLocalEuler({tilt_, 0, 0});
  if (Turning) Turning->SetLocalEuler({0, 0, turn_});
}

Vec2 TiltView::WorldPoint(Vec2 screen) const {
  Camera* cam = Camera::Main();
  return cam ? cam->ScreenToWorld({screen.x, screen.y, 10}).XY() : screen;
}

// The turn as the scene holds it: a lab's reset may have turned the apparatus back.
void TiltView::SyncTurn() {
  if (Turning) turn_ = Turning->LocalEuler().z;
}

void TiltView::OnPointerPress(const PointerEvent& e) {
  // A press on a control over the stage (a view switch, a clock button) is that control's, not a drag.
  if (UiInput* ui = UiInput::Current(); ui && ui->ControlAt(e.screen)) return;
  SyncTurn();
  dragging_ = true;
  start_ = WorldPoint(e.screen);
  lastAngleVertical = tilt_;
  lastAngleHorizontal = turn_;
  // A drag leaves the view where the pupil puts it: every switch lets go, since none of their views is shown, and
  // no swing to 45° starts until a switch is tapped again.
  TurnOff(Top);
  TurnOff(Side);
  TurnOff(Slow);
  halfwayArrived_ = true;
}

void TiltView::OnPointerDrag(const PointerEvent& e) {
  if (!dragging_) return;
  Vec2 d = WorldPoint(e.screen) - start_;
  SetView(DraggedTilt(lastAngleVertical, d.y), DraggedTurn(lastAngleHorizontal, d.x));
}

void TiltView::OnPointerRelease(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  lastAngleVertical = tilt_;
  lastAngleHorizontal = turn_;
}

void TiltView::OnFrame() {
  if (dragging_) return;
  SyncTurn();
  float dt = Time::Delta();
  if (IsOn(Top)) {
    SetView(SwingTilt(tilt_, 0, dt), turn_);
  } else if (IsOn(Side)) {
    SetView(SwingTilt(tilt_, kSideTilt, dt), turn_);
  } else if (IsOn(Slow) && !halfwayArrived_) {
    // The swing ends on the first frame past 45°, where it is; a view at exactly 45° stays.
    float step = kViewSwingSpeed * dt;
    if (tilt_ > kHalfwayTilt) {
      SetView(tilt_ - step, turn_);
      halfwayArrived_ = tilt_ < kHalfwayTilt;
    } else if (tilt_ < kHalfwayTilt) {
      SetView(tilt_ + step, turn_);
      halfwayArrived_ = tilt_ > kHalfwayTilt;
    }
  } else {
    return;
  }
  lastAngleVertical = tilt_;
  lastAngleHorizontal = turn_;
}

// A switch that is on stays on when tapped again: one view is always the one chosen until a drag.
void TiltView::KeepOn(const Ref<Toggle>& t) {
  if (t && !t->IsOn()) t->SetOnSilently(true);
}

void TiltView::OnTop(bool on) {
  if (!on) return KeepOn(Top);
  TurnOff(Side);
  TurnOff(Slow);
}

void TiltView::OnSide(bool on) {
  if (!on) return KeepOn(Side);
  TurnOff(Top);
  TurnOff(Slow);
}

void TiltView::OnSlow(bool on) {
  if (!on) return KeepOn(Slow);
  halfwayArrived_ = false;
  TurnOff(Top);
  TurnOff(Side);
}

}  // namespace explore
