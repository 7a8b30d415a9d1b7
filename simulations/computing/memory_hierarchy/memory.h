#pragma once
// Ranking kinds of memory by speed or by capacity: the victory form of the drag-to-slot activities, under this
// lesson's names, with two buttons that switch the mode and restart.
#include "simulations/common/drag_to_slot.h"

namespace MemoryHierarchySimulation {

// A kind of memory; right only on its own slot, wherever the mode has put that slot.
class DragAndDrop : public explore::drag_to_slot::VictoryItem {};

// The clock, the stars and the victory dialog, the exit confirmation, the mute buttons and the two modes.
class DragGameManager : public explore::drag_to_slot::VictoryManager {
 public:
  // Remember the mode, then restart in it.
  void OnSpeedButtonClick();
  void OnCapacityButtonClick();
};

}  // namespace MemoryHierarchySimulation
