#pragma once
// Building the OSI model's stack: the victory form of the drag-to-slot activities, under this lesson's names.
#include "simulations/common/drag_to_slot.h"

namespace OSIModelSimulation {

// A layer card; right only on its own place in the stack.
class DragAndDrop : public explore::drag_to_slot::VictoryItem {
 protected:
  // A press plays no clip here; it only logs "play".
  void Pressed() override;
};

// The clock, the stars and the victory dialog, the exit confirmation and the mute buttons.
class DragGameManager : public explore::drag_to_slot::VictoryManager {
 public:
  // Logs "Whatever", then restarts the activity through the shell.
  void OnHomeButtonClick() override;
  void Reload();
  void exit();
};

}  // namespace OSIModelSimulation
