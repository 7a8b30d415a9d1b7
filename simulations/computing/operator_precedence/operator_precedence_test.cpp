/*
 * Plays the precedence ladder as a pupil would, dragging cards onto rungs and reading back the
 * texts, sounds, ticks and stars. The order of kGroups is the answer key for the tests, so moving
 * an entry changes which drops count as right. Flows such as the wrong drop, the late win and
 * leaving go through helpers, which take this lesson's drops or FillTheLadder as arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// Highest precedence first.
const char* const kGroups[] = {"Not", "Multiplicative", "Additive", "Relational", "Equality", "And",
                               "Or",  "Assignment"};

void FillTheLadder(explore::Player& pupil) {
  // Rungs count from 1 and the array from 0: "Not" at index 0 goes to "Rung 1", "Assignment" at
  // index 7 to "Rung 8". The 8 must match the length of kGroups.
  for (int i = 0; i < 8; ++i) pupil.Drag(kGroups[i], "Rung " + std::to_string(i + 1));
}

TEST(OperatorPrecedence, AQuickFullLadderWinsThreeStars) {
  explore::Player pupil("OperatorPrecedence");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  EXPECT_THAT(pupil.Texts(), Contains("<  <=  >  >="));
  EXPECT_THAT(pupil.Texts(), Contains("&&"));
  ExpectTouchedOverTheLooksSize(pupil, {std::begin(kGroups), std::end(kGroups)});
  pupil.Checkpoint("start");
  // Stops one card short, so the tick on a placed card is seen while the win must still be absent.
  for (int i = 0; i < 7; ++i) pupil.Drag(kGroups[i], "Rung " + std::to_string(i + 1));
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Not card/Tick/Mark"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Well done!")));
  pupil.Checkpoint("middle");
  pupil.Drag("Assignment", "Rung 8");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:drop"));
  pupil.Wait(1.6f);
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), 3);
  pupil.Tap("Victory/Slide/Card/Close");
  EXPECT_FALSE(pupil.Shows("Lesson/Victory")) << "put away, to look at the finished ladder";
  pupil.Checkpoint("the finished ladder");
}

TEST(OperatorPrecedence, AWrongDropBuzzesAndGoesBackWithACrossAndASlowLadderEarnsOneStar) {
  explore::Player pupil("OperatorPrecedence");
  // "Additive" has index 2, so its own rung is 3 and rung 2 belongs to "Multiplicative".
  const Drop wrong = {"Additive", "Rung 2"};  // * / % rank above + -
  pupil.Sounds();
  ExpectAWrongDropCrossesAndGoesBack(pupil, wrong, "+ - go after * / % and before < >.");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  pupil.Drag(wrong.card, wrong.slot);  // it is back in the tray and can be tried again at once
  // The ladder is handed over as a function, so the helper decides when it is filled; the last
  // argument is the stars expected.
  ExpectAWinAfter(pupil, 62, FillTheLadder, 1);
  pupil.Checkpoint("slow");
}

TEST(OperatorPrecedence, LeavingAsksFirstAndYesLeavesThroughTheShell) {
  explore::Player pupil("OperatorPrecedence");
  explore::drag_to_slot_testing::ExpectLeavingAsksFirstAndYesLeaves(pupil);
}

TEST(OperatorPrecedence, TheVictoryButtonsPlayAgainAndLeaveThroughTheShell) {
  explore::Player pupil("OperatorPrecedence");
  ExpectTheVictoryPlaysAgainAndLeaves(pupil, FillTheLadder);
}

TEST(OperatorPrecedence, TheSoundsButtonSilencesTheDrops) {
  explore::Player pupil("OperatorPrecedence");
  ExpectTheSoundsButtonSilencesTheDrops(pupil, {"Not", "Rung 1"}, {"Multiplicative", "Rung 2"});
}

}  // namespace
