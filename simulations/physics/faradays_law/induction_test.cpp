#include "simulations/physics/faradays_law/induction.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(InducedPoleLines(0, 8), 0);
  EXPECT_EQ(InducedPoleLines(1.5f, 8), 6);
  EXPECT_EQ(InducedPoleLines(3, 4), 4);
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
