/*
 * Holds the arithmetic of circular motion as functions without state: one step of the spin, the
 * vector lengths, the arrow scales that keep them on the stage, and the numbers and arc shown to
 * the pupil.
 */
#include "simulations/physics/circular_motion/circular_motion.h"

#include <cmath>
#include <cstdio>

#include "engine/core/format.h"
#include "simulations/common/arrow_factor.h"
#include "simulations/common/stepped_motion.h"

namespace CircularMotion {

Spin Advance(Spin spin, float alpha, float dt, int direction) {
  float s = direction >= 0 ? 1.0f : -1.0f;
  spin.angle += s * dt * explore::kDegreesPerRadian * spin.omega;
  spin.omega += s * alpha * dt;
  return spin;
}

// Signs are dropped here, so callers must keep direction apart. The values follow the field order
// of VectorSizes: ω = −2, α = 0.5, r = 3 gives 6, 2, 1.5, 0.5, 12.
VectorSizes Sizes(float omega, float alpha, float radius) {
  float w = std::fabs(omega), a = std::fabs(alpha);
  return {w * radius, w, a * radius, a, omega * omega * radius};
}

// Arrow and circle both grow with r, so r cancels and is not a parameter. With unit 0.9, ω = 2 and
// radiusUnit 1.85, 3.6 is over the limit of 1.665, and two halvings bring it to 0.9.
float AccelerationUnit(float unit, float omega, float radiusUnit) {
  return unit * explore::HalvingFactor(omega * omega * unit, kCentreReach * radiusUnit);
}

float FitUnit(float unit, float largest, float room) { return unit * explore::HalvingFactor(largest * unit, room); }

std::string ScaleNote(std::string_view arrows, float factor) {
  if (factor >= 1) return "";
  // Every step in one form, "1/2" as "1/16": the font has no single glyph for a sixteenth.
  return std::string(arrows) + " × 1/" + std::to_string(std::lround(1 / factor));
}

float TruncateTenths(float value) {
  constexpr float kTolerance = 1e-4f;
  float tenths = value * 10;
  // The tolerance is in tenths: 6.99999 counts as 7, while −23.7 is cut to −23.
  tenths = value >= 0 ? std::floor(tenths + kTolerance) : std::ceil(tenths - kTolerance);
  return tenths / 10 + 0.0f;  // + 0 turns -0 into 0
}

std::string General(float value) {
  if (value == 0) value = 0;  // no "-0"
  return explore::WithMinusSign(explore::FormatGeneral(value));
}

// fmod keeps the sign, so −90 becomes 270.
float SweptAngle(float bodyAngle) {
  float a = std::fmod(bodyAngle, 360.0f);
  if (a < 0) a += 360;
  if (a < 0.1f || a > 359.9f) return 0;
  return a;
}

// For ω < 0 a swept angle of 270 fills 0.25, the quarter turned clockwise.
float ArcFill(float sweptAngle, float omega) {
  if (omega > 0) return sweptAngle / 360;
  if (omega < 0) return 1 - sweptAngle / 360;
  return 0;
}

}  // namespace CircularMotion
