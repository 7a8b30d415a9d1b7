/*
 * Works out beam directions, light shares, medium lookups and drag limits as functions that keep
 * no state between calls. Directions point the way the light travels and should have unit length.
 * The model tests for total reflection with RefractionSineSquared before it asks for a refracted
 * direction.
 */
#include "simulations/physics/total_internal_reflection/optics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace TotalInternalReflection {

using explore::Vec2;
using explore::Vec3;

namespace {
constexpr float kLowestIndex = 1.0f, kIndexSpan = 0.6f;  // the backgrounds run from index 1.0 to 1.6
constexpr float kLeastTurn = 90, kMostTurn = 180;        // degrees: straight down, and grazing
constexpr float kHalfHundredth = 0.005f;
}  // namespace

Vec3 ReflectedDirection(Vec3 d) {
  float c = Dot(d, kNormal);
  // Flips the part along the normal: with the normal straight up, (0.6, -0.8) becomes (0.6, 0.8).
  return d - kNormal * (2 * c);
}

float IncidenceAngle(Vec3 d) {
  Vec3 down = -kNormal;
  float lengths = d.Length() * down.Length();
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos has no value.
  return std::acos(std::clamp(Dot(d, down) / lengths, -1.0f, 1.0f)) * explore::kRadToDeg;
}

float RefractionSineSquared(Vec3 d, float n1, float n2) {
  float eta = n1 / n2;
  float c = Dot(d, kNormal);
  return eta * eta * (1 - c * c);
}

Vec3 RefractedDirection(Vec3 d, float n1, float n2) {
  float k = RefractionSineSquared(d, n1, n2);
  // Written as a negation so that a k that is not a number also gives the zero vector.
  if (!(k <= 1)) return {};
  float eta = n1 / n2;
  float c = Dot(d, kNormal);
  return (d * eta + kNormal * (eta * -c - std::sqrt(1 - k))).Normalized();
}

float BeamOpacity(float share) { return std::pow(std::clamp(share, 0.0f, 1.0f), 1 / kScreenGamma); }

float ReflectedBrightness(float incidenceDegrees, float n1, float n2) {
  float theta = incidenceDegrees * explore::kDegToRad;
  float s = std::sin(theta) * n1 / n2;
  if (s > 1) return 1;
  float ci = std::cos(theta), ct = std::sqrt(1 - s * s);
  float rp = (n2 * ci - n1 * ct) / (n2 * ci + n1 * ct);
  float rs = (n1 * ci - n2 * ct) / (n1 * ci + n2 * ct);
  // The mean of the two polarisations. From 1.0 into 1.5 straight down, rp is 0.2 and rs -0.2,
  // giving 0.04 before the factor.
  return (rs * rs + rp * rp) / 2 * kBrightnessFactor;
}

float ToHundredths(float index) { return std::round(index * 100) / 100; }

std::string MediumName(float index) {
  static const char* const kNames[] = {"Air", "Water", "Glass", "Dense glass"};
  int entry = EntryOfIndex(index);
  return entry < kCustomEntry ? kNames[entry] : "";
}

int BackgroundFor(float index, int count) {
  if (count <= 0) return 0;
  // With 7 shades, index 1.33 gives 3.85 and so shade 4; 1.6 gives 7, which the clamp brings to 6.
  float j = std::nearbyint((index - kLowestIndex) * static_cast<float>(count) / kIndexSpan);
  return std::clamp(static_cast<int>(j), 0, count - 1);
}

float IndexOfEntry(int entry) {
  switch (entry) {
    case 0:
      return 1.0f;
    case 1:
      return 1.33f;
    case 2:
      return 1.5f;
    default:
      // Serves both dense glass and the custom entry.
      return 1.6f;
  }
}

int EntryOfIndex(float index) {
  if (index < kMostlyAir) return 0;  // air itself, 1.0003
  float hundredths = ToHundredths(index);
  for (int entry = 1; entry < kCustomEntry; ++entry)
    if (std::fabs(hundredths - IndexOfEntry(entry)) < kHalfHundredth) return entry;
  return kCustomEntry;
}

Turn TurnHolder(float angle, float dy, float degreesPerUnit, bool waveView, float waveLimit) {
  // Upward movement lowers the angle: 120 with dy 3 at 2 degrees per unit gives 114.
  float turned = std::clamp(angle - dy * degreesPerUnit, kLeastTurn, kMostTurn);
  if (waveView && turned > waveLimit) return {waveLimit, true};
  return {turned, false};
}

Vec2 SnapToIncidence(Vec2 p) {
  // The reach is a square, edges included, around the stage's origin.
  if (std::fabs(p.x) <= kSnapReach && std::fabs(p.y) <= kSnapReach) return {0, 0};
  return p;
}

std::array<Vec3, 4> SortVerticesClockwise(std::array<Vec3, 4> corners) {
  std::sort(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; });
  Vec3 a = corners[1] - corners[0], b = corners[2] - corners[0];
  // The leftmost corner stays first and the rightmost last; only the middle two swap, so that the
  // second to the third turns counterclockwise about the first.
  if (a.x * b.y - a.y * b.x < 0) std::swap(corners[1], corners[2]);
  return corners;
}

}  // namespace TotalInternalReflection
