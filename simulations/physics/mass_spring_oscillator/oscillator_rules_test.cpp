// The lab's rules against figures worked out by hand from the textbook.
#include "simulations/physics/mass_spring_oscillator/oscillator_rules.h"

#include <gtest/gtest.h>

namespace SpringAndMasses_Physics {
namespace {

TEST(OscillatorRules, PeriodsFollowTwoPiRootMOverK) {
  struct Case {
    double m, k, seconds;
  };
  // T = 2π√(m/k), by hand.
  const Case cases[] = {
      {0.05, 1.5, 1.1471},  // √(1/30) = 0.18257
      {0.1, 1.5, 1.6223},   // √(1/15) = 0.25820
      {0.25, 0.5, 4.4429},  // √0.5 = 0.70711
      {0.25, 3, 1.8138},    // √(1/12) = 0.28868
      {0.1, 0.4, 3.1416},   // √(1/4) = 0.5: T = π
  };
  for (const Case& c : cases) EXPECT_NEAR(Period(c.m, c.k), c.seconds, 1e-4) << c.m << " kg on " << c.k << " N/m";
  // Four times the mass, twice the period; four times the strength, half of it.
  EXPECT_NEAR(Period(0.4, 1), 2 * Period(0.1, 1), 1e-9);
  EXPECT_NEAR(Period(0.1, 4), Period(0.1, 1) / 2, 1e-9);
}

TEST(OscillatorRules, DampingLengthensThePeriodALittle) {
  // 0.1 kg on 1.5 N/m with 0.1 N s/m: γ = c/2m = 0.5 s⁻¹, ω = √(15 − 0.25) = 3.8406 rad/s, T = 1.6360 s.
  EXPECT_NEAR(DampedPeriod(0.1, 1.5, 0.1), 1.6360, 1e-4);
  EXPECT_NEAR(DampedPeriod(0.1, 1.5, 0), Period(0.1, 1.5), 1e-12);
}

TEST(OscillatorRules, WeightsWeighWhatTheirLabelsSayThroughTheMassScale) {
  struct Case {
    const char* layer;
    float grams;
  };
  const Case cases[] = {{"L1", 50}, {"L2", 100}, {"L3", 100}, {"L4", 250}};
  for (const Case& c : cases) EXPECT_NEAR(MassForLayer(c.layer, 7) * kMassScale * 1000, c.grams, 1e-3f) << c.layer;
  EXPECT_EQ(MassForLayer("Default", 0.7f), 0.7f) << "a weight on another layer keeps its mass";
}

TEST(OscillatorRules, AWeightStoppedByTheFloorIsToldWhereItWouldRest) {
  // mg/k by hand: 0.25 × 9.8 / 0.5 = 4.9 m; 0.25 × 24.8 / 0.5 = 12.4 m; 0.1 × 1.625 / 1.5 = 0.108 m.
  EXPECT_NEAR(RestStretch(0.25f, -9.8f, 0.5f), 4.9f, 1e-5f);
  EXPECT_NEAR(RestStretch(0.25f, -24.8f, 0.5f), 12.4f, 1e-5f);
  EXPECT_NEAR(RestStretch(0.1f, -1.625f, 1.5f), 0.10833f, 1e-5f);
  EXPECT_EQ(FloorLine(1, 4.9f, 5.21f), "Spring 1: at rest it hangs mg/k = 4.9 m down.");
  EXPECT_EQ(FloorLine(2, 12.4f, 5.21f), "Spring 2: at rest it would hang mg/k = 12.4 m down, past the floor.");
}

TEST(OscillatorRules, EachStrengthHasItsCoil) {
  struct Case {
    float strength;
    int look;
  };
  const Case cases[] = {{0.5f, 0}, {0.6f, 1}, {1.5f, 4}, {2.0f, 5}, {3.0f, 9}, {9.0f, 9}, {0.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(CoilLook(c.strength, 10), c.look) << c.strength;
  EXPECT_EQ(CoilLook(3, 1), 0);
}

TEST(OscillatorRules, GravityPresetsAndHookingWindows) {
  EXPECT_FLOAT_EQ(GravityPreset(0), -9.8f);
  EXPECT_FLOAT_EQ(GravityPreset(1), -1.625f);
  EXPECT_FLOAT_EQ(GravityPreset(2), -18);
  EXPECT_FLOAT_EQ(GravityPreset(3), -24.8f) << "Jupiter";
  EXPECT_FLOAT_EQ(GravityPreset(4), 0);
  EXPECT_GE(kStrongestGravity, 24.8f) << "the slider reaches Jupiter's";
  struct Place {
    float gravity;
    GravityType type;
  };
  const Place places[] = {{-9.8f, GravityType::Earth},    {-9.83f, GravityType::Earth}, {-1.625f, GravityType::Moon},
                          {-24.8f, GravityType::Jupiter}, {-3, GravityType::Custom},    {-18, GravityType::Custom},
                          {-9.9f, GravityType::Custom}};
  for (const Place& p : places) EXPECT_EQ(PresetOfGravity(p.gravity), static_cast<int>(p.type)) << p.gravity;
  EXPECT_TRUE(InWindowOne(-0.45f, -1.3f));
  EXPECT_FALSE(InWindowOne(0.1f, -1.5f));
  EXPECT_FALSE(InWindowOne(-0.5f, -2.0f));
  EXPECT_TRUE(InWindowTwo(1.8f, -1.3f));
  EXPECT_FALSE(InWindowTwo(1.2f, -1.5f));
  EXPECT_FALSE(InWindowTwo(1.8f, -0.9f));
}

TEST(OscillatorRules, BothArrowsPointTheWayOfWhatTheyShow) {
  // Below the rest position the pull is upwards: a = +3 m/s² gives an arrow up, as v = +3 m/s does.
  EXPECT_GT(AccelerationTip(3, 15), 0);
  EXPECT_GT(VelocityTip(3, 4), 0);
  EXPECT_FLOAT_EQ(AccelerationTip(-15, 15), -1);
  EXPECT_FLOAT_EQ(AccelerationTip(-30, 15), -kLongestArrow) << "no arrow runs off the stage";
  EXPECT_FLOAT_EQ(VelocityTip(9, 2), kLongestArrow);
  EXPECT_FLOAT_EQ(VelocityTip(-2, 4), -0.5f);
  EXPECT_TRUE(AccelerationHeadUp(0.2f));
  EXPECT_FALSE(AccelerationHeadUp(-0.2f));
  EXPECT_TRUE(VelocityHeadUp(0.2f));
  EXPECT_FALSE(VelocityHeadUp(-0.2f));
  // A short arrow still points the way it shows, and its head shrinks with it.
  EXPECT_FALSE(VelocityHeadUp(-0.05f));
  EXPECT_TRUE(AccelerationHeadUp(0.05f));
  EXPECT_FLOAT_EQ(HeadScale(0.05f), 0.25f);
  EXPECT_FLOAT_EQ(HeadScale(-1), 1);
  EXPECT_FLOAT_EQ(HeadScale(0), 0);
}

}  // namespace
}  // namespace SpringAndMasses_Physics
