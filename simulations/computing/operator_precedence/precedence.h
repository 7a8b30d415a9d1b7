#pragma once
// Ranking operators by precedence on a ladder: the victory form of the drag-to-slot activities, under this lesson's
// names. A wrong drop also buzzes.
#include "simulations/common/drag_to_slot.h"

namespace OperationPresdence {

// An operator card; right only on its own rung.
class DragAndDrop : public explore::drag_to_slot::VictoryItem {};

// The clock, the stars and the victory dialog, the exit confirmation and the mute buttons.
class DragGameManager : public explore::drag_to_slot::VictoryManager {
 public:
  // Logs "Whatever", then restarts the activity through the shell.
  void OnHomeButtonClick() override;
  void Restart();
  void reload();
  void exit();
};

}  // namespace OperationPresdence
