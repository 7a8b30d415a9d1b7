/*
 * Plays the activity as a pupil would: drags step cards onto numbered slots, submits, and reads
 * the score and the answer list from the screen. Each test starts its own player, so no placement
 * carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// In the order of design, step 1 first.
const char* const kSteps[] = {"Feasibility study", "Requirements analysis", "Conceptual design",
                              "Logical design",    "Physical design",       "Implementation"};

// Cards are counted from 0 and slots are named from 1, so index 0 gives "Step 1".
std::string Slot(int i) { return "Step " + std::to_string(i + 1); }

TEST(DatabaseDesignProcess, TheClockStartsAtOneSecondAndTheStepsWaitInTheTray) {
  explore::Player pupil("DatabaseDesignProcess");
  ExpectTheSubmitFormOpensUnscored(pupil, "Requirements analysis");
}

TEST(DatabaseDesignProcess, TheRightOrderScoresSixOutOfSix) {
  explore::Player pupil("DatabaseDesignProcess");
  // This activity's manager does not set collidersAtOnce, so the drags wait until the cards can be
  // picked up.
  pupil.Wait(0.6f);
  for (int i = 0; i < 6; ++i) pupil.Drag(kSteps[i], Slot(i));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:drop"));
  pupil.Tap("Submit");
  pupil.Checkpoint("scored");
  EXPECT_THAT(pupil.Texts(), Contains("6/6"));
}

TEST(DatabaseDesignProcess, TwoStepsSwappedScoreFourAndTheAnswerListMarksEachStepOnce) {
  explore::Player pupil("DatabaseDesignProcess");
  pupil.Wait(0.6f);
  // Entry i is the slot index for card i. Cards 2 and 3 trade places and the other four stay
  // right, hence 4/6.
  int place[] = {0, 1, 3, 2, 4, 5};  // logical design before conceptual design
  for (int i = 0; i < 6; ++i) pupil.Drag(kSteps[i], Slot(place[i]));
  // A step dropped on a slot that is taken goes back where it was.
  pupil.Drag("Implementation", Slot(0));
  pupil.Checkpoint("sorting");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("4/6"));
  // A second Submit must count afresh: adding to the first result would no longer read 4/6.
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("4/6"));
  pupil.Tap("Show answers");
  pupil.Checkpoint("answers");

  const std::string list = "Lesson/Answers/Answer list/";
  for (int i = 0; i < 6; ++i) {
    // Right and Wrong are expected to be opposites, so a row with both marks or neither fails.
    bool right = place[i] == i;
    EXPECT_EQ(pupil.Shows(list + kSteps[i] + "/Right"), right) << kSteps[i];
    EXPECT_EQ(pupil.Shows(list + kSteps[i] + "/Wrong"), !right) << kSteps[i];
  }
}

TEST(DatabaseDesignProcess, TheAnswerListPlaysAgainAndLeavesThroughTheShell) {
  explore::Player pupil("DatabaseDesignProcess");
  ExpectTheAnswerListPlaysAgainAndLeaves(pupil, {{"Feasibility study", "Step 1"}}, "1/6");
}

}  // namespace
