#pragma once
// Laying the steps of database design along a flow chart: the submit form of the drag-to-slot activities, under this
// lesson's names.
#include "simulations/common/drag_to_slot.h"

namespace DatabaseDesignProcessSimulation {

// A step card; right only on the slot tagged with its step.
class DragAndDrop : public explore::drag_to_slot::SubmitItem {};

// The clock, Submit with the score, the answer list that marks every step, and the mute buttons.
class DragGameManager : public explore::drag_to_slot::SubmitManager {
 public:
  // Logs "Whatever", then goes to the shell's first scene.
  void OnHomeButtonClick();
  // Restarts the activity through the shell.
  void Reload();
};

}  // namespace DatabaseDesignProcessSimulation
