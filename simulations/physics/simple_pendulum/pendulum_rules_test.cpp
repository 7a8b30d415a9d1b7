#include "simulations/physics/simple_pendulum/pendulum_rules.h"

#include <gtest/gtest.h>

namespace Pendulum_Physics {
namespace {

// The bob rises L(1 − cos θ): at 60° it is half as high as at 90°, at 45° only 0.29 of it, not a half.
TEST(PendulumEnergy, ThePotentialShareFollowsTheBobsHeight) {
  struct Case {
    float angle, share;
  } cases[] = {{0, 0}, {45, 0.2929f}, {60, 0.5f}, {90, 1}, {120, 1}, {180, 1}};
  for (const Case& c : cases) EXPECT_NEAR(PotentialShare(c.angle), c.share, 1e-4f) << c.angle << "°";
  // Released from 60°: at 30° the bob has fallen 0.5 − 0.134 = 0.366 of the way; that much is now kinetic.
  EXPECT_NEAR(KineticShare(60, 30), 0.366f, 1e-3f);
  EXPECT_NEAR(KineticShare(60, 0), 0.5f, 1e-4f);
}

TEST(PendulumEnergy, TheAngleIsMeasuredFromStraightDownEitherSide) {
  struct Case {
    float rotation, angle;
  } cases[] = {{180, 0}, {210, 30}, {150, 30}, {270, 90}, {90, 90}, {0, 180}, {-150, 30}, {540, 0}};
  for (const Case& c : cases) EXPECT_NEAR(AngleFromDown(c.rotation), c.angle, 1e-4f) << c.rotation;
}

// The amplitude is the angle at the latest turning point, and starts again on the first falling frame after a rise.
TEST(PendulumEnergy, TheAmplitudeIsTheLatestTurningPoint) {
  AmplitudeTracker t;
  float amplitude = 0;
  for (float a : {30.0f, 29.9f, 0.0f, 15.0f, 27.9f, 28.0f, 27.9f}) amplitude = t.Update(a);
  EXPECT_EQ(amplitude, 27.9f) << "a half swing on the other side, a little lower";
  for (float a : {10.0f, 0.0f, 12.0f, 26.0f, 26.1f, 26.0f, 20.0f}) amplitude = t.Update(a);
  EXPECT_EQ(amplitude, 26.0f) << "the first falling frame after the turning point";
}

TEST(PendulumControls, GravityPresetsDragAndDamping) {
  EXPECT_EQ(GravityPreset(0), -9.8f);
  EXPECT_EQ(GravityPreset(1), -1.625f);
  EXPECT_EQ(GravityPreset(2), -25);     // "Custom" starts at the slider's strongest
  EXPECT_EQ(GravityPreset(3), -24.8f);  // Jupiter's surface gravity, 24.79 m/s²
  // A slid gravity names its preset only where it is that preset's.
  EXPECT_EQ(PresetOfGravity(-9.8f), 0);
  EXPECT_EQ(PresetOfGravity(-1.625f), 1);
  EXPECT_EQ(PresetOfGravity(-24.8f), 3);
  EXPECT_EQ(PresetOfGravity(-25), 2);
  EXPECT_EQ(PresetOfGravity(-5), 2);
  EXPECT_EQ(GravityPreset(4), 0);
  EXPECT_EQ(GravityPreset(-1), 0);

  EXPECT_NEAR(DenormalizeDrag(0.5f, 0, 0.3f), 0.15f, 1e-6f);
  EXPECT_EQ(DenormalizeDrag(2, 0, 0.3f), 0.3f);
  EXPECT_NEAR(NormalizeDrag(0.15f, 0, 0.3f), 0.5f, 1e-6f);
  EXPECT_EQ(NormalizeDrag(1000, 0, 0.3f), 1);
  EXPECT_EQ(NormalizeDrag(0.1f, 0.2f, 0.2f), 0);

  EXPECT_EQ(ChosenAngularDrag(0), 100);
  EXPECT_EQ(ChosenAngularDrag(1), 1);
  EXPECT_EQ(AngularDrag(0, 0.5f, 50), 0) << "no air drag, no damping";
  EXPECT_EQ(AngularDrag(0.1f, 0.1f, 50), 100);
  EXPECT_EQ(AngularDrag(0.1f, 0.15f, 50), 0);
  EXPECT_EQ(AngularDrag(0.1f, 0.5f, 50), 50);
}

// The bob follows the finger: the pendulum turns as far as the finger turns about the pivot.
TEST(PendulumControls, ThePullFollowsTheFingersAngleAboutThePivot) {
  EXPECT_NEAR(RotationToward(0, -1), 180, 1e-4f) << "straight down: hanging";
  EXPECT_NEAR(RotationToward(1, -1), 225, 1e-4f) << "down and to the right: 45° that side";
  EXPECT_NEAR(RotationToward(-1, -1.7320508f), 150, 1e-3f) << "30° to the left";
  EXPECT_NEAR(RotationToward(1, 0), 270, 1e-4f);
  EXPECT_EQ(PulledRotation(180, 30), 210);
  EXPECT_EQ(PulledRotation(180, -6.6f), 173);
  EXPECT_EQ(PulledRotation(190, -355), 195) << "the short way round";
  EXPECT_EQ(PulledRotation(180, 120), 270) << "no further than level with the pivot";
  EXPECT_EQ(PulledRotation(200, -150), 90);
}

TEST(PendulumControls, TheBobIsSmallAgainstItsStringAndTheBarsScale) {
  EXPECT_NEAR(BobDiameter(0.1f, 1), 0.11f, 1e-6f);
  EXPECT_NEAR(BobDiameter(1.5f, 1), 0.15f, 1e-6f) << "heavier, larger";
  EXPECT_NEAR(BobDiameter(0, 1), 0.11f, 1e-6f) << "no lighter than 0.1 kg";
  EXPECT_NEAR(BobDiameter(1.5f, 0.2f), 0.12f, 1e-6f) << "no more than 0.6 of a short string";
  EXPECT_NEAR(BobDiameter(1.5f, 0.1f), 0.07f, 1e-6f) << "and still there to see";
  EXPECT_NEAR(BarHeight(1, 0.6f), 1, 1e-6f);
  EXPECT_NEAR(BarHeight(0.5f, 0.6f), 0.7f, 1e-6f);
  EXPECT_NEAR(BarHeight(0.5f, 0.5f), 0.225f, 1e-6f);
}

TEST(PendulumMarkers, EachBandHasItsWait) {
  EXPECT_EQ(MarkerWait(0, 180, false), 150);
  EXPECT_EQ(MarkerWait(1, 180, false), 120);
  EXPECT_LT(MarkerWait(1, 100, false), 0);
  EXPECT_EQ(MarkerWait(1, 100, true), 120) << "the second marker's band 2 reaches down to 0";
  EXPECT_EQ(MarkerWait(2, 220, false), 8);
  EXPECT_EQ(MarkerWait(3, 250, true), 5);
  EXPECT_LT(MarkerWait(3, 240, true), 0);
}

}  // namespace
}  // namespace Pendulum_Physics
