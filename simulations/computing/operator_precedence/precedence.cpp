#include "simulations/computing/operator_precedence/precedence.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace OperationPresdence {

COMPONENT(DragAndDrop, FIELDS(DRAG_TO_SLOT_VICTORY_ITEM_FIELDS));
COMPONENT(DragGameManager, FIELDS(DRAG_TO_SLOT_VICTORY_MANAGER_FIELDS, DRAG_TO_SLOT_MUTE_FIELDS),
          HANDLERS(MuteMusic, MuteSound, OnExitButtonClick, OnExitNoButtonClick, OnExitYesButtonClick,
                   OnHomeButtonClick, Restart, reload, exit));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::navigation::Restart();
}

void DragGameManager::Restart() { explore::navigation::Restart(); }

void DragGameManager::reload() { explore::navigation::Restart(); }

void DragGameManager::exit() { explore::navigation::Leave(); }

}  // namespace OperationPresdence
