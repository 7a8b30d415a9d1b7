/*
 * Registers the layer stack's card and manager, replaces the card's press with a log line, and
 * hands the manager's actions to the shell's navigation: the home button and Reload both restart,
 * while exit leaves.
 */
#include "simulations/computing/network_layers_order/layers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace OSIModelSimulation {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::VictoryItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::VictoryManager), HANDLERS(Reload, exit));

void DragAndDrop::Pressed() { explore::Log::Info("play"); }

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::navigation::Restart();
}

void DragGameManager::Reload() { explore::navigation::Restart(); }

void DragGameManager::exit() { explore::navigation::Leave(); }

}  // namespace OSIModelSimulation
