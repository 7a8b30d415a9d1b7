/*
 * Turns distance and pole strength into flux, current and display values with functions that hold
 * no state, so the caller keeps the magnet's state and the last flux and current. FieldIntensity
 * feeds CoilFlux, whose change per second goes through InducedCurrent and then ApproachCurrent.
 */
#include "simulations/physics/faradays_law/induction.h"

#include <algorithm>
#include <cmath>

namespace FaradaysLaw {

MagnetState StepMagnet(MagnetState s, float dt, float speedFactor, float min, float max) {
  constexpr float kOver = 1e-3f;  // a rest this close to its end is over (frame times add up inexactly)
  if (s.rest > 0) {
    // A resting frame moves nothing, and time left over from the pause is dropped: 0.5 s at 0.1 s
    // a frame takes five frames.
    s.rest = s.rest - dt > kOver ? s.rest - dt : 0;
    return s;
  }
  float v = (s.dir == Direction::right ? kMagnetSpeed : -kMagnetSpeed) * speedFactor;
  float from = s.x;
  s.x = std::clamp(s.x + dt * v, min, max);
  bool arrived = s.x != from;
  if (s.x == min) s.dir = Direction::right;
  if (s.x == max) s.dir = Direction::left;
  // Without `arrived`, a magnet at speed 0 on a limit would begin a new rest whenever one ran out.
  if (arrived && (s.x == min || s.x == max)) s.rest = kTurnPause;
  return s;
}

float FieldIntensity(float poleStrength, float distance) { return poleStrength / distance * kFieldScale; }

float NormalisedCharge(float intensity, float minFlux, float totalFluxChange) {
  float c = (std::fabs(intensity) - minFlux) / totalFluxChange * kNormalisedRange;
  return c < 1 ? 0 : c;
}

float CoilFlux(float intensity, float totalFluxChange) {
  return std::fabs(intensity) / totalFluxChange * kNormalisedRange;
}

float InducedCurrent(float fluxRate) { return kEmfScale * fluxRate; }

int MaxLinesForSpeed(float v) {
  if (v < 6) return 2;
  if (v < 11) return 4;
  if (v < 16) return 6;
  if (v < 21) return 8;
  return 0;
}

float InducedPoleStrength(float current) { return kPolePerCurrent * current; }

int InducedPoleLines(float current, int maxLines) {
  float size = std::fabs(current);
  // Negated so that NaN also returns 0 here, before a cast to int that is undefined for it.
  if (!(size >= kQuietCurrent)) return 0;
  int pairs = static_cast<int>(std::ceil(size / kCurrentPerLinePair));
  // An odd limit is rounded down to keep pairs whole: current 2 asks for 34 lines, and a limit of
  // 5 gives 4.
  return std::clamp(2 * pairs, 0, maxLines - maxLines % 2);
}

float InducedLineShare(float current) {
  float size = std::fabs(current);
  if (!(size >= kQuietCurrent)) return 0;
  return std::clamp(size / kFullLineCurrent, kFaintestLine, 1.0f);
}

float NeedleDegrees(float current, int dir) {
  return std::clamp(current * kFullSwingDegrees * static_cast<float>(dir), -kScaleEndDegrees, kScaleEndDegrees);
}

float MarkerAlpha(float current) {
  float size = std::fabs(current);
  if (size < kQuietCurrent) return 0;
  return std::clamp(size, kFaintestMarker, 1.0f);
}

float ApproachCurrent(float current, float target, float dt) {
  // Capping the share at 1 stops a frame longer than 0.1 s from overshooting the target.
  return current + (target - current) * std::clamp(kResponse * dt, 0.0f, 1.0f);
}

}  // namespace FaradaysLaw
