/*
 * Converts between speed and needle angle by one linear rule, clamped at the dial's ends.
 */
#include "simulations/common/speedometer.h"

#include <algorithm>
#include <cmath>

namespace explore::speedometer {

float NeedleAngle(float speed, float fullSpeed) {
  return kRest - kSweep * std::min(std::fabs(speed) / fullSpeed, 1.0f);
}

float DialSpeed(float angle, float fullSpeed) {
  // An angle of 269 gives (359 - 269) / 180 = 0.5, half the full speed.
  float fraction = (kRest - angle) / kSweep;
  return std::clamp(fraction, 0.0f, 1.0f) * fullSpeed;
}

}  // namespace explore::speedometer
