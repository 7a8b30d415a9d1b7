#pragma once
// Arranging the phases of the software development life cycle: the victory form of the drag-to-slot activities,
// under this lesson's names.
#include "simulations/common/drag_to_slot.h"

namespace ArrangementOfSDLCSimulation {

// A phase card; right only on its own numbered place in the cycle.
class DragAndDrop : public explore::drag_to_slot::VictoryItem {};

// The clock, the stars and the victory dialog, the exit confirmation and the mute buttons.
class DragGameManager : public explore::drag_to_slot::VictoryManager {
 public:
  // Logs "Whatever", then goes to the shell's first scene.
  void OnHomeButtonClick() override;
  // Goes to the shell's first scene too: this activity's restart leaves it.
  void Restart();
};

}  // namespace ArrangementOfSDLCSimulation
