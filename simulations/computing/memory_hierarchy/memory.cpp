/*
 * Registers the memory ranking's components and handles its two mode buttons. Each handler stores
 * the mode before asking for the restart, because changeposition reads the stored mode when it
 * starts and lays the slots out from it.
 */
#include "simulations/computing/memory_hierarchy/memory.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"
#include "simulations/computing/memory_hierarchy/modes.h"

namespace MemoryHierarchySimulation {

COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::VictoryItem));
COMPONENT(DragGameManager, BASE(explore::drag_to_slot::VictoryManager),
          HANDLERS(OnSpeedButtonClick, OnCapacityButtonClick));

void DragGameManager::OnSpeedButtonClick() {
  StoreMode(kSpeed);
  explore::navigation::Restart();
}

void DragGameManager::OnCapacityButtonClick() {
  StoreMode(kCapacity);
  explore::navigation::Restart();
}

}  // namespace MemoryHierarchySimulation
