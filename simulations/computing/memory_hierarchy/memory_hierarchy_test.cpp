#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "shell/key_value_store.h"
#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// Fastest first.
const char* const kMemories[] = {"Registers", "Cache", "Main memory", "Solid-state drive", "Hard disk"};

// The preferences the program keeps, and the shell's restart, for one test.

// The place numbered `number` on the screen: in speed mode slot k, in capacity mode the reverse.
std::string Place(int slot) { return "Slot " + std::to_string(slot); }

TEST(MemoryHierarchy, OpensInSpeedModeAndAFastestFirstOrderWins) {
  explore::Player pupil("MemoryHierarchy");
  explore::ShellStandIn shell;  // after the player, so it stands in for the shell's leave and restart
  EXPECT_THAT(pupil.Texts(), Contains("Fastest"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Largest")));
  // The mode shown is the mode button filled.
  EXPECT_TRUE(pupil.Shows("Lesson/Modes/By speed/Chosen/Fill"));
  EXPECT_FALSE(pupil.Shows("Lesson/Modes/By capacity/Chosen/Fill"));
  pupil.Checkpoint("start");
  for (int i = 0; i < 5; ++i) pupil.Drag(kMemories[i], Place(i + 1));
  pupil.Wait(1.6f);
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), 3);
  pupil.Checkpoint("won");
}

TEST(MemoryHierarchy, AWrongPlaceGoesBackWithACrossAndASlowOrderEarnsOneStar) {
  explore::Player pupil("MemoryHierarchy");
  explore::ShellStandIn shell;        // after the player, so it stands in for the shell's leave and restart
  pupil.Drag("Hard disk", Place(1));  // the fastest place
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Hard disk card/Cross/Mark"));
  EXPECT_THAT(pupil.Texts(), Contains("A hard disk: the slowest and largest."));
  pupil.Checkpoint("wrong");
  pupil.Wait(61);
  for (int i = 0; i < 5; ++i) pupil.Drag(kMemories[i], Place(i + 1));
  pupil.Wait(1.6f);
  EXPECT_EQ(LitStars(pupil), 1);
}

// How high a slot stands in the world.
float Height(explore::Player& pupil, const std::string& slot) {
  explore::Object* o = pupil.GetWorld().Find(slot);
  EXPECT_NE(o, nullptr) << slot;
  return o ? o->Position().y : 0;
}

TEST(MemoryHierarchy, TheCapacityButtonRemembersTheModeAndReversesThePlaces) {
  // One data folder for every run, as on a pupil's device: the mode outlives the run.
  explore::PlayerOptions device;
  device.dataDir = std::filesystem::path(::testing::TempDir()) / "memory_hierarchy_device";
  std::filesystem::remove_all(device.dataDir);
  std::filesystem::create_directories(device.dataDir);
  {
    explore::Player pupil("MemoryHierarchy", device);
    EXPECT_GT(Height(pupil, "Slot 1"), Height(pupil, "Slot 5"));
    pupil.Tap("By capacity");
    ASSERT_TRUE(pupil.RunUntil([&] {
      return pupil.GetWorld().Find("Slot 1") && Height(pupil, "Slot 5") > Height(pupil, "Slot 1");
    })) << "the shell's restart opens the activity in capacity mode";
    EXPECT_THAT(pupil.Prefs(), Contains("mode = 1"));
  }
  for (int run = 0; run < 2; ++run) {  // every later run opens in capacity mode
    explore::Player pupil("MemoryHierarchy", device);
    EXPECT_THAT(pupil.Texts(), Contains("Largest"));
    EXPECT_THAT(pupil.Texts(), Not(Contains("Fastest")));
    EXPECT_TRUE(pupil.Shows("Lesson/Modes/By capacity/Chosen/Fill"));
    EXPECT_FALSE(pupil.Shows("Lesson/Modes/By speed/Chosen/Fill"));
    // The hard disk's slot stands first and shows the number 1.
    EXPECT_GT(Height(pupil, "Slot 5"), Height(pupil, "Slot 1"));
    explore::Object* digit = pupil.GetWorld().Find("Slot 5/Number 5/Place/Disc/Digit");
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->Get<explore::Label>()->Text(), "1");
    if (run == 1) {
      pupil.Checkpoint("capacity");
      // Registers on the largest place: the reason speaks of size too, not only of speed.
      pupil.Drag("Registers", Place(5));
      EXPECT_TRUE(pupil.ShowsText("Registers: the fastest and smallest."));
      pupil.Wait(1.1f);
      for (int i = 4; i >= 0; --i) pupil.Drag(kMemories[i], Place(i + 1));
      pupil.Wait(1.6f);
      EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
      pupil.Checkpoint("capacity-won");
    }
  }
  explore::Player pupil("MemoryHierarchy", device);
  pupil.Tap("By speed");
  pupil.Wait(0.5f);
  EXPECT_THAT(pupil.Prefs(), Contains("mode = 0"));
}

TEST(MemoryHierarchy, LeavingAsksFirstAndYesLeavesThroughTheShell) {
  explore::Player pupil("MemoryHierarchy");
  explore::drag_to_slot_testing::ExpectLeavingAsksFirstAndYesLeaves(pupil);
}

}  // namespace
