#include "engine/core/handle.h"

#include <vector>

namespace explore {
namespace {

struct Slot {
  Entity* entity = nullptr;
  uint32_t generation = 1;
};

// Slot 0 is never used, so a zero handle is always absent.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
size_t live = 0;

}  // namespace

Entity::Entity() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (!free.empty()) {
    index_ = free.back();
    free.pop_back();
  } else {
    index_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index_].entity = this;
  generation_ = slots[index_].generation;
  ++live;
}

Entity::~Entity() {
  auto& slot = Slots()[index_];
  slot.entity = nullptr;
  ++slot.generation;  // every outstanding Ref to this slot now reads as absent
  FreeSlots().push_back(index_);
  --live;
}

namespace handles {
Entity* Lookup(uint32_t index, uint32_t generation) {
  auto& slots = Slots();
  if (index == 0 || index >= slots.size()) return nullptr;
  const Slot& slot = slots[index];
  return slot.generation == generation ? slot.entity : nullptr;
}
size_t LiveCount() { return live; }
}  // namespace handles

}  // namespace explore
