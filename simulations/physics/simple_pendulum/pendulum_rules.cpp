/*
 * Plain number-to-number rules: angles become shares of energy, slider positions become drag, and
 * a mass becomes a drawn size. Only AmplitudeTracker keeps state between calls, so it needs each
 * frame's angle in order, and an amplitude such as it returns is what KineticShare takes as its
 * first argument.
 */
#include "simulations/physics/simple_pendulum/pendulum_rules.h"

#include <algorithm>
#include <cmath>

namespace Pendulum_Physics {

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
constexpr float kRest = 180;
constexpr float kMostPull = 90;  // degrees from hanging

constexpr float kCustomStart = -25;  // the slider's strongest

constexpr float kHeldAngularDrag = 100;  // freezes the swing
constexpr float kMostChosenAngularDrag = 100, kLeastChosenAngularDrag = 1;
constexpr float kDampingThreshold = 0.15f;

constexpr float kLightest = 0.1f, kHeaviest = 1.5f;                          // kg
constexpr float kLightBob = 0.11f, kHeavyBob = 0.15f, kSmallestBob = 0.07f;  // metres across
constexpr float kMostOfLength = 0.6f;
constexpr float kTallBars[2] = {0.4f, 1}, kShortBars[2] = {0.05f, 0.4f};
constexpr float kOtherTall = 0.5f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

float AngleFromDown(float rotationZ) {
  float d = std::fmod(rotationZ - kRest, 360.0f);
  // fmod keeps the sign of its first argument, so a rotation of -150 gives -330 here and needs the
  // extra turn to become 30.
  if (d < 0) d += 360;
  return d > 180 ? 360 - d : d;
}

float PotentialShare(float angleDegrees) { return Clamp01(1 - std::cos(angleDegrees * kRadiansPerDegree)); }

float KineticShare(float recentMaxDegrees, float angleDegrees) {
  // Not clamped: the result is negative when the angle exceeds the given maximum, and 0 when both
  // are 90° or more.
  return PotentialShare(recentMaxDegrees) - PotentialShare(angleDegrees);
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

float AmplitudeTracker::Update(float angle) {
  float last = lastAngle;
  // Only the first falling frame after a rise resets the maximum, which then restarts from that
  // frame's angle: 26, 26.1, 26 returns 26, not 26.1. An unchanged angle alters nothing.
  if (last > angle && cycleCompleted) {
    cycleCompleted = false;
    maxAngle = 0;
  }
  maxAngle = std::max(maxAngle, angle);
  lastAngle = angle;
  if (last < angle) cycleCompleted = true;
  return maxAngle;
}

float RotationToward(float dx, float dy) {
  // Swapped arguments measure from straight up, anticlockwise: (1, -1) gives -135, then 225.
  float z = std::atan2(-dx, dy) / kRadiansPerDegree;
  return z < 0 ? z + 360 : z;
}

int PulledRotation(float start, float turn) {
  float d = std::remainder(turn, 360.0f);  // the short way round, -180 to 180
  // Both limits are whole degrees, so the rounding below cannot step past them.
  float z = std::clamp(start + d, kRest - kMostPull, kRest + kMostPull);
  return static_cast<int>(std::nearbyint(z));
}

int PresetOfGravity(float gravity) { return explore::gravity_list::EntryOf(gravity); }

float GravityPreset(int index) { return explore::gravity_list::Preset(index, kCustomStart); }

float NormalizeDrag(float drag, float minDrag, float maxDrag) {
  if (maxDrag == minDrag) return 0;
  return Clamp01((drag - minDrag) / (maxDrag - minDrag));
}

float DenormalizeDrag(float position, float minDrag, float maxDrag) {
  return minDrag + Clamp01(position) * (maxDrag - minDrag);
}

float ChosenAngularDrag(float sliderValue) {
  // Runs backwards: 0 gives 100, 0.5 gives 50.5 and 1 gives 1.
  return kMostChosenAngularDrag + Clamp01(sliderValue) * (kLeastChosenAngularDrag - kMostChosenAngularDrag);
}

float AngularDrag(float linearDrag, float sliderValue, float chosen) {
  if (linearDrag == 0) return 0;
  // A slider at exactly the threshold meets neither comparison and falls through to 0.
  if (sliderValue < kDampingThreshold) return kHeldAngularDrag;
  if (sliderValue > kDampingThreshold) return chosen;
  return 0;
}

float BobDiameter(float massKg, float lengthMetres) {
  float share = (std::clamp(massKg, kLightest, kHeaviest) - kLightest) / (kHeaviest - kLightest);
  float d = kLightBob + (kHeavyBob - kLightBob) * share;
  // The floor is applied last and so beats the length limit: at 0.1 m the limit is 0.06, yet 0.07
  // is returned.
  return std::max(std::min(d, kMostOfLength * lengthMetres), kSmallestBob);
}

float BarHeight(float value, float otherControl) {
  const float* range = otherControl > kOtherTall ? kTallBars : kShortBars;
  return range[0] + (range[1] - range[0]) * Clamp01(value);
}

float MarkerWait(int band, float z, bool secondPendulum) {
  switch (band) {
    case 0:
      // Bounds are exclusive and bands 0 and 1 overlap, so 180 has a wait in both, while exactly
      // 210 or 240 has none in any band.
      return z > 170 && z < 210 ? 150 : -1;
    case 1:
      return (secondPendulum ? z > 0 : z > 150) && z < 210 ? 120 : -1;
    case 2:
      return z > 210 && z < 240 ? 8 : -1;
    case 3:
      return z > 240 ? 5 : -1;
  }
  return -1;
}

}  // namespace Pendulum_Physics
