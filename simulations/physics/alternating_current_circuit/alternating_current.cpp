/*
 * Stateless arithmetic that turns slider values into graph units, and the cycle's phase into a
 * signed drive for the moving parts.
 */
#include "simulations/physics/alternating_current_circuit/alternating_current.h"

#include <cmath>

namespace AlternatingCurrent {

namespace {
constexpr float kBaseFrequency = 50;
constexpr float kBaseQuarterWaves = 12;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

float QuarterWaves(float frequency) {
  // Equals 12 × frequency / 50, so 75 Hz gives 12 + 0.5 × 12 = 18.
  return kBaseQuarterWaves + (frequency - kBaseFrequency) / kBaseFrequency * kBaseQuarterWaves;
}

float VoltageAmplitude(float peakVolts, float graphHeight) {
  return peakVolts / kFullScaleVolts * (graphHeight * 0.5f);
}

float Drive(float phase, float currentAmplitude) { return std::sin(phase * kTwoPi) * kMarkerScale * currentAmplitude; }

float ArrowScale(float drive) { return drive / kGlowScale; }

}  // namespace AlternatingCurrent
