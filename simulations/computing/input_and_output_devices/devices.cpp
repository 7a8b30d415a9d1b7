/*
 * Registers the device sort's card and manager as scene components and passes both of the
 * manager's handlers to the shared drag-to-slot helpers, the home button after writing a log line.
 */
#include "simulations/computing/input_and_output_devices/devices.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace InputOutputSimulation {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::SubmitItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::SubmitManager), HANDLERS(OnHomeButtonClick, Reload));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::drag_to_slot::LoadFirstScene();
}

void DragGameManager::Reload() { explore::drag_to_slot::ReloadOwnScene(); }

}  // namespace InputOutputSimulation
