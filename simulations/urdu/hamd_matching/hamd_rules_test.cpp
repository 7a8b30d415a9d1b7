#include "simulations/urdu/hamd_matching/hamd_rules.h"

#include <gtest/gtest.h>

#include "kit/game_round.h"

namespace Hamd_Urdu {
namespace {

TEST(HamdRules, AWrongDropTakesHalfAPointAndNeverGoesBelowZero) {
  EXPECT_EQ(AfterWrong(3), 2.5f);
  EXPECT_EQ(AfterWrong(0.5f), 0);
  EXPECT_EQ(AfterWrong(0), 0);
}

TEST(HamdRules, GradesAndStarsFollowTheScore) {
  struct Case {
    float score;
    int grade, stars;
  };
  for (Case c : {Case{10, 0, 3}, Case{8, 0, 3}, Case{7.5f, 1, 2}, Case{6, 1, 2}, Case{5, 2, 1}, Case{1, 2, 1},
                 Case{0.5f, 3, 0}, Case{0, 3, 0}}) {
    EXPECT_EQ(Grade(c.score), c.grade) << c.score;
    EXPECT_EQ(StarsFor(Grade(c.score)), c.stars) << c.score;
  }
}

// The score reads in one form after right and wrong drops alike (it once read "3.0 / 10" beside "3").
TEST(HamdRules, TheScoreReadsInOneForm) {
  EXPECT_EQ(explore::kit::ScoreText(3), "3");
  EXPECT_EQ(explore::kit::ScoreText(AfterWrong(3)), "2.5");
  EXPECT_EQ(explore::kit::ScoreText(AfterWrong(0)), "0");
}

}  // namespace
}  // namespace Hamd_Urdu
