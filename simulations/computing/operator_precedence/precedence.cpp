/*
 * Registers the lesson's two components, which take their dragging and scoring from the victory
 * form, and hands the manager's buttons to the shell: home, Restart and reload all restart the
 * activity, while exit alone leaves it.
 */
#include "simulations/computing/operator_precedence/precedence.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace OperationPresdence {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::VictoryItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::VictoryManager), HANDLERS(Restart, reload, exit));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::navigation::Restart();
}

void DragGameManager::Restart() { explore::navigation::Restart(); }

void DragGameManager::reload() { explore::navigation::Restart(); }

void DragGameManager::exit() { explore::navigation::Leave(); }

}  // namespace OperationPresdence
