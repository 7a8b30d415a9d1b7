#include "simulations/computing/relational_and_logical_operators/operators.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace RelationalLogical {

COMPONENT(DragAndDrop, FIELDS(DRAG_TO_SLOT_SUBMIT_ITEM_FIELDS));
COMPONENT(DragGameManager, FIELDS(DRAG_TO_SLOT_SUBMIT_MANAGER_FIELDS, DRAG_TO_SLOT_MUTE_FIELDS),
          HANDLERS(SubmitAnswers, ShowAnswers, MuteMusic, MuteSound, OnHomeButtonClick, Reload, exit));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::drag_to_slot::LoadFirstScene();
}

void DragGameManager::Reload() { explore::navigation::Restart(); }

void DragGameManager::exit() { explore::navigation::Leave(); }

}  // namespace RelationalLogical
