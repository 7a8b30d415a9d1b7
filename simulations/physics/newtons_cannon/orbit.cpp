#include "simulations/physics/newtons_cannon/orbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace NEWTONS_CANNON {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kCannonTop = 1;  // the cannon and its mountain reach this far above the path's origin
constexpr float kViewMargin = 1;
constexpr float kSecondsPerPeriod = 2.5f;  // the circular orbit takes this long on the screen
constexpr float kShortestFlight = 1;       // seconds
constexpr float kLongestFlight = 4;        // seconds

// (v / kCircularSpeed)²: 1 for the circle, 2 for the escape speed.
float SpeedRatioSquared(float v) { return (v / kCircularSpeed) * (v / kCircularSpeed); }

// The conic of a sideways launch at distance r0, the angle θ measured round the centre from the launch:
// r = r0·q / (1 + (q − 1)·cos θ). Its denominator reaches zero on an escaping path's asymptote.
float Radius(float q, float r0, float theta) { return r0 * q / (1 + (q - 1) * std::cos(theta)); }
}  // namespace

float LaunchSpeed(float s) { return kSpeedAt3 + (s - 3) * kSpeedPerUnit; }

float ShownLaunchSpeed(float s) {
  constexpr float kShownStep = 100;  // m/s: the label's tenth of a km/s
  return std::round(LaunchSpeed(s) / kShownStep) * kShownStep;
}

std::string SpeedText(float s) { return explore::FormatReading(ShownLaunchSpeed(s) / 1000, 1, "km/s"); }

const char* EndingText(Ending ending) {
  switch (ending) {
    case Ending::Impact:
      return "It fell back to the ground";
    case Ending::Orbit:
      return "It went into orbit";
    case Ending::Escape:
      return "It escaped the planet";
  }
  return "";
}

float OppositeRadius(float v, float r0) {
  float q = SpeedRatioSquared(v);
  return q >= 2 ? INFINITY : r0 * q / (2 - q);
}

Path DrawPath(float v, int segments, explore::Vec3 origin) {
  Path path;
  float r0 = origin.y;
  float q = SpeedRatioSquared(v);
  float ground = std::sqrt(kPlanetRadiusSquared);
  float step = 2 * kPi / static_cast<float>(std::max(segments, 1));
  // The angle where the path meets the ground, if it does, and where it stops.
  float end = 2 * kPi;
  path.ending = Ending::Orbit;
  float hit = (r0 * q / ground - 1) / (q - 1);  // cos θ at the ground
  if (q < 1 && hit >= -1 && hit <= 1) {
    end = std::acos(hit);
    path.ending = Ending::Impact;
  } else if (q >= 2) {
    path.ending = Ending::Escape;
    float reach = (r0 * q / kEscapeReach - 1) / (q - 1);  // cos θ where the path is kEscapeReach out
    end = std::acos(std::clamp(reach, -1.0f, 1.0f));
  }
  // The sweep runs at r²·dθ/dt = r0·v (the angular momentum kept): in periods of the circle, whose own is 2π·r0²
  // over its speed, dt = r²·dθ / (2π·r0²·√q).
  auto at = [&](float theta) {
    float r = Radius(q, r0, theta);
    return explore::Vec3{r * std::sin(theta), r * std::cos(theta), 0} - origin;
  };
  float time = 0;
  float theta = 0;
  path.points.push_back(at(0));
  path.times.push_back(0);
  // Each angle is a whole number of steps, not a running sum, so a fine step gathers no float noise at the end.
  for (int i = 1; theta < end; ++i) {
    float next = std::min(static_cast<float>(i) * step, end);
    if (end - next < step * 1e-3f) next = end;
    float mid = Radius(q, r0, (theta + next) / 2);
    time += mid * mid * (next - theta) / (2 * kPi * r0 * r0 * std::sqrt(q));
    theta = next;
    path.points.push_back(at(theta));
    path.times.push_back(time);
  }
  if (path.ending == Ending::Orbit) path.points.back() = path.points.front();  // closed, without float noise
  return path;
}

explore::Vec3 PositionAt(const Path& path, float t) {
  if (path.points.empty()) return {};
  auto later = std::upper_bound(path.times.begin(), path.times.end(), t);
  if (later == path.times.begin()) return path.points.front();
  if (later == path.times.end()) return path.points.back();
  size_t i = static_cast<size_t>(later - path.times.begin());
  float span = path.times[i] - path.times[i - 1];
  float f = span > 0 ? (t - path.times[i - 1]) / span : 1;
  return path.points[i - 1] + (path.points[i] - path.points[i - 1]) * f;
}

float FlightSeconds(float periods) { return std::clamp(periods * kSecondsPerPeriod, kShortestFlight, kLongestFlight); }

View FitView(const std::vector<explore::Vec3>& points, explore::Vec3 origin, explore::Vec2 least) {
  float radius = std::sqrt(kPlanetRadiusSquared);
  float low = -radius, high = std::max(radius, origin.y + kCannonTop), wide = radius;
  for (const explore::Vec3& p : points) {
    low = std::min(low, origin.y + p.y);
    high = std::max(high, origin.y + p.y);
    wide = std::max(wide, std::fabs(origin.x + p.x));
  }
  // The margins stay the same on the screen at any zoom: the cannon's label needs room above it in a wide view too.
  auto fits = [&](float margin) {
    return low - margin >= -least.y / 2 && high + margin <= least.y / 2 && wide + margin <= least.x / 2;
  };
  if (fits(kViewMargin)) return {0, least};
  float grow = std::max({1.0f, (high - low) / (least.y - 2 * kViewMargin), 2 * wide / (least.x - 2 * kViewMargin)});
  if (grow <= kFarthestView) return {(high + low) / 2, least * grow};
  // Too far out to hold: the widest view, its top at the cannon's, so the planet and the launch stay in sight.
  explore::Vec2 stage = least * kFarthestView;
  return {high + kViewMargin * kFarthestView - stage.y / 2, stage};
}

void KeepInView(Path& path, explore::Vec3 origin, explore::Vec2 least) {
  View view = FitView(path.points, origin, least);
  if (view.stage.y < least.y * kFarthestView) return;
  explore::Vec2 half = view.stage * 0.5f - explore::Vec2{kViewMargin, kViewMargin} * kFarthestView;
  for (size_t i = 0; i < path.points.size(); ++i) {
    explore::Vec3 w = path.points[i] + origin;
    if (std::fabs(w.x) > half.x || std::fabs(w.y - view.centreY) > half.y) {
      path.points.resize(i);
      path.times.resize(i);
      return;
    }
  }
}

}  // namespace NEWTONS_CANNON
