/*
 * Stateless arithmetic on volts and ohms, where ohms is a divisor and so must not be zero.
 */
#include "simulations/physics/direct_current_circuit/direct_current.h"

#include <cmath>

namespace DirectCurrent {

float Drive(float volts, float ohms) { return volts / kFullVoltage / (ohms / 10) / 10; }

float GlowAlpha(float drive) { return std::fabs(drive); }

// Zero volts keeps the picture unmirrored.
Vec3 CellScale(float volts) { return volts < 0 ? Vec3{-1, 1, 1} : Vec3{1, 1, 1}; }

Levels TraceLevels(float peak, float volts, float ohms) {
  float v = peak * volts / kFullVoltage;
  return {v, v / ohms};
}

}  // namespace DirectCurrent
