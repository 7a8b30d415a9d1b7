#include "simulations/physics/newtons_cannon/orbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace NEWTONS_CANNON {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kCannonTop = 1;  // the cannon and its mountain reach this far above the path's origin
constexpr float kViewMargin = 1;
}  // namespace

float LaunchSpeed(float s) { return kSpeedAt3 + (s - 3) * kSpeedPerUnit; }

std::string SpeedText(float s) { return explore::FormatReading(LaunchSpeed(s) / 1000, 1, "km/s"); }

float SnapToOrbit(float b) {
  if (b > 7.6f && b < 7.8f) return 7.6f;
  if (b > 7.8f && b < 8) return 8;
  return b;
}

float HorizontalSemiAxis(float b, float h) { return b <= h ? b : h + (b - h) / 1.5f; }

Path DrawPath(float a, float b, int segments, explore::Vec3 origin) {
  Path path;
  int n = std::max(segments, 1);
  std::vector<explore::Vec3> points(static_cast<size_t>(n) + 1);
  float step = 360.0f / static_cast<float>(n);
  for (int k = 0; k <= n; ++k) {
    float theta = (90 + step * static_cast<float>(k)) * kPi / 180;
    points[static_cast<size_t>(n - k)] = {std::cos(theta) * a, std::sin(theta) * b - b, 0};
  }
  for (size_t i = 0; i < points.size(); ++i) {
    explore::Vec3 w = points[i] + origin;
    if (w.x * w.x + w.y * w.y + w.z * w.z < kPlanetRadiusSquared) {
      points.resize(i);
      path.points = std::move(points);
      path.ending = Ending::Impact;
      return path;
    }
  }
  if (b >= kEscape) {
    points.resize(points.size() / 3);
    path.ending = Ending::Escape;
  }
  path.points = std::move(points);
  return path;
}

View FitView(const std::vector<explore::Vec3>& points, explore::Vec3 origin, explore::Vec2 least) {
  float radius = std::sqrt(kPlanetRadiusSquared);
  float low = -radius, high = std::max(radius, origin.y + kCannonTop), wide = radius;
  for (const explore::Vec3& p : points) {
    low = std::min(low, origin.y + p.y);
    high = std::max(high, origin.y + p.y);
    wide = std::max(wide, std::fabs(origin.x + p.x));
  }
  low -= kViewMargin;
  high += kViewMargin;
  wide += kViewMargin;
  if (low >= -least.y / 2 && high <= least.y / 2 && wide <= least.x / 2) return {0, least};
  float grow = std::max({1.0f, (high - low) / least.y, 2 * wide / least.x});
  return {(high + low) / 2, least * grow};
}

float Pace(float paceAtCentre, float r) { return std::max(paceAtCentre * (1 - r / kFarRadius), kMinPace); }

}  // namespace NEWTONS_CANNON
