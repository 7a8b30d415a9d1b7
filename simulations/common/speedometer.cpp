#include "simulations/common/speedometer.h"

#include <algorithm>
#include <cmath>

namespace explore::speedometer {

float NeedleAngle(float speedSquared, float fullSpeed) {
  return kRest - kSweep * std::min(speedSquared / (fullSpeed * fullSpeed), 1.0f);
}

float DialSpeed(float angle, float fullSpeed) {
  float fraction = (kRest - angle) / kSweep;
  return std::sqrt(std::max(fraction, 0.0f)) * fullSpeed;
}

}  // namespace explore::speedometer
