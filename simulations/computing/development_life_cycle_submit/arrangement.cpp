/*
 * Registers the lesson's two components and gives the manager its two ways out: home loads the
 * shell's first scene, while Reload asks the shell's navigation for a restart.
 */
#include "simulations/computing/development_life_cycle_submit/arrangement.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace SDLCSimulation {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::SubmitItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::SubmitManager), HANDLERS(OnHomeButtonClick, Reload));

void DragGameManager::OnHomeButtonClick() { explore::drag_to_slot::LoadFirstScene(); }

void DragGameManager::Reload() { explore::navigation::Restart(); }

}  // namespace SDLCSimulation
