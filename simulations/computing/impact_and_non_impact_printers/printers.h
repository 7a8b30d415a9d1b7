#pragma once
// Sorting printers into impact and non-impact: the submit form of the drag-to-slot activities, under this lesson's
// names.
#include "simulations/common/drag_to_slot.h"

namespace ImpactAndNonImpactPrintersSimulation {

// A printer picture; right on any slot whose object is named for its group ("Impact" or "Non-impact").
class DragAndDrop : public explore::drag_to_slot::SubmitItem {
 public:
  DragAndDrop() { match = explore::drag_to_slot::Match::Name; }
};

// The clock, Submit with the score, and the answer list that marks every printer.
class DragGameManager : public explore::drag_to_slot::SubmitManager {
 public:
  // Logs "Whatever", then goes to the shell's first scene.
  void OnHomeButtonClick();
  // Restarts the activity through the shell.
  void Reload();
};

}  // namespace ImpactAndNonImpactPrintersSimulation
