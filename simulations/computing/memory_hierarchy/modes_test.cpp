/*
 * Checks the slot order for each mode, and the stored mode's way into and out of an in-memory
 * preferences store, without opening the activity.
 */
#include "simulations/computing/memory_hierarchy/modes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/key_value_store.h"

namespace {

using namespace MemoryHierarchySimulation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MemoryHierarchyModes, SpeedKeepsTheSlotOrderCapacityReversesItAnyOtherModeMovesNothing) {
  EXPECT_THAT(SlotsByPlace(kSpeed, 5), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(SlotsByPlace(kCapacity, 5), ElementsAre(4, 3, 2, 1, 0));
  EXPECT_THAT(SlotsByPlace(2, 5), IsEmpty());
  EXPECT_THAT(SlotsByPlace(-1, 5), IsEmpty());
}

TEST(MemoryHierarchyModes, TheStoredModeIsSpeedUntilAnotherIsStored) {
  explore::MemoryKeyValueStore store;
  explore::KeyValueStore::SetCurrent(&store);
  EXPECT_EQ(StoredMode(), kSpeed);
  StoreMode(kCapacity);
  EXPECT_EQ(StoredMode(), kCapacity);
  EXPECT_EQ(store.GetString("mode"), "1");
  EXPECT_EQ(store.saves, 1);
  store.SetString("mode", "7");
  // Any whole number comes back as stored; it is SlotsByPlace that answers an unknown mode with an
  // empty order.
  EXPECT_EQ(StoredMode(), 7);
  store.SetString("mode", "fast");
  EXPECT_EQ(StoredMode(), kSpeed);
  // Cleared while the local store is still alive, so the current pointer does not outlast it.
  explore::KeyValueStore::SetCurrent(nullptr);
  EXPECT_EQ(StoredMode(), kSpeed);
}

}  // namespace
