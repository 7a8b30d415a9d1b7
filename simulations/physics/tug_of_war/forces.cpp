/*
 * Steps a force bar's length towards its target and words a force in whole newtons.
 */
#include "simulations/physics/tug_of_war/forces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace Basics {

float StepBar(float current, float target, float maxStep) {
  // Landing exactly stops the bar from swinging to and fro about its target.
  if (std::fabs(target - current) < maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

std::string ForceText(float newtons) { return explore::FormatReading(newtons, 0, "N"); }

}  // namespace Basics
