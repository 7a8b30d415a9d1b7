#include "simulations/computing/memory_hierarchy/memory.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"
#include "simulations/computing/memory_hierarchy/modes.h"

namespace MemoryHierarchySimulation {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::VictoryItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::VictoryManager),
          HANDLERS(Restart, reload, exit, OnSpeedButtonClick, OnCapacityButtonClick));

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
