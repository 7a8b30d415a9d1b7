#pragma once
// The earlier arrangement of the development life cycle: the submit form of the drag-to-slot activities, under this
// lesson's names, with the phases laid down a waterfall.
#include "simulations/common/drag_to_slot.h"

namespace SDLCSimulation {

// A phase card; right on the step whose collider is named for its phase.
class DragAndDrop : public explore::drag_to_slot::SubmitItem {
 public:
  DragAndDrop() { match = explore::drag_to_slot::Match::Name; }
};

// The clock, Submit with the score and the answer list that marks every phase. The cards can be picked up at once.
class DragGameManager : public explore::drag_to_slot::SubmitManager {
 public:
  DragGameManager() { collidersAtOnce = true; }
  // Goes to the shell's first scene.
  void OnHomeButtonClick();
  // Restarts the activity through the shell.
  void Reload();
};

}  // namespace SDLCSimulation
