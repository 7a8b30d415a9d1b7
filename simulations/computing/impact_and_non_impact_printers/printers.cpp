/*
 * Registers the printer sort's card and manager as scene components and supplies the manager's two
 * handlers: the home button loads the first scene through the shared drag-to-slot helper, while
 * Reload restarts through the shell's navigation.
 */
#include "simulations/computing/impact_and_non_impact_printers/printers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace ImpactAndNonImpactPrintersSimulation {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::SubmitItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::SubmitManager), HANDLERS(OnHomeButtonClick, Reload));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::drag_to_slot::LoadFirstScene();
}

void DragGameManager::Reload() { explore::navigation::Restart(); }

}  // namespace ImpactAndNonImpactPrintersSimulation
