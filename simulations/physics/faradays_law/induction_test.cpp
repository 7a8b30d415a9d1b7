#include "simulations/physics/faradays_law/induction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace FaradaysLaw {
namespace {

TEST(FaradaysLawPhysics, MagnetShuttlesBetweenItsLimitsTurningAtOnceAndStandingAMoment) {
  MagnetState s{-3.5f, Direction::right};
  s = StepMagnet(s, 0.1f, 1.0f, -9, -3.1f);  // 1 unit a frame at full speed: clamped at Max
  EXPECT_FLOAT_EQ(s.x, -3.1f);
  EXPECT_EQ(s.dir, Direction::left);
  EXPECT_FLOAT_EQ(s.rest, kTurnPause);
  for (int k = 0; k < 5; ++k) s = StepMagnet(s, 0.1f, 0.5f, -9, -3.1f);
  EXPECT_FLOAT_EQ(s.x, -3.1f) << "standing at its turning point for half a second";
  s = StepMagnet(s, 0.1f, 0.5f, -9, -3.1f);
  EXPECT_FLOAT_EQ(s.x, -3.6f);
  EXPECT_EQ(StepMagnet({-8.9f, Direction::left}, 0.1f, 1, -9, -3.1f).dir, Direction::right);
  EXPECT_FLOAT_EQ(StepMagnet({-5, Direction::left}, 0.1f, 0, -9, -3.1f).x, -5) << "speed 0 stands still";
}

// Faraday's law: the current follows the flux's rate of change, not the flux.
TEST(FaradaysLawPhysics, TheCurrentFollowsTheRateOfChangeOfTheFlux) {
  // Pole strength 1 at 3.1 units: I = 3226, so the flux is 3226 / 1847 × 3 = 5.24 in the lab's units.
  EXPECT_NEAR(CoilFlux(3226), 5.240f, 1e-3f);
  EXPECT_EQ(InducedCurrent(0), 0) << "a strong but steady flux induces nothing";
  EXPECT_GT(InducedCurrent(10), 0) << "the flux growing: one way";
  EXPECT_LT(InducedCurrent(-10), 0) << "the flux falling: the other";
  EXPECT_FLOAT_EQ(InducedCurrent(-10), -InducedCurrent(10));
}

TEST(FaradaysLawPhysics, NormalisedChargeIsZeroForWeakFieldsAndGrowsFromOne) {
  // Pole strength 1 between 9 and 3.1 units: I from 1111 to 3226.
  struct Case {
    float intensity, charge;
  } cases[] = {
      {799, 0},          // the fault: this used to give a reversed, growing current
      {1111, 0},         // the magnet at its far limit
      {-3000, 2.5739f},  // the sign of the pole does not matter
      {1415 + 1847 / 3.0f, 1},
      {3262, 3},
  };
  for (auto& c : cases) EXPECT_NEAR(NormalisedCharge(c.intensity), c.charge, 1e-3f) << c.intensity;
  EXPECT_NEAR(FieldIntensity(1, 3.1f), 3225.8f, 0.1f);
}

TEST(FaradaysLawPhysics, LinesFollowTheSpeedAndTheInducedCharge) {
  struct Case {
    float speed;
    int lines;
  } speeds[] = {{0, 2}, {5.9f, 2}, {6, 4}, {10.9f, 4}, {11, 6}, {16, 8}, {20, 8}, {21, 0}};
  for (auto& c : speeds) EXPECT_EQ(MaxLinesForSpeed(c.speed), c.lines) << c.speed;
  // The coil's lines follow its current: a pair for each step begun, none only for no current, never an odd number
  // (a line without its mirror image across the axis).
  struct Lines {
    float current;
    int maxLines, lines;
  } currents[] = {{0, 8, 0},     {0.001f, 8, 0}, {0.01f, 8, 2}, {-0.01f, 8, 2}, {0.13f, 8, 4},
                  {-0.3f, 8, 6}, {2, 8, 8},      {2, 6, 6},     {2, 5, 4},      {std::nanf(""), 8, 0}};
  for (auto& c : currents) EXPECT_EQ(InducedPoleLines(c.current, c.maxLines), c.lines) << c.current;
}

TEST(FaradaysLawPhysics, TheCoilsPolesAreItsCurrentsAndWeakerThanTheMagnets) {
  EXPECT_EQ(InducedPoleStrength(0), 0) << "no current, no poles";
  EXPECT_GT(InducedPoleStrength(0.5f), 0) << "the nearing magnet's current makes the far end north";
  EXPECT_FLOAT_EQ(InducedPoleStrength(-0.5f), -InducedPoleStrength(0.5f));
  EXPECT_LT(InducedPoleStrength(1.3f), 1) << "the strongest current, at full speed, is still weaker than the magnet";
  EXPECT_EQ(InducedLineShare(0), 0);
  EXPECT_FLOAT_EQ(InducedLineShare(0.01f), kFaintestLine) << "a weak current's lines are faint but seen";
  EXPECT_FLOAT_EQ(InducedLineShare(-0.2f), 0.5f);
  EXPECT_FLOAT_EQ(InducedLineShare(3), 1);
}

// The needle stops at the ends of the dial's scale (its last ticks stand 54.5° either side of the zero).
TEST(FaradaysLawPhysics, TheNeedleTurnsWithTheCurrentAndStopsAtTheScalesEnds) {
  struct Case {
    float current;
    int dir;
    float degrees;
  } cases[] = {{0, 1, 0},     {0.5f, 1, 22.5f}, {0.5f, -1, -22.5f}, {-1, 1, -45},
               {1.4f, 1, 54}, {-1.4f, 1, -54},  {-1.4f, -1, 54},    {100, 1, 54}};
  for (auto& c : cases) EXPECT_FLOAT_EQ(NeedleDegrees(c.current, c.dir), c.degrees) << c.current << " " << c.dir;
}

TEST(FaradaysLawPhysics, AWeakCurrentsMarkersStillShow) {
  EXPECT_EQ(MarkerAlpha(0), 0) << "no current, no markers";
  EXPECT_EQ(MarkerAlpha(0.001f), 0);
  EXPECT_FLOAT_EQ(MarkerAlpha(-0.05f), kFaintestMarker) << "a weak current, either way, is faint but seen";
  EXPECT_FLOAT_EQ(MarkerAlpha(0.7f), 0.7f);
  EXPECT_FLOAT_EQ(MarkerAlpha(3), 1);
}

TEST(FaradaysLawPhysics, CurrentSettlesAtTenPerSecond) {
  EXPECT_FLOAT_EQ(ApproachCurrent(0, 1, 0.05f), 0.5f);
  EXPECT_FLOAT_EQ(ApproachCurrent(0, 1, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(ApproachCurrent(1, 0, 0), 1.0f) << "time scale 0 freezes the needle";
}

}  // namespace
}  // namespace FaradaysLaw
