#pragma once
// What the scene physics systems share: who owns each collider of a world, and handing contact events to the
// components of both sides. A removed collider stays known until the events of its removal have been delivered.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/pair_tracker.h"
#include "engine/scene/component.h"
#include "engine/scene/events.h"
#include "engine/scene/object.h"

namespace explore {

struct ContactSide {
  Ref<Object> object;       // the collider's own object
  Ref<Component> collider;  // the collider component
  Ref<Object> bodyObject;   // the object of the body it belongs to, if another
};

class ContactSides {
 public:
  void Add(uint64_t key, ContactSide side) { sides_[key] = side; }
  void SetBodyObject(uint64_t key, Ref<Object> bodyObject);
  // Keeps the side until the next delivery has passed.
  void Remove(uint64_t key) { graveyard_.push_back(key); }
  const ContactSide* Find(uint64_t key) const;
  void Clear() {
    sides_.clear();
    graveyard_.clear();
  }
  // Sides removed before a delivery are forgotten once it is done; those removed during it wait for the next one.
  std::vector<uint64_t> TakeGraveyard() { return std::exchange(graveyard_, {}); }
  void Forget(const std::vector<uint64_t>& keys) {
    for (uint64_t k : keys) sides_.erase(k);
  }

 private:
  std::unordered_map<uint64_t, ContactSide> sides_;
  std::vector<uint64_t> graveyard_;
};

// Calls the phase's handler on every component of the side's object, and of its body's object when that is another,
// disabled components included. Hidden or destroyed objects get nothing.
void DeliverContact(const ContactSide& self, const ContactSide& partner, ContactPhase phase, bool trigger, Vec3 point,
                    Vec3 normal);

// Both sides of one change, each once; the normal points from a to b and is turned round for b.
void DeliverPair(const ContactSides& sides, uint64_t a, uint64_t b, ContactPhase phase, bool trigger, Vec3 point,
                 Vec3 normal);

}  // namespace explore
