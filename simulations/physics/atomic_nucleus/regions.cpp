/*
 * Keeps the particles touching a region in a list and puts each on the slot matching its place
 * there. Contacts count only once Arm has set armed_; from then on a begin or end first changes
 * the list and then lays it out.
 */
#include "simulations/physics/atomic_nucleus/regions.h"

#include <algorithm>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/scene/schema.h"
#include "simulations/physics/atomic_nucleus/drag_object.h"

namespace PHY12C21ATOMICNUCLEUS {

COMPONENT(BucketPositionManager, FIELDS(elementPositions, objects, ignoreObject, isBucket),
          HANDLERS(UpdatePositions, UpdatePositionElectrons));

void BucketPositionManager::OnStart() { StartRoutine(Arm()); }

// A second after the scene opens, the region switches its contacts with the other kinds off and starts to listen: the
// particles have settled in their buckets by then.
explore::Routine BucketPositionManager::Arm() {
  co_await explore::RealSeconds(1);
  // Set before the collider is enabled, so that a contact reported from then on passes the check
  // in the handlers.
  armed_ = true;
  auto* collider = Owner().Get<explore::Collider2D>();
  if (!collider) co_return;
  collider->SetEnabled(true);
  for (const auto& other : ignoreObject)
    if (auto* theirs = other ? other->Get<explore::Collider2D>() : nullptr)
      explore::Physics2D::IgnoreCollision(*collider, *theirs);
}

void BucketPositionManager::OnContactBegin(const explore::ContactEvent& e) {
  if (!armed_ || !e.other || !e.other->Get<DragObject>()) return;
  // A particle already listed keeps its place and does not take a second slot.
  if (std::none_of(objects.begin(), objects.end(), [&](const auto& o) { return o.Get() == e.other.Get(); })) {
    objects.push_back(e.other);
  }
  Relayout(*e.other);
}

void BucketPositionManager::OnContactEnd(const explore::ContactEvent& e) {
  if (!armed_ || !e.other || !e.other->Get<DragObject>()) return;
  // Empty references go too, so the particles behind them move up a slot.
  std::erase_if(objects, [&](const auto& o) { return !o || o.Get() == e.other.Get(); });
  Relayout(*e.other);
}

void BucketPositionManager::Relayout(const explore::Object& particle) {
  auto* drag = particle.Get<DragObject>();
  bool electron = drag && drag->type == ElementType::Electron;
  if (!electron || isBucket) {
    UpdatePositions();
  } else {
    UpdatePositionElectrons();
  }
}

void BucketPositionManager::UpdatePositions() {
  // Particles beyond the last slot stay in the list but are not moved.
  for (size_t i = 0; i < objects.size() && i < elementPositions.size(); ++i) {
    if (objects[i] && elementPositions[i]) objects[i]->SetPosition(elementPositions[i]->Position());
  }
}

void BucketPositionManager::UpdatePositionElectrons() {
  size_t n = elementPositions.size();
  for (size_t i = 0; i < objects.size() && i < n; ++i) {
    // With ten slots the first particle takes index 9, the second 8 and the third 7.
    const auto& slot = elementPositions[n - 1 - i];
    if (objects[i] && slot) objects[i]->SetPosition(slot->Position());
  }
}

}  // namespace PHY12C21ATOMICNUCLEUS
