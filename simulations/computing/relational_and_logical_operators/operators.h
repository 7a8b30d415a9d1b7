#pragma once
// Sorting the operators of C++ into relational and logical: the submit form of the drag-to-slot activities, under
// this lesson's names.
#include "simulations/common/drag_to_slot.h"

namespace RelationalLogical {

// An operator card; right on any slot tagged with its group ("Relational" or "Logical").
class DragAndDrop : public explore::drag_to_slot::SubmitItem {};

// The clock, Submit with the score, the answer list that names and marks every operator, and the mute buttons.
class DragGameManager : public explore::drag_to_slot::SubmitManager {
 public:
  // Logs "Whatever", then goes to the shell's first scene.
  void OnHomeButtonClick();
  // Restarts the activity through the shell.
  void Reload();
  // Leaves the activity through the shell.
  void exit();
};

}  // namespace RelationalLogical
