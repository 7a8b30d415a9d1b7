/*
 * Checks the EMF and coil layout against values worked out by hand, with no scene needed. The
 * running magnet, the pulse at rest and the layout table are tested separately.
 */
#include "simulations/physics/ac_generator/emf.h"

#include <gtest/gtest.h>

namespace AC_GENERATOR_LAB {
namespace {

TEST(AcGeneratorEmf, PeaksAcrossTheAxisAndAlternatesEachHalfTurn) {
  // The last row mixes all the factors: 0.75 x 0.5 x 2/3 x 0.6 x 50 = 7.5.
  struct Case {
    float angle, strength, speed, loops, area, emf;
  } cases[] = {
      {0, 1, 1, 3, 1, 50},      {90, 1, 1, 3, 1, 0},
      {180, 1, 1, 3, 1, -50},   {270, 1, 1, 3, 1, 0},
      {0, 1, 1, 1, 1, 16.667f}, {60, 1, 1, 3, 1, 25},
      {0, 0.5f, 1, 3, 1, 25},   {0, 1, 0.5f, 3, 1, 25},
      {0, 1, 1, 3, 0.2f, 10},   {0, 0.75f, 0.5f, 2, 0.6f, 7.5f},
  };
  for (auto& c : cases) {
    GeneratorState now{c.angle, c.strength, c.speed, c.loops, c.area};
    // Passing the same state twice means no slider has changed between frames.
    EXPECT_NEAR(Emf(now, now, false), c.emf, 1e-3f) << c.angle << " degrees, " << c.loops << " loops";
    EXPECT_NEAR(Emf(now, now, true), -c.emf, 1e-3f) << "flipped poles reverse the EMF";
  }
}

TEST(AcGeneratorEmf, AStillMagnetGivesOnlyAOneFramePulseWhenASliderMoves) {
  // Speed is 0 here, so only the differences from this state count. Strength going from 0.5 to 0.6
  // gives 0.1 x 50 = 5.
  GeneratorState last{0, 0.5f, 0, 3, 1};
  GeneratorState now = last;
  now.strength = 0.6f;
  EXPECT_NEAR(Emf(now, last, false), 5, 1e-4f);
  EXPECT_EQ(Emf(now, now, false), 0) << "the next frame, with nothing changed";
  GeneratorState moreLoops = last;
  moreLoops.loops = 2;
  EXPECT_NEAR(Emf(moreLoops, last, false), -50.0f / 3, 1e-4f);
  GeneratorState bigger = last;
  bigger.area = 0.8f;
  // The area shrinks by 0.2, so the pulse is negative: -0.2 x 50 = -10.
  EXPECT_NEAR(Emf(bigger, last, false), -10, 1e-4f);
  EXPECT_NEAR(Emf(now, last, true), -5, 1e-4f);
}

TEST(AcGeneratorEmf, TheCoilLayoutForEachLoopCount) {
  // 2.5 and 4 stand for values between and beyond the supported counts.
  struct Case {
    float loops;
    bool valid;
    float x;
    int segments;
  } cases[] = {{1, true, 0.56f, 2}, {2, true, 0.3f, 4}, {3, true, 0.101f, 6}, {2.5f, false, 0, 0}, {4, false, 0, 0}};
  for (auto& c : cases) {
    CoilLayout l = LayoutFor(c.loops);
    EXPECT_EQ(l.valid, c.valid) << c.loops;
    EXPECT_EQ(l.position.x, c.x) << c.loops;
    EXPECT_EQ(l.segments, c.segments) << c.loops;
    if (l.valid) {
      EXPECT_EQ(l.position.y, 1.246f);
    }
  }
  EXPECT_EQ(CoilStretch(0.5f), 1);
  EXPECT_EQ(CoilStretch(1), 1.5f);
}

}  // namespace
}  // namespace AC_GENERATOR_LAB
