/*
 * Checks the plain functions against hand-worked numbers, with no scene needed: first the graph's
 * scale, then the drive at chosen phases.
 */
#include "simulations/physics/alternating_current_circuit/alternating_current.h"

#include <gtest/gtest.h>

namespace AlternatingCurrent {
namespace {

TEST(AlternatingCurrent, FrequencyAndPeakSetTheGraphsScale) {
  struct Case {
    float hertz, quarterWaves;
  } cases[] = {{50, 12}, {75, 18}, {25, 6}, {100, 24}};
  for (auto& c : cases) EXPECT_NEAR(QuarterWaves(c.hertz), c.quarterWaves, 1e-5f) << c.hertz;
  // 200 / 400 of the half height 2 is 1.
  EXPECT_NEAR(VoltageAmplitude(200, 4), 1, 1e-6f) << "400 V fills half the height";
  EXPECT_NEAR(VoltageAmplitude(400, 6), 3, 1e-6f);
}

TEST(AlternatingCurrent, TheDriveFollowsOneSineCycleOfTheCurrent) {
  // Graph height 4 at 200 V: amplitude 1; across 2 ohms the current's is 0.5.
  EXPECT_NEAR(Drive(0.25f, 0.5f), 2.5f, 1e-5f);
  EXPECT_NEAR(ArrowScale(Drive(0.25f, 0.5f)), 2.5f / 35, 1e-6f);
  EXPECT_NEAR(Drive(0.75f, 0.5f), -2.5f, 1e-5f) << "half a cycle later the current flows the other way";
  // Sine is 0 at phase 0, so a non-zero amplitude must still give no drive.
  EXPECT_NEAR(Drive(0, 0.5f), 0, 1e-6f);
}

}  // namespace
}  // namespace AlternatingCurrent
