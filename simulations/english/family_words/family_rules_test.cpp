/*
 * Checks the rule functions directly, with no scene: the look-alike pair, the rating thresholds
 * and the name comparison.
 */
#include "simulations/english/family_words/family_rules.h"

#include <gtest/gtest.h>

namespace Vacob_Hero_Simulation {
namespace {

TEST(FamilyWordsRules, OnlyAFatherAndAnUncleLookAlike) {
  EXPECT_TRUE(LookAlike("father", "uncle"));
  EXPECT_TRUE(LookAlike("Uncle", "father"));
  for (const char* other : {"mother", "brother", "grandfather", "baby"}) EXPECT_FALSE(LookAlike("father", other));
  // A word does not look like itself here, since the pair needs one of each.
  EXPECT_FALSE(LookAlike("uncle", "uncle"));
}

TEST(FamilyWordsRules, RatingLabelsAddUpAtThirtyFortyAndFiftyFive) {
  struct Case {
    int score;
    bool good, well, excellent;
    int stars;
  };
  // Scores on both sides of each threshold catch an off-by-one, such as 39 and 40 for the second
  // star; -15 stands for a score below zero, which must earn nothing.
  for (Case c : {Case{29, false, false, false, 0},
                 {30, true, false, false, 1},
                 {39, true, false, false, 1},
                 {40, true, true, false, 2},
                 {54, true, true, false, 2},
                 {55, true, true, true, 3},
                 {60, true, true, true, 3},
                 {-15, false, false, false, 0}}) {
    Rating r = RateScore(c.score);
    EXPECT_EQ(r.goodJob, c.good) << c.score;
    EXPECT_EQ(r.wellDone, c.well) << c.score;
    EXPECT_EQ(r.excellent, c.excellent) << c.score;
    EXPECT_EQ(r.Stars(), c.stars) << c.score;
  }
}

TEST(FamilyWordsRules, NamesMatchWithoutRegardToCase) {
  EXPECT_TRUE(SameName("Grandmother", "grandmother"));
  EXPECT_FALSE(SameName("grandmother", "grandfather"));
  // Here the lengths differ, so a shared beginning is not enough.
  EXPECT_FALSE(SameName("uncle", "uncles"));
}

}  // namespace
}  // namespace Vacob_Hero_Simulation
