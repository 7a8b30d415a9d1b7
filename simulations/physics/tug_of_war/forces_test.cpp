#include "simulations/physics/tug_of_war/forces.h"

#include <gtest/gtest.h>

namespace Basics {
namespace {

TEST(TugOfWarForces, NetForceAndBarsPointTowardsTheStrongerTeam) {
  EXPECT_FLOAT_EQ(NetForce(100, 200), 100 / 90.0f);
  EXPECT_FLOAT_EQ(NetForce(150, 150), 0);
  BarTargets b = Bars(100, 200);
  EXPECT_FLOAT_EQ(b.sum, 2 * 100 / 90.0f);
  EXPECT_LT(b.left, 0) << "blue's bar points left";
  EXPECT_GT(b.right, 0);
  EXPECT_EQ(ForceText(150), "150N");
  EXPECT_EQ(ForceText(100), "100N");
}

TEST(TugOfWarForces, BarsMoveAtMostTheirRateAndLandWhenClose) {
  EXPECT_FLOAT_EQ(StepBar(0, 1, 0.04f), 0.04f);
  EXPECT_FLOAT_EQ(StepBar(0, -1, 0.04f), -0.04f);
  EXPECT_FLOAT_EQ(StepBar(0.99f, 1, 0.04f), 1);
}

// The dial's marks follow the needle's square law: 2.5 m/s at a quarter of the sweep, 5 at its end.
TEST(TugOfWarForces, SpeedometerFollowsTheSquareOfTheSpeed) {
  EXPECT_FLOAT_EQ(NeedleAngle(0), 359);
  EXPECT_FLOAT_EQ(NeedleAngle(12.5f), 269);
  EXPECT_FLOAT_EQ(NeedleAngle(25), 179);
  EXPECT_FLOAT_EQ(NeedleAngle(100), 179);
  EXPECT_FLOAT_EQ(NeedleAngle(2.5f * 2.5f), 359 - 45);
  for (float v : {0.0f, 1.0f, 2.5f, 4.0f, 5.0f}) EXPECT_NEAR(DialSpeed(NeedleAngle(v * v)), v, 1e-4f);
}

}  // namespace
}  // namespace Basics
