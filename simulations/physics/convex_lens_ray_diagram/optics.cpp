#include "simulations/physics/convex_lens_ray_diagram/optics.h"

#include <algorithm>
#include <cmath>

namespace OpticGeometry {

using explore::Vec2;
using explore::Vec3;

namespace {

constexpr float kFloorAlpha = 0.1f;
constexpr float kFadeDiameters = 10;  // opacity falls by 1 over ten diameters from 2F
// The sliders' readings on the scale the stage is drawn to: F stands f units from the lens at 24 cm a unit, and
// the lens, 2.5 units across a unit of the diameter slider, is 60 cm across.
constexpr float kCmPerUnit = 24;
constexpr float kCmPerDiameter = 60;
// A reading is the whole part of its value; a value that float arithmetic leaves a hair under a whole number (80
// worked out as 79.99999) is that whole number.
constexpr float kReadingNoise = 1e-3f;
constexpr float kFanSpread = 120;  // degrees
// How far a virtual image's ray runs on from the lens, and where the principal rays end far beyond it.
constexpr float kFarRay = 1000;
constexpr float kFarParallel = 1000;
constexpr float kFarFocal = 1e8f;
constexpr float kFarCentral = 1000;

Vec3 AtDepth(Vec3 p) { return {p.x, p.y, kRayDepth}; }

std::string WholeCm(float cm) { return std::to_string(static_cast<int>(std::floor(cm + kReadingNoise))) + " cm"; }

}  // namespace

LensImage ImageOf(float u, float h, float f, Vec2 lens) {
  LensImage image;
  if (std::isnan(u) || std::isnan(f) || std::isnan(h)) return image;
  if (u > f) {
    image.kind = ImageKind::kReal;
    image.v = u * f / (u - f);
    // Held at the limit on the ray through the centre: the magnification is the held distance's.
    image.v = std::min(image.v, kPositionLimit - lens.x);
    image.m = -image.v / u;
    image.position = {lens.x + image.v, lens.y + h * image.m};
  } else if (u < f) {
    image.kind = ImageKind::kVirtual;
    image.v = u * f / (f - u);
    image.m = image.v / u;
    image.position = {lens.x - image.v, lens.y + h * image.m};
  } else {
    image.kind = ImageKind::kAtFocus;
  }
  return image;
}

float ShaftWidthShare(float m) {
  m = std::fabs(m);
  return m > 1 ? 1 / m : 1;
}

float ImageAlpha(float distanceFrom2F, float diameter) {
  return std::clamp(1 - distanceFrom2F / (kFadeDiameters * diameter), kFloorAlpha, 1.0f);
}

std::string FocalText(float s) { return WholeCm(kCmPerUnit * s); }

std::string DiameterText(float s) { return WholeCm(kCmPerDiameter + (s - 1) * kCmPerDiameter); }

float LensThickness(float s) { return (7 - s) / 10 + 1; }

float FanAngle(int j, int n) { return -kFanSpread / 2 + j * kFanSpread / static_cast<float>(n - 1); }

Ray RayThroughLens(Vec3 O, Vec3 lensPoint, Vec3 I, bool virtualImage) {
  if (!virtualImage) return {{AtDepth(O), AtDepth(lensPoint), AtDepth(I)}, {}};
  Vec3 on = (lensPoint - I).Normalized();
  return {{AtDepth(O), AtDepth(lensPoint), AtDepth(lensPoint + on * kFarRay)}, {AtDepth(lensPoint), AtDepth(I)}};
}

Ray ParallelRay(Vec3 O, Vec3 hit, Vec3 F, Vec3 I, bool virtualImage) {
  if (!virtualImage) return {{AtDepth(O), AtDepth(hit), AtDepth(F), AtDepth(I)}, {}};
  // Out through F and on; traced back from the lens, it comes from the image.
  return {{AtDepth(O), AtDepth(hit), AtDepth(F), AtDepth((F - I) * kFarParallel)}, {AtDepth(hit), AtDepth(I)}};
}

Ray FocalRay(Vec3 O, Vec3 hit, Vec3 Fprime, Vec3 I, bool virtualImage) {
  if (!virtualImage) return {{AtDepth(O), AtDepth(Fprime), AtDepth(hit), AtDepth(I)}, {}};
  return {{AtDepth(O), AtDepth(hit), AtDepth((hit - I) * kFarFocal)}, {AtDepth(hit), AtDepth(I)}};
}

Ray CentralRay(Vec3 O, Vec3 I, bool virtualImage) {
  // Through the centre as a point of its own, so that it has a leg on each side of the lens.
  if (!virtualImage) return {{AtDepth(O), AtDepth({}), AtDepth(I)}, {}};
  return {{AtDepth(O), AtDepth({}), AtDepth((O - I) * kFarCentral)}, {AtDepth(O), AtDepth(I)}};
}

namespace {
// Places along a leg a head may take, nearest its middle first; the leg's ends are kept for the bends.
constexpr float kHeadPlaces[] = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f};
}  // namespace

std::vector<std::optional<Vec3>> SpreadHeads(const std::vector<std::optional<Leg>>& legs, float clearance) {
  std::vector<std::optional<Vec3>> placed(legs.size());
  auto clear = [&](Vec3 at) {
    for (const auto& other : placed)
      if (other && std::hypot(other->x - at.x, other->y - at.y) < clearance) return false;
    return true;
  };
  for (size_t i = 0; i < legs.size(); ++i) {
    if (!legs[i]) continue;
    for (float t : kHeadPlaces) {
      Vec3 at = legs[i]->from + (legs[i]->to - legs[i]->from) * t;
      if (clear(at)) {
        placed[i] = at;
        break;
      }
    }
  }
  return placed;
}

namespace {

// The part of segment a-b inside the view, as fractions along it (Liang and Barsky); none when it misses.
std::optional<std::pair<float, float>> Clip(Vec3 a, Vec3 b, const View& view) {
  float t0 = 0, t1 = 1;
  float dx = b.x - a.x, dy = b.y - a.y;
  auto edge = [&](float p, float q) {
    if (p == 0) return q >= 0;
    float r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (edge(-dx, a.x - view.left) && edge(dx, view.right - a.x) && edge(-dy, a.y - view.bottom) &&
      edge(dy, view.top - a.y))
    return std::make_pair(t0, t1);
  return std::nullopt;
}

Vec3 Along(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

bool Crosses(const Points& line, const View& box) {
  for (size_t i = 0; i + 1 < line.size(); ++i)
    if (Clip(line[i], line[i + 1], box)) return true;
  return false;
}

Points TrimToView(const Points& ray, const View& view) {
  if (ray.size() < 2) return ray;
  int first = -1, last = -1;
  std::vector<std::optional<std::pair<float, float>>> parts;
  for (size_t i = 0; i + 1 < ray.size(); ++i) {
    parts.push_back(Clip(ray[i], ray[i + 1], view));
    if (parts.back()) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
  }
  if (first < 0) return ray;
  // One unbroken run: every segment between the first and last seen lies wholly in view.
  for (int i = first; i <= last; ++i) {
    if (!parts[i]) return ray;
    if (i > first && parts[i]->first > 0) return ray;
    if (i < last && parts[i]->second < 1) return ray;
  }
  Points trimmed{Along(ray[first], ray[first + 1], parts[first]->first)};
  for (int i = first + 1; i <= last; ++i) trimmed.push_back(ray[i]);
  trimmed.push_back(Along(ray[last], ray[last + 1], parts[last]->second));
  return trimmed;
}

}  // namespace OpticGeometry
