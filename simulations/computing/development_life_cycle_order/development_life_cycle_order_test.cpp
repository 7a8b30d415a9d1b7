/*
 * Plays the life cycle activity through a simulated pupil, from the first drag to the victory
 * dialog and out through the shell. The tests cover quick and slow wins, a wrong drop, the ways of
 * leaving and the sounds button. Those that need a finished ring share CompleteTheCycle, which
 * relies on kPhases being in the right order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// Round the cycle from the top.
const char* const kPhases[] = {
    "Preliminary investigation", "Analysis", "Design", "Coding", "Testing", "Implementation", "Maintenance"};

// Takes only the player, so it can also be handed to ExpectAWinAfter as the step that finishes the
// game.
void CompleteTheCycle(explore::Player& pupil) {
  for (int i = 0; i < 7; ++i) pupil.Drag(kPhases[i], "Phase " + std::to_string(i + 1));
}

TEST(DevelopmentLifeCycleOrder, AQuickFullCycleWinsThreeStars) {
  explore::Player pupil("DevelopmentLifeCycleOrder");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  EXPECT_THAT(pupil.Texts(), Contains("Software development\nlife cycle"));
  pupil.Checkpoint("start");
  // Stops one card short of seven, so the unfinished state can be checked before the last drop
  // wins.
  for (int i = 0; i < 6; ++i) pupil.Drag(kPhases[i], "Phase " + std::to_string(i + 1));
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Preliminary investigation card/Tick/Mark"));
  EXPECT_TRUE(pupil.Shows("Backdrop/Tray")) << "it still holds maintenance";
  EXPECT_THAT(pupil.Texts(), Not(Contains("Well done!")));
  pupil.Checkpoint("middle");
  pupil.Drag("Maintenance", "Phase 7");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:drop"));
  // The dialog is looked for 1.6 seconds after the last drop, not straight away.
  pupil.Wait(1.6f);
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), 3);
  EXPECT_TRUE(pupil.Shows("Backdrop/Tray")) << "the empty tray stays, so the finished ring keeps a balanced board";
  // Closing the dialog must uncover the finished ring without leaving the activity.
  pupil.Tap("Victory/Slide/Card/Close");
  EXPECT_FALSE(pupil.Shows("Lesson/Victory"));
  pupil.Checkpoint("the finished cycle");
}

TEST(DevelopmentLifeCycleOrder, AWrongDropGoesBackWithACrossAndASlowCycleEarnsOneStar) {
  explore::Player pupil("DevelopmentLifeCycleOrder");
  const Drop wrong = {"Coding", "Phase 3"};  // design comes before coding
  ExpectAWrongDropCrossesAndGoesBack(pupil, wrong, "Coding comes after design, before testing.");
  pupil.Drag(wrong.card, wrong.slot);  // it is back in the tray and can be tried again at once
  // The same cycle that earns three stars when quick earns one after a wait of 62.
  ExpectAWinAfter(pupil, 62, CompleteTheCycle, 1);
  pupil.Checkpoint("slow");
}

TEST(DevelopmentLifeCycleOrder, LeavingAsksFirstAndYesLeavesThroughTheShell) {
  explore::Player pupil("DevelopmentLifeCycleOrder");
  explore::drag_to_slot_testing::ExpectLeavingAsksFirstAndYesLeaves(pupil);
}

TEST(DevelopmentLifeCycleOrder, TheVictoryDialogLeavesForTheShellOrPlaysAgain) {
  for (bool again : {false, true}) {
    explore::Player pupil("DevelopmentLifeCycleOrder");
    explore::ShellStandIn shell;  // after the player, so it stands in for the shell's leave and restart
    CompleteTheCycle(pupil);
    pupil.Wait(1.6f);
    pupil.Tap(again ? "Victory/Slide/Card/Play again" : "Leave activity");
    // Both counters are checked in both rounds, so a button that asked for a leave and a restart
    // together would fail.
    EXPECT_EQ(shell.leaves, again ? 0 : 1);
    EXPECT_EQ(shell.restarts, again ? 1 : 0);
  }
}

TEST(DevelopmentLifeCycleOrder, TheSoundsButtonSilencesTheDrops) {
  explore::Player pupil("DevelopmentLifeCycleOrder");
  // Both drops are right ones by the order in kPhases.
  ExpectTheSoundsButtonSilencesTheDrops(pupil, {"Preliminary investigation", "Phase 1"}, {"Analysis", "Phase 2"});
}

}  // namespace
