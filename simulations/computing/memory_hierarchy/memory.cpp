#include "simulations/computing/memory_hierarchy/memory.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"
#include "simulations/computing/memory_hierarchy/modes.h"

namespace MemoryHierarchySimulation {

COMPONENT(DragAndDrop, FIELDS(DRAG_TO_SLOT_VICTORY_ITEM_FIELDS));
COMPONENT(DragGameManager, FIELDS(DRAG_TO_SLOT_VICTORY_MANAGER_FIELDS, DRAG_TO_SLOT_MUTE_FIELDS),
          HANDLERS(MuteMusic, MuteSound, OnExitButtonClick, OnExitNoButtonClick, OnExitYesButtonClick,
                   OnHomeButtonClick, Restart, reload, exit, OnSpeedButtonClick, OnCapacityButtonClick));

void DragGameManager::OnHomeButtonClick() {
  explore::Log::Info("Whatever");
  explore::navigation::Restart();
}

void DragGameManager::Restart() { explore::navigation::Restart(); }

void DragGameManager::reload() { explore::navigation::Restart(); }

void DragGameManager::exit() { explore::navigation::Leave(); }

void DragGameManager::OnSpeedButtonClick() {
  StoreMode(kSpeed);
  explore::navigation::Restart();
}

void DragGameManager::OnCapacityButtonClick() {
  StoreMode(kCapacity);
  explore::navigation::Restart();
}

}  // namespace MemoryHierarchySimulation
