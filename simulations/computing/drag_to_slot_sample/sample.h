#pragma once
// The drag-to-slot family's reduced sample: four items, each dropped onto its own slot tagged "Destination", with a
// tick or a two-second cross; a dialog when all are placed. No clock, sound or stars. A two-button menu comes first.
#include "simulations/common/drag_to_slot.h"

namespace DragAndDropSimulation {

// An item; right only on its own slot, which carries the tag "Destination".
class DragAndDrop : public explore::drag_to_slot::VictoryItem {
 public:
  DragAndDrop();
};

// Pairs items with slots and shows the dialog once every slot is filled.
class DragGameManager : public explore::drag_to_slot::VictoryManager {
 public:
  void OnStart() override { PairItems(); }
  void CheckVictory() override;
  // Logs "Whatever", then goes back to the shell's first scene.
  void OnHomeButtonClick() override;
};

// The menu before the activity: the computer button opens the activity, the biology button goes back to the shell.
class MainMenuController : public explore::Component {
 public:
  explore::Ref<explore::Button> computerBtn;
  explore::Ref<explore::Button> biologyBtn;
  explore::Ref<explore::Object> menu;  // hidden when the activity opens

  void OnCreate() override;
  void OnComputerButtonClick();
  void OnBiologyButtonClick();
};

}  // namespace DragAndDropSimulation
