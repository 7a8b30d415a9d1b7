/*
 * Checks the force, bar and dial rules on plain numbers, with no scene loaded.
 */
#include "simulations/physics/tug_of_war/forces.h"

#include <gtest/gtest.h>

namespace Basics {
namespace {

TEST(TugOfWarForces, NetForceAndBarsPointTowardsTheStrongerTeam) {
  EXPECT_FLOAT_EQ(NetForce(100, 200), 100 / 90.0f);
  EXPECT_FLOAT_EQ(NetForce(150, 150), 0);
  BarTargets b = Bars(100, 200);
  // Red leads by 100 N, so the bar's x scale is 2 × 100 / 90, about 2.22.
  EXPECT_FLOAT_EQ(b.sum, 2 * 100 / 90.0f);
  EXPECT_LT(b.left, 0) << "blue's bar points left";
  EXPECT_GT(b.right, 0);
  EXPECT_EQ(ForceText(150), "150 N");
  EXPECT_EQ(ForceText(100), "100 N");
}

TEST(TugOfWarForces, BarsMoveAtMostTheirRateAndLandWhenClose) {
  EXPECT_FLOAT_EQ(StepBar(0, 1, 0.04f), 0.04f);
  EXPECT_FLOAT_EQ(StepBar(0, -1, 0.04f), -0.04f);
  // The gap of 0.01 is under the step, so the bar lands on 1 instead of overshooting to 1.03.
  EXPECT_FLOAT_EQ(StepBar(0.99f, 1, 0.04f), 1);
}

// The dial is linear: 2.5 m/s at half the sweep, 5 at its end, every metre a second 36° on.
TEST(TugOfWarForces, SpeedometerTurnsInProportionToTheSpeed) {
  EXPECT_FLOAT_EQ(NeedleAngle(0), 359);
  EXPECT_FLOAT_EQ(NeedleAngle(1), 359 - 36);
  EXPECT_FLOAT_EQ(NeedleAngle(2.5f), 269);
  EXPECT_FLOAT_EQ(NeedleAngle(5), 179);
  // The needle stops at the dial's end, so 10 m/s would read back as 5; the round trip below stays
  // within 0 to 5.
  EXPECT_FLOAT_EQ(NeedleAngle(10), 179);
  for (float v : {0.0f, 1.0f, 2.5f, 4.0f, 5.0f}) EXPECT_NEAR(DialSpeed(NeedleAngle(v)), v, 1e-4f);
}

}  // namespace
}  // namespace Basics
