#pragma once
// Newton's cannon as plain rules, in the lab's units: the planet is a sphere of radius √52.7 (about 7.26) at the
// origin, the cannon stands at height 8, and the slider's value s sets the launch speed. The path is an ellipse
// through the cannon: at s = 8 a circle round the planet (7.9 km/s), longer ellipses below s = 17 (11.2 km/s), and
// from there on the ball escapes.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace NEWTONS_CANNON {

constexpr float kPlanetRadiusSquared = 52.7f;
constexpr float kCircularOrbit = 8;       // the slider value of a circular path from height 8
constexpr float kEscape = 17;             // from this value on the ball escapes
constexpr float kSpeedAt3 = 6066.67f;     // m/s
constexpr float kSpeedPerUnit = 366.67f;  // m/s for each unit of the slider
constexpr float kFarRadius = 50;          // the ball's pace falls to nothing this far from the centre
constexpr float kMinPace = 5;             // points per second: the slowest the ball goes

// The launch speed for a slider value, m/s: 6.1 km/s at 3, 7.9 at 8, 11.2 at 17.
float LaunchSpeed(float s);
// "7.9 km/s": tenths of a km/s, always one decimal ("7.0 km/s").
std::string SpeedText(float s);

// Speeds near the circular orbit are drawn as a fall or as the circle itself.
float SnapToOrbit(float b);
// The horizontal semi-axis that follows the vertical one from a cannon at height h.
float HorizontalSemiAxis(float b, float h);

enum class Ending { Impact, Orbit, Escape };

struct Path {
  std::vector<explore::Vec3> points;  // in the path's own space, the cannon at the origin
  Ending ending = Ending::Orbit;
};
// The drawn path for semi-axes a, b from a cannon at `origin`, with `segments` steps round the ellipse: cut where it
// meets the planet (an impact), whole (an orbit), or its first third when the ball escapes.
Path DrawPath(float a, float b, int segments, explore::Vec3 origin);

// What the camera shows: the planet, the cannon and the whole of a path (its points are relative to `origin`), in
// a stage of the shape of `least` and never smaller. A view that `least` holds round the centre stays there.
struct View {
  float centreY;
  explore::Vec2 stage;
};
View FitView(const std::vector<explore::Vec3>& points, explore::Vec3 origin, explore::Vec2 least);

// The ball's pace, in path points per second, at distance r from the centre: slower farther out.
float Pace(float paceAtCentre, float r);

}  // namespace NEWTONS_CANNON
