#pragma once
// The two orders of the memory hierarchy. The slots belong to the kinds of memory fastest first; in speed mode they
// stand at the numbered places in that order, in capacity mode in the reverse one, so the largest comes first.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace MemoryHierarchySimulation {

enum Mode { kSpeed = 0, kCapacity = 1 };
constexpr const char* kModeKey = "mode";

// The stored mode: speed when nothing (or no number) is stored; any other number as stored.
int StoredMode();
void StoreMode(int mode);

// Which slot stands at each numbered place, first to last; empty for a mode that is neither.
std::vector<int> SlotsByPlace(int mode, int slotCount);

}  // namespace MemoryHierarchySimulation

// Puts the slots at their places for the stored mode, numbers them and shows that mode's heading.
class changeposition : public explore::Component {
 public:
  std::vector<explore::Vec3> pos;  // the places on screen, first to last
  explore::Ref<explore::Object> speed_1;
  explore::Ref<explore::Object> capcity_1;

  void OnStart() override;
};
