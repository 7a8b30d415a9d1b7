#include "simulations/computing/development_life_cycle_submit/arrangement.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace SDLCSimulation {

COMPONENT(DragAndDrop, FIELDS(DRAG_TO_SLOT_SUBMIT_ITEM_FIELDS));
COMPONENT(DragGameManager, FIELDS(DRAG_TO_SLOT_SUBMIT_MANAGER_FIELDS),
          HANDLERS(SubmitAnswers, ShowAnswers, OnHomeButtonClick, Reload));

void DragGameManager::OnHomeButtonClick() { explore::drag_to_slot::LoadFirstScene(); }

void DragGameManager::Reload() { explore::navigation::Restart(); }

}  // namespace SDLCSimulation
