/*
 * Keeps the chosen ranking mode in the preferences store and arranges the slots by it. At start,
 * changeposition reads the mode, gets an order from SlotsByPlace, then moves and renumbers the
 * manager's slots and shows the matching heading. It does this once, so a newly stored mode needs
 * a restart to show.
 */
#include "simulations/computing/memory_hierarchy/modes.h"

#include <string>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "shell/key_value_store.h"
#include "simulations/computing/memory_hierarchy/memory.h"

namespace MemoryHierarchySimulation {

int StoredMode() {
  explore::KeyValueStore* store = explore::KeyValueStore::Current();
  if (!store || !store->Has(kModeKey)) return kSpeed;
  std::string text = store->GetString(kModeKey);
  try {
    size_t used = 0;
    int mode = std::stoi(text, &used);
    // stoi stops at the first character that is not part of the number: "1x" gives 1 with one
    // character used out of two, and so counts as speed.
    return used == text.size() ? mode : kSpeed;
  } catch (const std::exception&) {
    // Reached for text that does not begin with a number, or whose number does not fit an int.
    return kSpeed;
  }
}

void StoreMode(int mode) {
  explore::KeyValueStore* store = explore::KeyValueStore::Current();
  if (!store) {
    explore::Log::Warning("The memory hierarchy's mode is not remembered: no preferences store");
    return;
  }
  store->SetString(kModeKey, std::to_string(mode));
  store->Save();
}

std::vector<int> SlotsByPlace(int mode, int slotCount) {
  std::vector<int> slots;
  if (mode != kSpeed && mode != kCapacity) return slots;
  // With five slots in capacity mode, place 0 takes slot 4 and place 4 takes slot 0.
  for (int place = 0; place < slotCount; ++place) slots.push_back(mode == kSpeed ? place : slotCount - 1 - place);
  return slots;
}

}  // namespace MemoryHierarchySimulation

using namespace MemoryHierarchySimulation;

COMPONENT(changeposition, FIELDS(pos, speed_1, capcity_1));

void changeposition::OnStart() {
  auto* manager = explore::drag_to_slot::VictoryManager::Instance();
  if (!manager) return;
  int mode = StoredMode();
  const auto& slots = manager->destinations;
  std::vector<int> order = SlotsByPlace(mode, static_cast<int>(slots.size()));
  // A stored mode such as 7 ends here too, leaving slots and headings as the scene set them.
  if (order.empty()) return;
  for (size_t place = 0; place < order.size() && place < pos.size(); ++place) {
    explore::Object* slot = slots[order[place]].Get();
    if (!slot) continue;
    if (mode == kSpeed) explore::Log::Info("On speed");
    slot->SetPosition(pos[place]);
    if (slot->ChildCount() > 0)
      if (auto* label = slot->Child(0).GetInChildren<explore::Label>(true)) label->SetText(std::to_string(place + 1));
  }
  if (speed_1) speed_1->SetActive(mode == kSpeed);
  if (capcity_1) capcity_1->SetActive(mode == kCapacity);
}
