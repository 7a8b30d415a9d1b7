/*
 * Lets one finger drag the handle along x, and on release starts a routine that brings it home
 * over several frames. The drag and the routine only move the handle; OnLateFrame then reads its
 * place and sets the gas length and needle from the tables, so both follow either kind of
 * movement. A separate component switches an object with a toggle.
 */
#include "simulations/physics/boyles_law/piston.h"

#include <algorithm>

namespace BoylesLaw {

COMPONENT(HandleMovement, FIELDS(DefaultPosition, Sensor, isDragging, offset, minXPosition, maxXPosition, handleRect,
                                 Needle, returnSpeed, targetRotationAngle));
COMPONENT(UiManager, FIELDS(objectToToggle, toggle), HANDLERS(ToggleObject));

using explore::Vec2;
using explore::Vec3;

// Taken before any drag, since this is the place each return aims for.
void HandleMovement::OnCreate() { DefaultPosition = Owner().LocalPosition(); }

explore::Vec2 HandleMovement::PointerLocal(const explore::PointerEvent& e) const {
  const explore::Object* parent = Owner().Parent();
  if (!parent) return {e.world.x, e.world.y};
  Vec3 origin = parent->Position();
  Vec3 scale = parent->LossyScale();
  // Undoes the parent's position and scale but not a rotation, and needs both scales to be
  // non-zero.
  return {(e.world.x - origin.x) / scale.x, (e.world.y - origin.y) / scale.y};
}

void HandleMovement::OnPointerPress(const explore::PointerEvent& e) {
  if (finger_ >= 0 && e.pointerId != finger_) return;
  finger_ = e.pointerId;
  isDragging = true;
  Vec3 p = Owner().LocalPosition();
  // Keeping the gap between handle and finger stops the handle from jumping to the finger when it
  // is gripped off centre.
  offset = Vec2{p.x, p.y} - PointerLocal(e);
}

void HandleMovement::OnPointerDrag(const explore::PointerEvent& e) {
  // After a release isDragging is still true, so it is the finger check that ends the drag.
  if (!isDragging || e.pointerId != finger_) return;
  float x = std::clamp(offset.x + PointerLocal(e).x, minXPosition, maxXPosition);
  Owner().SetLocalPosition({x, Owner().LocalPosition().y, 0});
}

void HandleMovement::OnPointerRelease(const explore::PointerEvent& e) {
  if (e.pointerId != finger_) return;
  finger_ = -1;
  // The drag flag stays set, as a fresh press sets it again; a return already under way keeps running beside a new
  // one, and both pull the handle home.
  StartRoutine(Return());
}

explore::Routine HandleMovement::Return() {
  explore::Object* moved = handleRect ? handleRect.Get() : &Owner();
  Vec3 s = moved->LocalPosition();
  float t = 0;
  for (;;) {
    // The last step sets the home position itself, so the handle ends exactly there whatever the
    // frame times add up to.
    if (t >= 1) {
      if (handleRect) handleRect->SetLocalPosition(DefaultPosition);
      co_return;
    }
    if (handleRect) handleRect->SetLocalPosition(ReturnPosition(s, DefaultPosition, t));
    // At a returnSpeed of 1 the trip takes about a second; at 2 it would take half of that.
    t += explore::FrameTime() * returnSpeed;
    co_await explore::NextFrame();
  }
}

void HandleMovement::OnLateFrame() {
  float x = Owner().LocalPosition().x;
  if (Sensor) {
    // Outside the bands the gas keeps its last length, so a handle pushed below 169 no longer
    // squeezes it.
    if (auto scale = GasScale(x)) {
      Sensor->SetLocalScale({*scale, 1, 1});
    }
  }
  if (auto target = NeedleTarget(x)) targetRotationAngle = *target;
  // Set even when the table has no entry, in which case the last angle found is used again.
  if (Needle) Needle->SetLocalAngle(targetRotationAngle);
}

void UiManager::OnStart() {
  if (toggle) Listen(toggle->onChange, [this](bool) { ToggleObject(); });
}

void UiManager::ToggleObject() {
  if (objectToToggle && toggle) objectToToggle->SetActive(toggle->IsOn());
}

}  // namespace BoylesLaw
