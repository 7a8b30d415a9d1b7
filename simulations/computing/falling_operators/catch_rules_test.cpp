#include "simulations/computing/falling_operators/catch_rules.h"

#include <gtest/gtest.h>

namespace ComputerOperators {
namespace {

TEST(CatchRules, HudTexts) {
  EXPECT_EQ(ScoreText(2, 5), "Score: 2 out of 5");
  struct Case {
    int health;
    const char* shown;
  } cases[] = {{3, "3"}, {1, "1"}, {0, "0"}, {-2, "0"}, {7, "3"}};
  for (auto& c : cases) EXPECT_EQ(HealthText(c.health), c.shown) << c.health;
}

TEST(CatchRules, AWinSkipsTheLoseTest) {
  struct Case {
    int score, total, health;
    Ending ending;
  } cases[] = {
      {5, 5, 0, Ending::Win},  // the last right catch and the last wrong one in the same frame: one panel only
      {5, 5, 2, Ending::Win},  {4, 5, 0, Ending::Lose}, {4, 5, -1, Ending::Lose},
      {4, 5, 1, Ending::None}, {0, 5, 3, Ending::None},
  };
  for (auto& c : cases)
    EXPECT_EQ(CheckEnding(c.score, c.total, c.health), c.ending) << c.score << "/" << c.total << " " << c.health;
}

TEST(CatchRules, WhatACatchDoes) {
  struct Case {
    bool grounded, endPanel;
    int answerID;
    bool collected;
    Catch result;
  } cases[] = {
      {false, false, 2, false, Catch::Collect},
      {false, false, 2, true, Catch::Repeat},
      {false, false, kWrongAnswer, false, Catch::Wrong},
      // A landed operator is out of play, right or wrong: its landing removes it and frees its place once.
      {true, false, 2, false, Catch::Ignore},
      {true, false, kWrongAnswer, false, Catch::Ignore},
      // While an end panel shows a catch only removes the operator: no score past the total, no life lost.
      {false, true, 2, false, Catch::RemoveOnly},
      {false, true, kWrongAnswer, false, Catch::RemoveOnly},
      {true, true, 2, false, Catch::Ignore},
  };
  for (auto& c : cases) {
    EXPECT_EQ(JudgeCatch(c.grounded, c.endPanel, c.answerID, c.collected), c.result)
        << c.grounded << c.endPanel << c.answerID << c.collected;
  }
  EXPECT_FALSE(RemovesOperator(Catch::Ignore));
  EXPECT_TRUE(RemovesOperator(Catch::RemoveOnly));
  EXPECT_TRUE(RemovesOperator(Catch::Repeat));
}

TEST(CatchRules, TheBasketFollowsTheFingerInsideItsLimits) {
  constexpr float kFrame = 1.0f / 60;
  EXPECT_FLOAT_EQ(BasketX(0, 100, 180, 0.75f, kFrame, -6, 6), 80 * 0.0125f);
  EXPECT_FLOAT_EQ(BasketX(1, 180, 100, 0.75f, kFrame, -6, 6), 0);
  EXPECT_FLOAT_EQ(BasketX(5.9f, 0, 400, 0.75f, kFrame, -6, 6), 6);
  EXPECT_FLOAT_EQ(BasketX(-5.9f, 400, 0, 0.75f, kFrame, -6, 6), -6);
  EXPECT_FLOAT_EQ(BasketX(0, 0, 0, 0.75f, 0, -6, 6), 0) << "a still frame moves nothing";
}

}  // namespace
}  // namespace ComputerOperators
