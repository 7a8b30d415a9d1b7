#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/scene/world.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// Down the waterfall from the top.
const char* const kPhases[] = {
    "Preliminary investigation", "Analysis", "Design", "Coding", "Testing", "Implementation", "Maintenance"};
const std::string kList = "Lesson/Answers/Answer list/";

std::string Step(int i) { return "Step " + std::to_string(i + 1); }

TEST(DevelopmentLifeCycleSubmit, TheCardsCanBeLaidAtOnceAndARightOrderScoresSevenOutOfSeven) {
  explore::Player pupil("DevelopmentLifeCycleSubmit");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  pupil.Checkpoint("start");
  for (int i = 0; i < 7; ++i) pupil.Drag(kPhases[i], Step(i));  // no wait: the cards are pressable from the start
  EXPECT_THAT(pupil.Sounds(), Contains("sound:drop"));
  pupil.Checkpoint("laid");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("7/7"));
  pupil.Tap("Show answers");
  for (const char* phase : kPhases) EXPECT_TRUE(pupil.Shows(kList + phase + "/Right")) << phase;
  pupil.Checkpoint("answers");
}

TEST(DevelopmentLifeCycleSubmit, NothingIsJudgedUntilSubmitAndEveryRowHasOneMarkAfterAMove) {
  explore::Player pupil("DevelopmentLifeCycleSubmit");
  pupil.Drag("Coding", Step(2));  // coding on the design step
  pupil.Drag("Design", Step(3));
  pupil.Drag("Analysis", Step(1));
  EXPECT_FALSE(pupil.Shows("Lesson/Controls/Score panel")) << "no score before Submit";
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("1/7"));
  pupil.Tap("Show answers");
  EXPECT_TRUE(pupil.Shows(kList + std::string("Coding/Wrong")));
  EXPECT_TRUE(pupil.Shows(kList + std::string("Analysis/Right")));

  // Put right and asked again: each row shows one mark.
  pupil.GetWorld().Find("Lesson/Answers")->SetActive(false);
  pupil.Drag("Coding", Step(4));  // the testing step: still wrong, and the design step is free
  pupil.Drag("Design", Step(2));
  pupil.Drag("Coding", Step(3));
  pupil.Tap("Show answers");
  for (const char* phase : {"Analysis", "Design", "Coding"}) {
    EXPECT_TRUE(pupil.Shows(kList + phase + "/Right")) << phase;
    EXPECT_FALSE(pupil.Shows(kList + phase + "/Wrong")) << phase;
  }
  // The testing card was never placed: it is not called wrong.
  EXPECT_TRUE(pupil.Shows(kList + std::string("Testing/Not placed")));
  EXPECT_FALSE(pupil.Shows(kList + std::string("Testing/Wrong")));
  EXPECT_FALSE(pupil.Shows(kList + std::string("Testing/Right")));
}

TEST(DevelopmentLifeCycleSubmit, TheAnswerListPlaysAgainThroughTheShellAndLeaves) {
  explore::Player pupil("DevelopmentLifeCycleSubmit");
  ExpectTheAnswerListPlaysAgainAndLeaves(pupil, {}, "0/7");
}

}  // namespace
