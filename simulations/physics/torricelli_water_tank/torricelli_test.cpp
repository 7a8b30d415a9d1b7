#include "simulations/physics/torricelli_water_tank/torricelli.h"

#include <gtest/gtest.h>

#include <cmath>

namespace WaterTank {
namespace {

TEST(TorricelliPhysics, SpeedAndRangeFollowTheTextbook) {
  // Worked by hand: v = √(2gh) with g = 9.8, R = 2√(h y).
  struct Case {
    float level, holeHeight, speed, range;
    const char *speedText, *rangeText;
  } cases[] = {
      {6, 1, 9.89949f, 4.47214f, "9.9", "4.47"},  // h = 5: √98 and √20
      {4, 2, 6.26099f, 4.0f, "6.26", "4"},        // h = 2
      {6, 3, 7.66812f, 6.0f, "7.67", "6"},        // the longest jet: h = y = 3
      {5, 0, 9.89949f, 0.0f, "9.9", "0"},         // a hole on the ground goes nowhere
      {1, 3, 0.0f, 0.0f, "0", "0"},               // the level under the hole: no jet, not "NaN"
  };
  for (const Case& c : cases) {
    float h = Head(c.level, c.holeHeight);
    EXPECT_NEAR(OutflowSpeed(h), c.speed, 1e-4f) << c.level << " " << c.holeHeight;
    EXPECT_NEAR(JetRange(h, c.holeHeight), c.range, 1e-4f) << c.level << " " << c.holeHeight;
    EXPECT_EQ(Reading(OutflowSpeed(h)), c.speedText);
    EXPECT_EQ(Reading(JetRange(h, c.holeHeight)), c.rangeText);
  }
  EXPECT_EQ(HoleHeight(-2.5f), 0);
  EXPECT_EQ(Reading(2.675f), "2.67") << "halves to even on the nearest float";
}

TEST(TorricelliPhysics, TheHoleSetsTheStreamAndTheDrainsLength) {
  EXPECT_FLOAT_EQ(DropSize(500), 0.1f);
  EXPECT_FLOAT_EQ(HoleScale(500), 4);
  EXPECT_FLOAT_EQ(DrainDuration(HoleScale(500)), 12);
  EXPECT_FLOAT_EQ(HoleScale(100), 0.8f);
  EXPECT_FLOAT_EQ(DrainDuration(HoleScale(100)), 18.4f);
  EXPECT_EQ(PlusMinusStep(-2.5f, 2.5f), 0.1f);
  EXPECT_EQ(PlusMinusStep(10, 500), 10);
  EXPECT_EQ(PlusMinusStep(0, 6), 0.1f);

  // The jet thins over the last A / 1000 - 0.1 m above the hole and stops within 1.5 cm of it.
  NearHole far = MeetTheHole(3, 1, 500);
  EXPECT_FALSE(far.nearHole);
  EXPECT_FALSE(far.stop);
  NearHole near = MeetTheHole(1.2f, 1, 500);
  EXPECT_TRUE(near.nearHole);
  EXPECT_NEAR(near.dropSize, 0.04f, 1e-5f);
  NearHole at = MeetTheHole(1.01f, 1, 500);
  EXPECT_TRUE(at.stop);
  EXPECT_EQ(at.dropSize, 0);
}

// Drains a tank as the lab does, frame by frame at `fps`, and gives the seconds until the jet stops.
float DrainTime(float level, float holeHeight, float holeSize, float fps, bool slow = false) {
  float dt = 1 / fps, t = 0;
  for (int frame = 0; frame < 100000; ++frame) {
    float f = DrainFraction(t, HoleScale(holeSize), slow, dt);
    level += (holeHeight - level) * f;
    t += dt;
    if (MeetTheHole(level, holeHeight, holeSize).stop) return t;
  }
  return -1;
}

TEST(TorricelliPhysics, ADrainTakesTheSameTimeAtAnyFrameRate) {
  // The fault: a fixed fraction a frame made a 3 m head through the widest hole drain in 7.3 s at 60 frames a
  // second and 4.0 s at 200.
  float at60 = DrainTime(4, 1, 500, 60), at200 = DrainTime(4, 1, 500, 200), at30 = DrainTime(4, 1, 500, 30);
  EXPECT_NEAR(at60, 7.3f, 0.15f);
  EXPECT_NEAR(at200, at60, 0.1f);
  EXPECT_NEAR(at30, at60, 0.1f);
  EXPECT_GT(DrainTime(4, 1, 100, 60), at60) << "a smaller hole drains more slowly";
  EXPECT_GT(DrainTime(4, 1, 500, 60, true), 2 * at60) << "slow motion";
}

}  // namespace
}  // namespace WaterTank
