#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The steps of the biological method in the textbook's order, each with a word that the textbook's malaria
// example uses at that step.
struct Step {
  const char* name;
  const char* inExample;
};
const Step kSteps[] = {
    {"Recognising the problem", "What causes it?"},  // the question that starts the work
    {"Observation", "marshes"},                      // malaria goes with marshy places
    {"Hypothesis", "Plasmodium"},                    // Plasmodium is the cause of malaria
    {"Deduction", "If so"},                          // if it is, every patient carries it
    {"Experiment", "examined"},                      // the blood of the ill and of the healthy is examined
    {"Conclusion", "causes malaria"},                // the parasite is found: the hypothesis holds
    {"Reporting", "published"},                      // the results go out to other scientists
};

std::string Place(int i) { return "Step " + std::to_string(i + 1); }

void PutEveryStepInOrder(explore::Player& pupil) {
  for (int i = 0; i < 7; ++i) pupil.Drag(kSteps[i].name, Place(i));
}

float Health(explore::Player& pupil) {
  explore::Object* bar = pupil.GetWorld().Find("Lesson/Top bar/Buttons/Health/Bar");
  EXPECT_NE(bar, nullptr);
  return bar ? bar->Get<explore::Image>()->FillAmount() : -1;
}

// A wrong drop: the card of the step after it, onto the first place.
void Miss(explore::Player& pupil) { pupil.Drag("Observation", Place(0)); }

TEST(BiologicalMethod, EachPlaceOfTheChartStandsBesideItsLineOfTheMalariaExample) {
  explore::Player pupil("BiologicalMethod");
  for (int i = 0; i < 7; ++i) {
    explore::Object* line = pupil.GetWorld().Find("Backdrop/Example " + std::to_string(i + 1));
    ASSERT_NE(line, nullptr);
    EXPECT_THAT(line->Get<explore::Label>()->Text(), HasSubstr(kSteps[i].inExample)) << kSteps[i].name;
    EXPECT_THAT(pupil.Texts(), Contains(kSteps[i].name));
  }
}

TEST(BiologicalMethod, TheStepsInTheTextbooksOrderWinThreeStarsWithHealthToSpare) {
  explore::Player pupil("BiologicalMethod");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  EXPECT_EQ(Health(pupil), 1);
  pupil.Checkpoint("start");
  for (int i = 0; i < 6; ++i) pupil.Drag(kSteps[i].name, Place(i));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Hypothesis card/Tick/Mark"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Well done!")));
  pupil.Checkpoint("middle");
  pupil.Drag("Reporting", Place(6));
  pupil.Wait(1.6f);
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), 3);
  EXPECT_EQ(Health(pupil), 1) << "no drop was wrong";
}

TEST(BiologicalMethod, EachWrongDropCostsATenthAndTheTenthEndsTheGameForGood) {
  explore::Player pupil("BiologicalMethod");
  Miss(pupil);
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Observation card/Cross/Mark"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  EXPECT_NEAR(Health(pupil), 0.9f, 1e-5f);
  pupil.Checkpoint("wrong");
  for (int k = 2; k <= 9; ++k) Miss(pupil);
  EXPECT_NEAR(Health(pupil), 0.1f, 1e-5f);
  EXPECT_THAT(pupil.Texts(), Not(Contains("Out of health")));
  Miss(pupil);
  pupil.Wait(0.4f);
  EXPECT_EQ(Health(pupil), 0);
  EXPECT_THAT(pupil.Texts(), Contains("Out of health"));
  pupil.Checkpoint("lost");
  std::string clock = pupil.GetWorld().Find("Lesson/Top bar/Buttons/Clock/Value")->Get<explore::Label>()->Text();
  pupil.Wait(3);
  EXPECT_EQ(pupil.GetWorld().Find("Lesson/Top bar/Buttons/Clock/Value")->Get<explore::Label>()->Text(), clock)
      << "the clock stops with the game";

  // Under the dialog the cards can no longer be picked up, so a lost game never turns into a win.
  pupil.GetWorld().Find("Lesson/Game over")->SetActive(false);
  PutEveryStepInOrder(pupil);
  pupil.Wait(1.6f);
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Recognising the problem card/Tick/Mark"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Well done!")));
  EXPECT_EQ(LitStars(pupil), 0);
}

TEST(BiologicalMethod, LettingACardGoWhereThereIsNoPlaceCostsNothing) {
  explore::Player pupil("BiologicalMethod");
  pupil.Sounds();
  pupil.Drag("Deduction", "740,560");  // on the lines of the example, away from every place
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Deduction card/Cross/Mark"));
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:wrong")));
  EXPECT_EQ(Health(pupil), 1);
  pupil.Drag("Deduction", "Step 4");
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Deduction card/Tick/Mark"));
}

TEST(BiologicalMethod, NineWrongDropsLeaveATenthAndASlowOrderStillWinsOneStar) {
  explore::Player pupil("BiologicalMethod");
  for (int k = 0; k < 9; ++k) Miss(pupil);
  ExpectAWinAfter(pupil, 62, PutEveryStepInOrder, 1);
  EXPECT_NEAR(Health(pupil), 0.1f, 1e-5f);
}

TEST(BiologicalMethod, TheGameOverButtonsTryAgainAndLeaveThroughTheShell) {
  explore::Player pupil("BiologicalMethod");
  explore::ShellStandIn shell;  // after the player, so it stands in for the shell's leave and restart
  for (int k = 0; k < 10; ++k) Miss(pupil);
  pupil.Wait(0.4f);
  pupil.Tap("Try again");
  EXPECT_EQ(shell.restarts, 1);
  pupil.Tap("Leave game");
  EXPECT_EQ(shell.leaves, 1);
}

TEST(BiologicalMethod, TheVictoryButtonsPlayAgainAndLeaveThroughTheShell) {
  explore::Player pupil("BiologicalMethod");
  ExpectTheVictoryPlaysAgainAndLeaves(pupil, PutEveryStepInOrder);
}

TEST(BiologicalMethod, LeavingAsksFirstAndYesLeavesThroughTheShell) {
  explore::Player pupil("BiologicalMethod");
  ExpectLeavingAsksFirstAndYesLeaves(pupil);
}

}  // namespace
