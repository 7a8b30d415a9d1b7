#pragma once
// Sorting devices into input and output: the submit form of the drag-to-slot activities, under this lesson's names.
#include "simulations/common/drag_to_slot.h"

namespace InputOutputSimulation {

// A device picture; right on any slot tagged with its group ("Input" or "Output").
class DragAndDrop : public explore::drag_to_slot::SubmitItem {};

// The clock, Submit with the score, and the answer list that marks every device.
class DragGameManager : public explore::drag_to_slot::SubmitManager {
 public:
  // Logs "Whatever", then goes to the shell's first scene.
  void OnHomeButtonClick();
  // Loads this scene again by its own name: the clock starts again at 00:01 and the host hears nothing.
  void Reload();
};

}  // namespace InputOutputSimulation
