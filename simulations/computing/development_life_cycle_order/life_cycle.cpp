/*
 * Registers the lesson's two components and sends both the home button and the restart to the
 * shell's first scene. Only the home route writes to the log first.
 */
#include "simulations/computing/development_life_cycle_order/life_cycle.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace ArrangementOfSDLCSimulation {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::VictoryItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::VictoryManager), HANDLERS(Restart));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::drag_to_slot::LoadFirstScene();
}

void DragGameManager::Restart() { explore::drag_to_slot::LoadFirstScene(); }

}  // namespace ArrangementOfSDLCSimulation
