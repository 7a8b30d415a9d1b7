/*
 * Turns pointer events and contact reports into the movement of a meter and its probes. A press on
 * a StageDraggable claims one finger and records the object's offset from it, drags move the
 * object and raise moved, and the release raises dropped, which MeterTray listens to in order to
 * take the meter back. ProbeTip follows its handle late in the frame, while contact reports set or
 * clear the part it touches.
 */
#include "simulations/common/probe_meter.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "simulations/common/area_drag.h"

namespace explore {

COMPONENT(StageDraggable, FIELDS(LeftBottom, RightTop));
COMPONENT(ProbeTip, FIELDS(handle, offset));
COMPONENT(MeterTray, FIELDS(meterGroup, meter, MeterUI_transform, dropRadius));

Vec3 PointerOnStage(Vec2 screen) {
  Camera* cam = Camera::Main();
  if (!cam) return {};
  return cam->ScreenToStage(screen);
}

void StageDraggable::OnPointerPress(const PointerEvent& e) {
  // While one finger holds the object, a second finger's press is ignored, so it cannot take over
  // the drag.
  if (finger_ >= 0 || !CanBegin()) return;
  finger_ = e.pointerId;
  iDragging = true;
  // The offset keeps the object from jumping to the finger: with the object at x = 3 and the press
  // at x = 2, grab_ is 1, and a finger moved to x = 5 puts the object at 6.
  grab_ = Owner().Position() - PointerOnStage(e.screen);
  Began();
}

void StageDraggable::OnPointerDrag(const PointerEvent& e) {
  if (!iDragging || e.pointerId != finger_) return;
  Vec3 goal = PointerOnStage(e.screen) + grab_;
  if (LeftBottom && RightTop) {
    // The corners are converted again on each drag event, so the limits follow the camera and the
    // layout.
    Vec3 low = PointerOnStage(LeftBottom->ScreenRect().Center());
    Vec3 high = PointerOnStage(RightTop->ScreenRect().Center());
    Vec2 half;
    if (auto* r = Owner().Get<SpriteRenderer>()) half = {r->WorldBounds().width / 2, r->WorldBounds().height / 2};
    Vec2 kept = ClampInside(goal.XY(), half, low.XY(), high.XY());
    goal = {kept.x, kept.y, goal.z};
  }
  Owner().SetPosition(goal);
  moved.Raise();
}

void StageDraggable::OnPointerRelease(const PointerEvent& e) {
  if (!iDragging || e.pointerId != finger_) return;
  // The drag state is cleared before Ended and dropped run, so whatever they call finds the object
  // free to be picked up again.
  finger_ = -1;
  iDragging = false;
  Ended();
  dropped.Raise(Owner().Position());
}

void ProbeTip::OnLateFrame() {
  if (handle) Owner().SetPosition(handle->Position() + offset);
}

void ProbeTip::Touch(const ContactEvent& e, bool) {
  Object* other = e.other.Get();
  if (!other || !Accepts(*other)) return;
  touching = e.other;
  Touched();
}

void ProbeTip::OnContactEnd(const ContactEvent& e) {
  Object* other = e.other.Get();
  // An end whose other object no longer resolves still clears the touch; only a live object that
  // Accepts refuses is skipped.
  if (other && !Accepts(*other)) return;
  touching.Reset();
  Left();
}

void DrawLead(LineRenderer& lead, Vec3 socket, Vec3 probe, float socketDrop, float probeDrop) {
  lead.worldSpace = true;
  lead.points = {probe, probe + Vec3{0, -probeDrop, 0}, socket + Vec3{0, -socketDrop, 0}, socket};
}

void MeterTray::OnStart() {
  if (meterGroup) meterGroup->SetActive(_isMeterInHand);
  if (MeterUI_transform) MeterUI_transform->SetActive(!_isMeterInHand);
  Ref<MeterTray> self(this);
  if (meter)
    Listen(meter->dropped, [self](Vec3 at) {
      MeterTray* tray = self.Get();
      if (!tray || !tray->_isMeterInHand) return;
      Vec3 d = at - tray->Owner().Position();
      // Depth is left out of the distance: with a radius of 1, a drop 0.5 across and 0.5 up is
      // about 0.71 away and goes back.
      if (Vec2{d.x, d.y}.Length() <= tray->dropRadius) tray->PutBack();
    });
}

void MeterTray::OnPointerPress(const PointerEvent&) {
  if (!_isMeterInHand) TakeOut();
}

void MeterTray::TakeOut() {
  _isMeterInHand = true;
  if (MeterUI_transform) MeterUI_transform->SetActive(false);
  if (meterGroup) meterGroup->SetActive(true);
}

void MeterTray::PutBack() {
  _isMeterInHand = false;
  if (meterGroup) meterGroup->SetActive(false);
  if (MeterUI_transform) MeterUI_transform->SetActive(true);
}

}  // namespace explore
