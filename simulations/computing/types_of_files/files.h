#pragma once
// Sorting kinds of file into their three groupings: the submit form of the drag-to-slot activities, under this
// lesson's names.
#include "simulations/common/drag_to_slot.h"

namespace TypesoffilesSimulation {

// A file-type card; right on any slot tagged with its grouping ("Use", "Function" or "Organisation").
class DragAndDrop : public explore::drag_to_slot::SubmitItem {};

// The clock, Submit with the score, the answer list that marks every card, and the mute buttons.
class DragGameManager : public explore::drag_to_slot::SubmitManager {
 public:
  // Logs "Whatever", then goes to the shell's first scene.
  void OnHomeButtonClick();
  // Restarts the activity through the shell.
  void Reload();
};

}  // namespace TypesoffilesSimulation
