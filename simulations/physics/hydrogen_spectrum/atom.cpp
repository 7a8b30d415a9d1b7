#include "simulations/physics/hydrogen_spectrum/atom.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/hydrogen_spectrum/arrow.h"
#include "simulations/physics/hydrogen_spectrum/rules.h"

namespace HydrogenSpectrum {

COMPONENT(HydrogenSpectrum,
          FIELDS(numberOfLines, numberOfOrbits, pointsAngle, orbitColor, orbitWidth, lineRenderers, StartElectron,
                 EndElectron, Points, arrowHandler),
          REQUIRED(StartElectron, EndElectron, arrowHandler));

namespace {
constexpr float kDegrees = 3.14159265f / 180;
constexpr int kStartOrbit = 4, kEndOrbit = 2;
// The orbit points stand a little behind the electrons.
constexpr float kPointsDepth = 1;

explore::Vec3 OnCircle(float radius, float degrees) {
  return {radius * std::cos(degrees * kDegrees), radius * std::sin(degrees * kDegrees), 0};
}
bool Inside(explore::Vec3 p, explore::Rect r) { return r.Contains({p.x, p.y}); }

// The angle, between `in` (inside) and `out` (outside) degrees, where the circle crosses the rectangle's edge.
float EdgeAngle(float radius, explore::Rect view, float in, float out) {
  // The bisection keeps `in` inside, so the end it gives is on the stage.
  for (int i = 0; i < 24; ++i) {
    float mid = (in + out) / 2;
    (Inside(OnCircle(radius, mid), view) ? in : out) = mid;
  }
  return in;
}

// The visible rectangle of the stage, in world units.
explore::Rect View() {
  explore::Camera* camera = explore::Camera::Main();
  return camera ? camera->ShownStage() : explore::Rect{};
}
}  // namespace

std::vector<explore::Vec3> VisibleArc(float radius, explore::Rect view, float step, bool* whole) {
  *whole = false;
  if (!(step > 0) || !Inside(OnCircle(radius, 0), view)) return {};
  // How far the arc runs each way from angle 0 before it leaves the rectangle.
  float up = 0, down = 0;
  while (up < 180 && Inside(OnCircle(radius, up + step), view)) up += step;
  while (down < 180 && Inside(OnCircle(radius, -(down + step)), view)) down += step;
  std::vector<explore::Vec3> points;
  if (up >= 180 && down >= 180) {
    *whole = true;
    int n = static_cast<int>(std::ceil(360 / step));
    for (int i = 0; i < n; ++i) points.push_back(OnCircle(radius, 360.0f * i / n));
    return points;
  }
  float top = EdgeAngle(radius, view, up, up + step);
  float bottom = EdgeAngle(radius, view, -down, -(down + step));
  points.push_back(OnCircle(radius, bottom));
  for (float a = -down; a <= up + 1e-3f; a += step) points.push_back(OnCircle(radius, a));
  points.push_back(OnCircle(radius, top));
  return points;
}

void HydrogenSpectrum::OnStart() {
  if (!Register()) return;
  explore::World& world = explore::World::Current();
  // The orbits, one line each.
  lineRenderers.clear();
  for (int i = 1; i <= numberOfOrbits; ++i) {
    explore::Object& line = world.CreateObject("Line", &Owner());
    auto& renderer = line.Add<explore::LineRenderer>();
    renderer.width = orbitWidth;
    renderer.color = orbitColor;
    lineRenderers.emplace_back(&renderer);
  }
  // The points, on a ray from the nucleus: point a on orbit a + 1.
  explore::Object& container = world.CreateObject("AllPointsContainer", &Owner());
  Points.clear();
  for (int a = 0; a < static_cast<int>(lineRenderers.size()); ++a) {
    explore::Object& point = world.CreateObject("P" + std::to_string(a), &container);
    point.SetLocalPosition({kOrbitSpacing * a + kOrbitSpacing, 0, kPointsDepth});
    Points.emplace_back(&point);
  }
  container.SetLocalAngle(pointsAngle);
  if (static_cast<int>(Points.size()) >= kStartOrbit) {
    StartElectron->SetPosition(Points[kStartOrbit - 1]->Position());
    EndElectron->SetPosition(Points[kEndOrbit - 1]->Position());
  }
  DrawOrbits();
  arrowHandler->OnOrbitChange();
}

void HydrogenSpectrum::OnLateFrame() {
  if (!(View() == view_)) DrawOrbits();
}

void HydrogenSpectrum::DrawOrbits() {
  view_ = View();
  for (size_t i = 0; i < lineRenderers.size(); ++i) {
    if (!lineRenderers[i]) continue;
    int orbit = static_cast<int>(i) + 1;
    float step = 360.0f / static_cast<float>(orbit * numberOfLines);
    bool whole = false;
    // Kept a line's width inside the stage, so that its round end stays on it.
    explore::Rect inner{view_.x + orbitWidth, view_.y + orbitWidth, view_.width - 2 * orbitWidth,
                        view_.height - 2 * orbitWidth};
    lineRenderers[i]->points = VisibleArc(kOrbitSpacing * orbit, inner, step, &whole);
    lineRenderers[i]->loop = whole;
  }
}

}  // namespace HydrogenSpectrum
