/*
 * Checks the sampled traces against a plain sine, the clock's arithmetic on a cycle of 300 ticks,
 * the dots' return to the left end, and the scale a safe area gets on screens of several shapes.
 */
#include "simulations/common/wave_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "simulations/common/world_space_safe_area.h"

namespace explore {
namespace {

TEST(WavePlot, QuarterWavesMakeASineWithFrequencyOverFourCyclesAcrossTheGraph) {
  // 100 samples over a graph 10 wide at 12 quarter waves: three full cycles, each sample 0.1 apart.
  wave::Graph g{0, 10, 1, 0, 12, 100};
  std::vector<Vec3> v(100), i(100);
  wave::DrawQuarterWaves(g, 3, 1.5f, v, i);
  float q = 10.0f / 12;
  // The samples fall in different quarters of width 0.8333: 8 is just before the first crest, 21
  // lies 2.52 quarters along and so below the baseline, and 50 sits on the join at 6 quarters,
  // where the wave crosses the baseline.
  for (int k : {0, 4, 8, 21, 50, 77, 99}) {
    float x = 0.1f * static_cast<float>(k);
    float expected = std::sin(3.14159265f / 2 * x / q);
    EXPECT_NEAR(v[k].x, x, 1e-4f) << k;
    EXPECT_NEAR(v[k].y, 1 + 3 * expected, 2e-3f) << k;
    EXPECT_NEAR(i[k].y, 1 + 1.5f * expected, 2e-3f) << "the current trace has its own amplitude: " << k;
  }
  // A sample at the right end, if the summed steps reach it, lands on the last position too.
  EXPECT_TRUE(std::fabs(v[99].x - 9.9f) < 1e-3f || std::fabs(v[99].x - 10) < 1e-3f) << v[99].x;
}

TEST(WavePlot, GuideLinesAndTimeFollowTheRulesOfTheClock) {
  EXPECT_EQ(wave::FirstCrestSample(100, 12), 8);
  EXPECT_EQ(wave::FirstCrestSample(100, 8), 12) << "12.5 rounds to the even 12";
  // 15000 / 50 = 300 ticks, so a counter of 450 is one whole cycle and 150 ticks, half of the
  // next.
  float l = wave::TicksPerCycle(50);
  EXPECT_EQ(l, 300);
  EXPECT_NEAR(wave::Phase(450, l) / l, 0.5f, 1e-6f);
  EXPECT_EQ(wave::CyclesElapsed(450, l), 1);
  EXPECT_EQ(wave::CounterAtPhase(0.25f, l, 1), 375) << "dragging the time keeps the cycles already run";
  EXPECT_EQ(wave::CyclesElapsed(-5, l), 0);
}

TEST(WavePlot, IndicatorsStartAgainAtTheLeftEndOnceTheClockPassesTheGraph) {
  struct Case {
    int counter, samples, expected;
  } cases[] = {{0, 900, 0}, {899, 900, 899}, {900, 900, 0}, {931, 900, 31}, {-1, 900, -1}, {5, 0, -1}};
  for (auto& c : cases) EXPECT_EQ(wave::IndicatorSample(c.counter, c.samples), c.expected) << c.counter;
}

TEST(WorldSpaceSafeArea, ShrinksOnlyOnScreensNarrowerThanItsReference) {
  // 1024 by 768 has a ratio of 1.333, which is 0.75 of 16:9; 600 by 1280 has 0.46875, which is
  // 0.8333 of the upright reference 0.5625.
  struct Case {
    float w, h, expected;
  } cases[] = {{1280, 720, 1}, {1024, 768, 0.75f}, {2400, 1080, 1}, {720, 1280, 1}, {600, 1280, 0.8333333f}};
  for (auto& c : cases)
    EXPECT_NEAR(SafeAreaScale({1, 1, 1}, c.w, c.h, 16.0f / 9, 0.5625f).x, c.expected, 1e-5f) << c.w << "x" << c.h;
  // 2 × 0.75 would be 1.5, so the limit of 1 decides.
  EXPECT_NEAR(SafeAreaScale({0.5f, 2, 1}, 1024, 768, 16.0f / 9, 0.5625f).y, 1, 1e-6f) << "each part kept within 1";
}

}  // namespace
}  // namespace explore
