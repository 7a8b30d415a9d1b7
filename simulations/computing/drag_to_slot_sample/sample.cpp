#include "simulations/computing/drag_to_slot_sample/sample.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace DragAndDropSimulation {

COMPONENT(DragAndDrop);
COMPONENT(DragGameManager, FIELDS(destinations, draggableSprites, totalRightAnswers, victoryDialog, homeBtn),
          HANDLERS(OnHomeButtonClick));
COMPONENT(MainMenuController, FIELDS(computerBtn, biologyBtn, menu),
          HANDLERS(OnComputerButtonClick, OnBiologyButtonClick));

namespace {
constexpr float kSampleCrossSeconds = 2;
}

DragAndDrop::DragAndDrop() {
  match = explore::drag_to_slot::Match::DestinationTagOfOwnSlot;
  crossSeconds = kSampleCrossSeconds;
}

void DragGameManager::CheckVictory() {
  if (totalRightAnswers != static_cast<int>(destinations.size())) return;
  if (victoryDialog) victoryDialog->SetActive(true);
}

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::drag_to_slot::LoadFirstScene();
}

void MainMenuController::OnCreate() {
  if (computerBtn) Listen(computerBtn->onClick, [this] { OnComputerButtonClick(); });
  if (biologyBtn) Listen(biologyBtn->onClick, [this] { OnBiologyButtonClick(); });
}

// The activity lies under the menu in the same scene, so opening it is hiding the menu.
void MainMenuController::OnComputerButtonClick() {
  if (menu) menu->SetActive(false);
}

// The shell's model viewer shows a model chosen in its catalogue, so the way to one is back through the shell.
void MainMenuController::OnBiologyButtonClick() { explore::drag_to_slot::LoadFirstScene(); }

}  // namespace DragAndDropSimulation
