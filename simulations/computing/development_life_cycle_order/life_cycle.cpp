#include "simulations/computing/development_life_cycle_order/life_cycle.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace ArrangementOfSDLCSimulation {

COMPONENT(DragAndDrop, FIELDS(DRAG_TO_SLOT_VICTORY_ITEM_FIELDS));
COMPONENT(DragGameManager, FIELDS(DRAG_TO_SLOT_VICTORY_MANAGER_FIELDS, DRAG_TO_SLOT_MUTE_FIELDS),
          HANDLERS(MuteMusic, MuteSound, OnExitButtonClick, OnExitNoButtonClick, OnExitYesButtonClick,
                   OnHomeButtonClick, Restart));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::drag_to_slot::LoadFirstScene();
}

void DragGameManager::Restart() { explore::drag_to_slot::LoadFirstScene(); }

}  // namespace ArrangementOfSDLCSimulation
