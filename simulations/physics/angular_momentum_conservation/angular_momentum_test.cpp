// The lab's rules: L fixed by the setup, ω following it as the apples move or change, and the truncated read-outs.
#include "simulations/physics/angular_momentum_conservation/angular_momentum.h"

#include <gtest/gtest.h>

#include "simulations/physics/angular_momentum_conservation/decorations.h"

namespace ConservationOfAngularMomentum {
namespace {

TEST(AngularMomentumRules, TheSetupFixesLAndTheSpinKeepsIt) {
  Spin s = StartFrom(2, 1, 1, 2, 1);
  EXPECT_FLOAT_EQ(s.momentum, 4) << "L = m r² ω = 1 × 2² × 1";

  Spin in = MoveTo(s, 1, 1);
  EXPECT_FLOAT_EQ(in.omega, 4) << "half the radius: four times ω";
  EXPECT_FLOAT_EQ(in.mass, 1);
  EXPECT_FLOAT_EQ(in.momentum, 4);

  Spin heavy = ChangeMass(in, 2, 1);
  EXPECT_FLOAT_EQ(heavy.omega, 2) << "twice the mass: half ω";
  EXPECT_FLOAT_EQ(heavy.radius, 1);
  EXPECT_FLOAT_EQ(AngularMomentum(heavy.mass, heavy.radius, heavy.omega), 4);

  // Any road there and back brings the first ω back.
  Spin back = ChangeMass(MoveTo(heavy, 2, 1), 1, 1);
  EXPECT_NEAR(back.omega, 1, 1e-6f);
}

TEST(AngularMomentumRules, WithNoSpinNothingTurnsWhateverMoves) {
  Spin s = StartFrom(1.5f, 0, 1, 1.5f, 1);
  EXPECT_EQ(s.momentum, 0);
  EXPECT_EQ(s.omega, 0);
  Spin moved = ChangeMass(MoveTo(s, 0.5f, 0), 2, 0);
  EXPECT_EQ(moved.omega, 0);
  EXPECT_FLOAT_EQ(moved.radius, 0.5f) << "the apples still move";
  EXPECT_FLOAT_EQ(moved.mass, 2);
  // With L = 0 the radius and mass are those the post sliders could take.
  Spin clamped = StartFrom(1, 0, 1, 0.5f, 2);
  EXPECT_EQ(clamped.radius, 0.5f);
  EXPECT_EQ(clamped.mass, 2);
}

TEST(AngularMomentumRules, ReadOutsRoundHalfToEven) {
  const struct {
    float value;
    const char* shown;
  } cases[] = {
      {2.37f, "2.4"},      {0.09f, "0.1"}, {1.99f, "2"},   {4, "4"},        {3.9999998f, "4"}, {0.1f * 18, "1.8"},
      {1.7777778f, "1.8"}, {16, "16"},     {2.25f, "2.2"}, {3.375f, "3.4"}, {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(RoundedTenths(c.value), c.shown) << c.value;
}

TEST(AngularMomentumRules, LAndOmegaShowThreeFigures) {
  const struct {
    float value;
    const char* shown;
  } cases[] = {
      {0.25f, "0.25 rad/s"},
      {0.0625f, "0.0625 rad/s"},
      {4 / 4.5f, "0.889 rad/s"},
      {16, "16 rad/s"},
      {2.25f, "2.25 rad/s"},
      {0.0125f, "0.0125 rad/s"},
      {1.3f * 2.89f * 2.3f, "8.64 rad/s"},
      {0.0015625f, "0.00156 rad/s"},
      {0.1f * 18, "1.8 rad/s"},
      {0, "0 rad/s"},
      {3.9999998f, "4 rad/s"},
  };
  for (const auto& c : cases) EXPECT_EQ(ThreeFigures(c.value, "rad/s"), c.shown) << c.value;
}

TEST(AngularMomentumRules, EachArrowKeepsOneFactorForTheRunThatFitsItsLargestValue) {
  const struct {
    float scale, largest, factor;
  } cases[] = {
      {1, 8, 0.25f},     // r = 1 m, m = 1 kg, ω = 1 rad/s pulled to 0.5 m at 0.5 kg: ω = 8, 32 units, a quarter is 8
      {1, 2, 1},         // 8 units: on the stage as it is
      {1, 4, 0.5f},      // L = 4: 16 units, half of it 8
      {1, 32, 0.0625f},  // r = 2 m pulled in: ω up to 32, 128 units, a sixteenth is 8
      {2, 8, 0.125f},    // the pupil's doubled scale: an eighth
      {0.5f, -8, 0.5f},  // a turn the other way fits as its size
      {1, 1e6f, 1.0f / kSmallestArrowFactor},
      {0.3f, 0, 1},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RunArrowFactor(c.scale, c.largest), c.factor) << c.largest;
  EXPECT_FLOAT_EQ(LargestOmega(1, 0.5f, 0.5f), 8) << "L / (m r²) = 1 / (0.5 × 0.25)";
  EXPECT_FLOAT_EQ(LargestOmega(4, 0.5f, 1), 16);
}

TEST(AngularMomentumRules, AFactorIsWrittenAsAPupilReadsIt) {
  EXPECT_EQ(ArrowFactorNote("ω", 1), "");
  EXPECT_EQ(ArrowFactorNote("ω", 0.5f), "ω arrow × ½");
  EXPECT_EQ(ArrowFactorNote("ω", 0.25f), "ω arrow × ¼");
  EXPECT_EQ(ArrowFactorNote("L", 0.125f), "L arrow × ⅛");
  EXPECT_EQ(ArrowFactorNote("ω", 0.0625f), "ω arrow × 1/16");
}

TEST(AngularMomentumRules, AShortArrowHasASmallerHead) {
  EXPECT_FLOAT_EQ(HeadSize(1), 1) << "4 units of shaft: over twice the head's 1.7";
  EXPECT_FLOAT_EQ(HeadSize(0.85f), 1);
  EXPECT_NEAR(HeadSize(0.425f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(HeadSize(0.01f), kSmallestHead);
  EXPECT_FLOAT_EQ(HeadSize(-2), 1);
}

TEST(AngularMomentumRules, HeavierApplesAreDrawnByTheCubeRootOfTheirMass) {
  EXPECT_FLOAT_EQ(AppleSize(1), 1);
  EXPECT_NEAR(AppleSize(2), 1.26f, 0.005f);
  EXPECT_NEAR(AppleSize(0.5f), 0.794f, 0.005f);
}

TEST(AngularMomentumRules, PinchZoomsBetweenItsLimits) {
  EXPECT_EQ(PinchedSize(10, -200), 10) << "fingers apart cannot come closer than the start";
  EXPECT_EQ(PinchedSize(10, 200), 15) << "fingers closing by 40 pixels move off by one";
  EXPECT_EQ(PinchedSize(28, 400), 30);
  EXPECT_EQ(PinchedSize(20, -80), 18);
}

}  // namespace
}  // namespace ConservationOfAngularMomentum
