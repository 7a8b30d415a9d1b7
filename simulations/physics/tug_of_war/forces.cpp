#include "simulations/physics/tug_of_war/forces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace Basics {

float StepBar(float current, float target, float maxStep) {
  if (std::fabs(target - current) < maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

float NeedleAngle(float speedSquared) {
  return kNeedleRest - kNeedleSweep * std::min(speedSquared / kFullScaleSpeedSquared, 1.0f);
}

float DialSpeed(float angle) {
  float fraction = (kNeedleRest - angle) / kNeedleSweep;
  return std::sqrt(std::max(fraction, 0.0f) * kFullScaleSpeedSquared);
}

std::string ForceText(float newtons) { return explore::FormatGeneral(newtons) + "N"; }

}  // namespace Basics
