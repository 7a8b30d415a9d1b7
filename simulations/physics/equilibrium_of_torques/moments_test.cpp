/*
 * Checks the moment rules on plain numbers, without a scene: the sign and cutting of arms, the
 * choice between easing and free turning, the level tolerance and the wording of the verdict.
 */
#include "simulations/physics/equilibrium_of_torques/moments.h"

#include <gtest/gtest.h>

namespace Torque {
namespace {

TEST(Moments, ArmsAreCutTowardZeroAndTheRightArmCountsPositive) {
  EXPECT_EQ(Moment(5, 2), 100);
  EXPECT_EQ(Moment(5, 2.7f), 100);
  // Cutting toward zero makes the arm -1, so 200 × -1 = -200; rounding down would give -400.
  EXPECT_EQ(Moment(20, -1.5f), -200);
  EXPECT_EQ(Moment(1, 1), 10);
  EXPECT_FLOAT_EQ(NetTorque(100), 0.1f);
  EXPECT_FLOAT_EQ(NetTorque(10), 0.01f);
  EXPECT_FLOAT_EQ(MomentNewtonMetres(5, 2), 10) << "50 N at 0.2 m";
  // 200 N at 0.8 m on the left: the readout's moment keeps the sign of the arm.
  EXPECT_FLOAT_EQ(MomentNewtonMetres(20, -8), -160);
  EXPECT_EQ(MomentText(10), "10 N m");
  EXPECT_EQ(WeightText(15), "150 N");
}

// Equal moments ease the beam level; any difference, the smallest included, turns it freely (onto its stop).
TEST(Moments, OnlyEqualMomentsHoldTheBeamLevelAnyDifferenceTurnsIt) {
  struct Case {
    int moments;
    bool stepped;
    float angle;
  } cases[] = {{0, true, 0},    {100, false, 0}, {-100, false, 0}, {200, false, 0},  {-300, false, 0},
               {300, false, 0}, {400, false, 0}, {10, false, 0},   {-1000, false, 0}};
  for (const Case& c : cases) {
    auto tilt = SteppedTilt(c.moments);
    EXPECT_EQ(tilt.has_value(), c.stepped) << c.moments;
    // The expected angle counts only for a stepped case; in the free cases its 0 is a filler.
    if (tilt) {
      EXPECT_FLOAT_EQ(*tilt, c.angle) << c.moments;
    }
  }
  EXPECT_TRUE(Level(0.5f));
  // Half a degree below a full turn is as level as half a degree above 0.
  EXPECT_TRUE(Level(359.5f));
  EXPECT_FALSE(Level(4));
}

// The last two cases differ in their moments but share a verdict, which shows that the supports
// are considered first.
TEST(Moments, TheVerdictNamesTheSideThatGoesDownUnlessTheSupportsHoldTheBeam) {
  struct Case {
    float anticlockwise, clockwise;
    bool supported;
    const char* verdict;
  } cases[] = {{40, 40, false, "Equal moments: balanced"},
               {60, 40, false, "Left side goes down"},
               {0, 40, false, "Right side goes down"},
               {0, 40, true, "The supports hold it level"},
               {40, 40, true, "The supports hold it level"}};
  for (const Case& c : cases) EXPECT_EQ(VerdictText(c.anticlockwise, c.clockwise, c.supported), c.verdict);
}

}  // namespace
}  // namespace Torque
