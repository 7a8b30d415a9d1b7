/*
 * Checks the claw sorter's rules at their boundaries, without a scene or a player: the ten-second
 * mark, the third right pick, and the start, middle and end of a claw move.
 */
#include "simulations/english/poem_claw_sorter/claw_rules.h"

#include <gtest/gtest.h>

namespace Poetry_Saga_Poem_1_5 {
namespace {

TEST(ClawRules, TheWarningIsDueOnceFromTenSecondsDown) {
  EXPECT_FALSE(WarningDue(10.01f, false));
  EXPECT_TRUE(WarningDue(10, false));
  EXPECT_TRUE(WarningDue(9.98f, false)) << "frame times seldom land on exactly 10";
  EXPECT_FALSE(WarningDue(9.98f, true));
}

TEST(ClawRules, ThreeRightPicksWinAndTheStarsRunSmallMediumBig) {
  EXPECT_FALSE(Wins(2));
  EXPECT_TRUE(Wins(3));
  EXPECT_EQ(ResultScore(3), "3/5");
  StarPicture order[] = {StarPicture::Small, StarPicture::Medium, StarPicture::Big, StarPicture::Small,
                         StarPicture::Medium};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FilledStar(i), order[i]) << i;
}

TEST(ClawRules, AClawMoveCoversAGrowingShareOfTheWayLeft) {
  explore::Vec3 from{0, 0, 0}, to{6, -3, 0};
  EXPECT_EQ(ClawStep(from, to, 0), from) << "the first frame does not move";
  // 0.3 s of 0.6 s is a share of 0.5, so half the way is covered; 0.9 s would be 1.5, which the
  // clamp holds at 1.
  EXPECT_EQ(ClawStep(from, to, 0.3f), (explore::Vec3{3, -1.5f, 0}));
  EXPECT_EQ(ClawStep(from, to, 0.9f), to);
}

}  // namespace
}  // namespace Poetry_Saga_Poem_1_5
