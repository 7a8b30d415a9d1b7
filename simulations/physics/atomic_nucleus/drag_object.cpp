/*
 * Turns the pointer and contact events of one particle into calls on the BuildAtom hub. Contacts
 * with the object tagged Base keep status current during a drag; the press saves it, and the
 * release compares the two, so the hub counts only a particle that crossed over. The hub is then
 * asked for a slot in either case, and a finished glide reports back through Settled.
 */
#include "simulations/physics/atomic_nucleus/drag_object.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "simulations/physics/atomic_nucleus/build_atom.h"
#include "simulations/physics/atomic_nucleus/regions.h"

namespace PHY12C21ATOMICNUCLEUS {

COMPONENT(DragObject, FIELDS(status, type, atom, screenPoint, offset, statusWhileMoving));

namespace {
constexpr const char* kAtomTag = "Base";

explore::Vec3 PointerInWorld(const explore::PointerEvent& e, float depth) {
  return explore::Camera::Main()->ScreenToWorld({e.screen.x, e.screen.y, depth});
}
}  // namespace

void DragObject::SetOrder(int order) {
  if (auto* sprite = Owner().Get<explore::SpriteRenderer>()) sprite->sortingOrder = order;
}

void DragObject::OnPointerPress(const explore::PointerEvent& e) {
  if (!explore::Camera::Main()) return;
  SetOrder(kDraggedOrder);
  statusWhileMoving = status;
  screenPoint = explore::Camera::Main()->WorldToScreen(Owner().Position());
  // Keeps the grab point: a particle at x = 2 pressed at 2.3 gives -0.3, so with the pointer at 5
  // it rides at 5 - 0.3 + 1.4 = 6.1.
  offset = Owner().Position() - PointerInWorld(e, screenPoint.z);
}

void DragObject::OnPointerDrag(const explore::PointerEvent& e) {
  if (!explore::Camera::Main()) return;
  Owner().SetPosition(PointerInWorld(e, screenPoint.z) + offset + explore::Vec3{kAboveFinger, kAboveFinger, 0});
}

void DragObject::OnPointerRelease(const explore::PointerEvent&) {
  SetOrder(kRestingOrder);
  // Ends a glide still running from an earlier release, which would otherwise go on setting the
  // position.
  StopRoutines();
  BuildAtom* hub = BuildAtom::Instance();
  if (!hub) return;
  atom = explore::Ref<BuildAtom>(hub);
  if (status == ElementStatus::Sorted) {
    if (statusWhileMoving == ElementStatus::Unsorted) hub->Count(type, +1);
    hub->FindElementToMoveSorted(*this);
  } else {
    if (statusWhileMoving == ElementStatus::Sorted) hub->Count(type, -1);
    hub->FindElementToMoveUnsorted(*this);
  }
}

void DragObject::OnContactBegin(const explore::ContactEvent& e) {
  if (e.other && e.other->Tag() == kAtomTag) status = ElementStatus::Sorted;
}

void DragObject::OnContactEnd(const explore::ContactEvent& e) {
  if (!e.other) return;
  if (e.other->Tag() == kAtomTag) {
    status = ElementStatus::Unsorted;
  } else if (auto* region = e.other->Get<BucketPositionManager>()) {
    region->Relayout(Owner());
  }
}

void DragObject::MoveTo(explore::Ref<explore::Object> slot) { StartRoutine(Glide(std::move(slot))); }

explore::Routine DragObject::Glide(explore::Ref<explore::Object> slot) {
  explore::Vec3 start = Owner().Position();
  float elapsed = 0;
  while (elapsed < kMoveSeconds) {
    if (!slot) co_return;
    float u = std::clamp(elapsed / kMoveSeconds, 0.0f, 1.0f);
    // Read afresh each frame, so a slot that moves is still followed.
    explore::Vec3 target = slot->Position();
    Owner().SetPosition({start.x + (target.x - start.x) * u, start.y + (target.y - start.y) * u, 0});
    co_await explore::NextFrame();
    elapsed += explore::FrameTime();
  }
  if (!slot) co_return;
  // The loop stops short of u = 1, so this lands the particle exactly and gives it the slot's z.
  Owner().SetPosition(slot->Position());
  if (BuildAtom* hub = BuildAtom::Instance()) hub->Settled(type);
}

}  // namespace PHY12C21ATOMICNUCLEUS
