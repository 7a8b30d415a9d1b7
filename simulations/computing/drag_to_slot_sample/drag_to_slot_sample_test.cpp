#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ui/label.h"
#include "shell/navigation/navigation.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

TEST(DragToSlotSample, TheComputerButtonOpensTheActivityWhichIsWonByPlacingAll) {
  explore::Player pupil("DragToSlotSample");
  // Made after the player so that it takes the place of the shell's own leave and restart.
  explore::ShellStandIn shell;
  EXPECT_THAT(pupil.Texts(), Contains("Choose a subject"));
  pupil.Checkpoint("menu");
  pupil.Tap("Computer");
  EXPECT_THAT(pupil.Texts(), Not(Contains("Choose a subject")));
  EXPECT_EQ(shell.leaves + shell.restarts, 0);  // the activity opens here, not through some other scene
  pupil.Checkpoint("start");
  // Reads off the sounds made so far, so the IsEmpty check below is about the drops.
  pupil.Sounds();
  pupil.Drag("Input", "Slot 1");
  pupil.Drag("Process", "Slot 2");
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Process card/Tick/Mark"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("All placed!")));
  pupil.Drag("Output", "Slot 3");
  // CheckVictory compares the right answers with the number of destinations: 3 against 4 must not
  // open the dialog.
  EXPECT_THAT(pupil.Texts(), Not(Contains("All placed!")));
  pupil.Drag("Storage", "Slot 4");
  EXPECT_THAT(pupil.Texts(), Contains("All placed!"));
  EXPECT_THAT(pupil.Sounds(), IsEmpty());              // the sample is silent
  EXPECT_THAT(pupil.Texts(), Not(Contains("00:01")));  // and has no clock
  pupil.Checkpoint("won");
  pupil.Tap("Home");
  EXPECT_EQ(shell.leaves, 1);
}

// Each place's note says what happens there and leaves the job to the pupil: no note names a card.
TEST(DragToSlotSample, NoPlacesNoteNamesTheJobThatBelongsThere) {
  explore::Player pupil("DragToSlotSample");
  pupil.Tap("Computer");
  for (int i = 1; i <= 4; ++i) {
    explore::Object* note = pupil.GetWorld().Find("Backdrop/Note " + std::to_string(i));
    // Stops the test here if the note is not found, as the next line dereferences it.
    ASSERT_NE(note, nullptr) << i;
    std::string text = note->Get<explore::Label>()->Text();
    // Lowercasing lets one search word match "Input" and "input". The unsigned char parameter
    // matters because std::tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // "stor" is cut short to catch "store", "storing" and "storage" alike.
    for (const char* job : {"input", "process", "output", "stor"})
      EXPECT_EQ(text.find(job), std::string::npos) << text << " names " << job;
  }
}

TEST(DragToSlotSample, TheDialogAtTheEndPlaysTheSampleAgain) {
  explore::Player pupil("DragToSlotSample");
  explore::ShellStandIn shell;
  pupil.Tap("Computer");
  pupil.Drag("Input", "Slot 1");
  pupil.Drag("Process", "Slot 2");
  pupil.Drag("Output", "Slot 3");
  pupil.Drag("Storage", "Slot 4");
  pupil.Tap("Victory/Card/Play again");
  EXPECT_EQ(shell.restarts, 1);
  EXPECT_EQ(shell.leaves, 0);
}

TEST(DragToSlotSample, AWrongDropGoesBackWithACrossForTwoSeconds) {
  explore::Player pupil("DragToSlotSample");
  pupil.Tap("Computer");
  pupil.Drag("Output", "Slot 1");
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Output card/Cross/Mark"));
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Output card/Tick/Mark"));
  pupil.Checkpoint("wrong");
  // The two waits straddle the cross's two seconds: it still shows at 1.5 and is gone by 2.1.
  pupil.Wait(1.5f);
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Output card/Cross/Mark"));
  pupil.Wait(0.6f);
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Output card/Cross/Mark"));
  pupil.Drag("Output", "Slot 3");  // back in the tray, and right this time
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Output card/Tick/Mark"));
}

TEST(DragToSlotSample, TheMenuCoversTheActivityAndBiologyGoesBackToTheShell) {
  explore::Player pupil("DragToSlotSample");
  explore::ShellStandIn shell;
  // "Computer" has not been tapped, so the menu is still up and must take the press.
  pupil.Drag("Input", "Slot 1");  // under the menu nothing moves
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Input card/Tick/Mark"));
  pupil.Tap("Biology");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
