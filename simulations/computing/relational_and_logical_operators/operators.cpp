/*
 * Registers the lesson's card and manager on top of the submit form and gives the manager its ways
 * out: home loads the first scene, Reload restarts the activity and exit leaves it through the
 * shell.
 */
#include "simulations/computing/relational_and_logical_operators/operators.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace RelationalLogical {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::SubmitItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::SubmitManager), HANDLERS(OnHomeButtonClick, Reload, exit));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::drag_to_slot::LoadFirstScene();
}

void DragGameManager::Reload() { explore::navigation::Restart(); }

void DragGameManager::exit() { explore::navigation::Leave(); }

}  // namespace RelationalLogical
