#include "simulations/physics/faradays_law/induction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace FaradaysLaw {

MagnetState StepMagnet(MagnetState s, float dt, float speedFactor, float min, float max) {
  float v = (s.dir == Direction::right ? kMagnetSpeed : -kMagnetSpeed) * speedFactor;
  s.x = std::clamp(s.x + dt * v, min, max);
  if (s.x == min) s.dir = Direction::right;
  if (s.x == max) s.dir = Direction::left;
  return s;
}

float FieldIntensity(float poleStrength, float distance) { return poleStrength / distance * kFieldScale; }

float NormalisedCharge(float intensity, float minFlux, float totalFluxChange) {
  float c = (std::fabs(intensity) - minFlux) / totalFluxChange * kNormalisedRange;
  return c < 1 ? 0 : c;
}

int MaxLinesForSpeed(float v) {
  if (v < 6) return 2;
  if (v < 11) return 4;
  if (v < 16) return 6;
  if (v < 21) return 8;
  return 0;
}

int InducedPoleLines(float charge, int maxLines) {
  int lines = 2 * explore::TruncateToInt((charge - 0.75f) * 4);
  return std::clamp(lines, 0, maxLines);
}

float ApproachCurrent(float current, float target, float dt) {
  return current + (target - current) * std::clamp(kResponse * dt, 0.0f, 1.0f);
}

}  // namespace FaradaysLaw
