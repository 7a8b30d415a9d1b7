/*
 * Turns forces, speeds and slider positions into the cart's friction and its readings. No function
 * keeps state, so each result depends on the arguments alone. Friction and HeldByFriction use the
 * same limit and rest threshold, and have to change together.
 */
#include "simulations/physics/push_loaded_box/push.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "simulations/common/speedometer.h"

namespace Acceleration {

float Friction(float force, float normal, float mu, float v) {
  float limit = normal * mu;
  // Once the load moves, the push plays no part: normal 750 and mu 0.2 give 112.5 whatever the
  // force.
  if (std::fabs(v) > kAtRest) return v > 0 ? kKinetic * limit : -kKinetic * limit;
  if (std::fabs(force) > limit) return force > 0 ? limit : -limit;
  return force;
}

bool HeldByFriction(float force, float normal, float mu, float v) {
  float limit = normal * mu;
  // A zero limit never holds, so on ice a slow cart keeps its speed even without a push.
  return std::fabs(v) <= kAtRest && limit > 0 && std::fabs(force) <= limit;
}

float BarWidth(float newtons, float fullForce) { return std::fabs(newtons) * kBarPerFull / fullForce; }

float ShownAcceleration(float v, float lastV, float step) {
  float a = (v - lastV) / step;
  return std::nearbyint(100 * a) / 100;
}

float AccelerationBar(float acceleration) { return std::clamp(acceleration / kAccelerationTrackEnd, -1.0f, 1.0f); }

float NeedleAngle(float speed) { return explore::speedometer::NeedleAngle(speed, kFullSpeed); }

SliderRange IcyRoadRange(float v) {
  if (v > kPushLimit) return {-1, 0};
  if (v < -kPushLimit) return {0, 1};
  return {-1, 1};
}

float PushForce(float slider, float maxForce) { return std::nearbyint(slider * maxForce); }

std::string ForceLabel(const std::string& caption, float newtons) {
  std::string shown = explore::FormatReading(std::fabs(newtons), 1);
  // "300.0" becomes "300", while "112.5" keeps its tenth.
  if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, ".0") == 0) shown.resize(shown.size() - 2);
  return caption + "\n" + shown + " N";
}

std::string ForceReadout(float newtons) { return explore::WithMinusSign(explore::FormatReading(newtons, 0, "N")); }

}  // namespace Acceleration
