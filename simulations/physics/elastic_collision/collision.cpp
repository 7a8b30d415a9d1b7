/*
 * Stateless arithmetic behind the lab's controls and collision. Each function's result depends on
 * its arguments alone, so the lab may call them in any order. Values pass through SnapVelocity or
 * UsedMass first, and the text functions then format them for the screen.
 */
#include "simulations/physics/elastic_collision/collision.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace ElasticCollision {

Velocities FinalVelocities(float m1, float m2, float u1, float u2) {
  float m = m1 + m2;
  // m1 = 1, m2 = 3, u1 = 2, u2 = 0 gives −2/4 × 2 = −1 and 2/4 × 2 = 1. The masses must not add up
  // to zero.
  return {(m1 - m2) / m * u1 + 2 * m2 / m * u2, 2 * m1 / m * u1 + (m2 - m1) / m * u2};
}

float Momentum(float m1, float v1, float m2, float v2) { return m1 * v1 + m2 * v2; }

float KineticEnergy(float m1, float v1, float m2, float v2) { return 0.5f * m1 * v1 * v1 + 0.5f * m2 * v2 * v2; }

float SnapVelocity(float v) { return explore::RoundHalfEven(v * 20) / 20; }

float UsedMass(float m) { return static_cast<float>(explore::RoundHalfEven(m, 2)); }

std::string MassText(float m) { return explore::FormatGeneral(UsedMass(m)); }

float BallScale(float m) { return 0.5f + (m - 1) / 9 * 0.6f; }

float SlowMotionScale(float s, float normal, float slowest) {
  return normal + explore::Clamp01(s) * (slowest - normal);
}

std::optional<float> ParseTyped(const std::string& text) {
  if (!text.empty() && text[0] == '-') {
    auto n = explore::ParseNumber(text.substr(1));
    if (!n) return std::nullopt;
    return -static_cast<float>(*n);
  }
  auto n = explore::ParseNumber(text);
  if (!n) return std::nullopt;
  return static_cast<float>(*n);
}

std::string VelocityText(float v) { return explore::WithMinusSign(explore::FormatReading(v, 2, "m/s")); }

std::string PaceText(float scale) { return explore::FormatReading(scale, 2) + "×"; }

LabelOffsets MassLabelOffsets(float x1, float x2, float span, float leftPost, float rightPost) {
  float gap = x2 - x1;
  float push = gap >= span ? 0 : (span - gap) / 2;
  float lo = leftPost + span / 2, hi = rightPost - span / 2;
  // With span 2.8, balls at ∓0.4 have a gap of 0.8 and a push of 1, so the labels go to ∓1.4. Each
  // limit leaves room for the other label; std::clamp needs the posts at least two spans apart.
  float one = std::clamp(x1 - push, lo, hi - span), two = std::clamp(x2 + push, lo + span, hi);
  return {one - x1, two - x2};
}

PostStop StopAtPosts(float x, float v, float radius, float leftPost, float rightPost) {
  // Testing the direction frees a ball that is leaving the post. A ball already at rest reports
  // stopped = false.
  if (x - radius <= leftPost && v < 0) return {leftPost + radius, 0, true};
  if (x + radius >= rightPost && v > 0) return {rightPost - radius, 0, true};
  return {x, v, false};
}

std::string PostNote(bool ball1, bool ball2) {
  if (ball1 && ball2) return "Both balls now rest on the posts";
  if (ball1) return "Ball 1 now rests on the post";
  if (ball2) return "Ball 2 now rests on the post";
  return "";
}

}  // namespace ElasticCollision
