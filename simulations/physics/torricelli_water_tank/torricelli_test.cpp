#include "simulations/physics/torricelli_water_tank/torricelli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace WaterTank {
namespace {

TEST(TorricelliPhysics, SpeedAndRangeFollowTheTextbook) {
  // Worked by hand: v = √(2gh) with g = 9.8, R = 2√(h y).
  struct Case {
    float level, holeHeight, speed, range;
    const char *speedText, *rangeText;
  } cases[] = {
      {6, 1, 9.89949f, 4.47214f, "9.90 m/s", "4.47 m"},  // h = 5: √98 and √20
      {4, 2, 6.26099f, 4.0f, "6.26 m/s", "4.00 m"},      // h = 2
      {6, 3, 7.66812f, 6.0f, "7.67 m/s", "6.00 m"},      // the longest jet: h = y = 3
      {5, 0, 9.89949f, 0.0f, "9.90 m/s", "0.00 m"},      // a hole on the ground goes nowhere
      {1, 3, 0.0f, 0.0f, "0.00 m/s", "0.00 m"},          // the level under the hole: no jet, not "NaN"
  };
  for (const Case& c : cases) {
    float h = Head(c.level, c.holeHeight);
    EXPECT_NEAR(OutflowSpeed(h), c.speed, 1e-4f) << c.level << " " << c.holeHeight;
    EXPECT_NEAR(JetRange(h, c.holeHeight), c.range, 1e-4f) << c.level << " " << c.holeHeight;
    EXPECT_EQ(Reading(OutflowSpeed(h), kReadingDecimals, "m/s"), c.speedText);
    EXPECT_EQ(Reading(JetRange(h, c.holeHeight), kReadingDecimals, "m"), c.rangeText);
  }
  EXPECT_EQ(HoleHeight(-2.5f), 0);
  EXPECT_EQ(Reading(2.675f, 2), "2.68") << "a dropped 5 after an odd digit rounds it up";
  EXPECT_EQ(Reading(2.665f, 2), "2.66") << "and after an even digit leaves it";
  EXPECT_EQ(Reading(1.125f, kHoleDecimals, "m"), "1.12 m");
}

TEST(TorricelliPhysics, TheHoleSetsTheStreamAndTheDrainsLength) {
  EXPECT_FLOAT_EQ(DropSize(500), 0.1f);
  EXPECT_FLOAT_EQ(HoleScale(500), 4);
  EXPECT_FLOAT_EQ(HoleScale(100), 0.8f);
  EXPECT_EQ(PlusMinusStep(-2.5f, 2.5f), 0.1f);
  EXPECT_EQ(PlusMinusStep(10, 500), 10);
  EXPECT_EQ(PlusMinusStep(0, 6), 0.1f);

  // The jet thins over the last A / 1000 - 0.1 m above the hole and stops only at the hole.
  NearHole far = MeetTheHole(3, 1, 500);
  EXPECT_FALSE(far.nearHole);
  EXPECT_FALSE(far.stop);
  NearHole near = MeetTheHole(1.2f, 1, 500);
  EXPECT_TRUE(near.nearHole);
  EXPECT_NEAR(near.dropSize, 0.04f, 1e-5f);
  NearHole justAbove = MeetTheHole(1.01f, 1, 500);
  EXPECT_FALSE(justAbove.stop) << "a centimetre of head still drives a thin jet";
  EXPECT_GT(justAbove.dropSize, kNoJet);
  NearHole at = MeetTheHole(1, 1, 500);
  EXPECT_TRUE(at.stop);
  EXPECT_EQ(at.dropSize, 0);
}

// Drains a tank as the lab does, frame by frame at `fps`; gives the seconds until the level reaches the hole, and
// the level after each whole second.
struct Drained {
  float seconds = -1;
  std::vector<float> levels;
};
Drained Drain(float level, float holeHeight, float holeSize, float fps, bool slow = false) {
  Drained d;
  float dt = 1 / fps;
  for (int frame = 1; frame < 1000000; ++frame) {
    level = DrainedLevel(level, holeHeight, holeSize, dt, slow);
    if (frame % static_cast<int>(fps) == 0) d.levels.push_back(level);
    if (level <= holeHeight) {
      d.seconds = static_cast<float>(frame) * dt;
      return d;
    }
  }
  return d;
}

// Worked from Torricelli's law with a = 500 cm² and A = 5000 cm²: dH/dt = −0.1 √(2 × 9.8 h), so a 3 m head drains
// in T = 2√3 / (0.1 √19.6) = 7.82 s, starting at 0.767 m/s.
TEST(TorricelliPhysics, TheLevelFallsFastestAtTheStartAndReachesTheHoleInTheTimeOfTheLaw) {
  EXPECT_NEAR(DrainTime(3, 500), 7.824f, 0.01f);
  EXPECT_NEAR((DrainedLevel(4, 1, 500, 0.001f, false) - 4) / 0.001f, -0.767f, 0.002f);
  Drained at60 = Drain(4, 1, 500, 60), at200 = Drain(4, 1, 500, 200), at30 = Drain(4, 1, 500, 30);
  EXPECT_NEAR(at60.seconds, 7.824f, 0.02f);
  EXPECT_NEAR(at200.seconds, at60.seconds, 0.02f) << "the same drain at any frame rate";
  EXPECT_NEAR(at30.seconds, at60.seconds, 0.04f);
  float before = 4;
  for (size_t k = 0; k + 1 < at60.levels.size(); ++k) {
    float fall = before - at60.levels[k], next = at60.levels[k] - at60.levels[k + 1];
    EXPECT_GT(fall, next) << "second " << k + 1 << " falls more than the one after it";
    before = at60.levels[k];
  }
  EXPECT_GT(Drain(4, 1, 100, 60).seconds, at60.seconds) << "a smaller hole drains more slowly";
  EXPECT_NEAR(Drain(4, 1, 500, 60, true).seconds, at60.seconds / kSlowMotion, 0.1f) << "slow motion";
  EXPECT_EQ(DrainedLevel(0.5f, 1, 500, 1, false), 0.5f) << "water under the hole stays";
}

}  // namespace
}  // namespace WaterTank
