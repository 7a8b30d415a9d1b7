#pragma once
// Newton's cannon as plain rules, in the lab's units: the planet is a sphere of radius √52.7 (about 7.26) at the
// origin and the cannon fires sideways from the mountain top, at distance r0 from the centre. The ball moves under
// Newton's law of gravitation alone, so its path is a conic with the planet's centre at a focus. The planet's
// gravity is set so that 7.9 km/s is the circular speed at the cannon: then the escape speed there is
// 7.9 × √2 ≈ 11.17 km/s, and from 11.2 km/s on the ball does not come back.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace NEWTONS_CANNON {

constexpr float kPlanetRadiusSquared = 52.7f;
constexpr float kSpeedAt3 = 6066.67f;     // m/s
constexpr float kSpeedPerUnit = 366.67f;  // m/s for each unit of the slider
constexpr float kCircularSpeed = 7900;    // m/s: the circular orbit at the cannon
constexpr float kEscapeReach = 60;        // an escaping ball's path is drawn this far from the centre

// The launch speed for a slider value, m/s: 6.1 km/s at 3, 7.9 at 8, 11.2 at 17.
float LaunchSpeed(float s);
// The launch speed as the pupil reads it, to a tenth of a km/s: the ball flies at the speed its label shows, so a
// label of 11.2 km/s escapes as the card says, and 11.1 km/s comes round.
float ShownLaunchSpeed(float s);
// "7.9 km/s": tenths of a km/s, always one decimal ("7.0 km/s").
std::string SpeedText(float s);

// The far point (a slower ball's near point) from the centre of the path of a ball fired sideways at distance r0
// with speed v: from vis-viva, r0·q / (2 − q) with q = (v / kCircularSpeed)². Unbounded from the escape speed on.
float OppositeRadius(float v, float r0);

enum class Ending { Impact, Orbit, Escape };
// What the pupil is told once a flight has ended that way.
const char* EndingText(Ending ending);

struct Path {
  std::vector<explore::Vec3> points;  // in the path's own space, the cannon at the origin
  // The time the ball takes to each point from the launch, in periods of the circular orbit.
  std::vector<float> times;
  Ending ending = Ending::Orbit;
};
// The path of a ball fired sideways (first to the right) with speed v from `origin`, a point straight above the
// centre, sampled every 360° / `segments` round the centre: cut where it meets the ground (an impact), whole and
// closed (an orbit), or out to kEscapeReach when the ball escapes.
Path DrawPath(float v, int segments, explore::Vec3 origin);

// Where the ball is `t` (in periods of the circular orbit) after the launch: between points of the path, as far
// along as the time says. The end of the path once t passes its last time.
explore::Vec3 PositionAt(const Path& path, float t);

// How long a flight lasts on the screen, seconds: the true time scaled alike for every flight, but never so short
// that the pupil misses it nor so long that the pupil waits; within one flight the scale is one, so the ball keeps
// its true pace, fast near the planet and slow far out.
float FlightSeconds(float periods);

// What the camera shows: the planet, the cannon and the whole of a path (its points are relative to `origin`), in
// a stage of the shape of `least` and never smaller. A view that `least` holds round the centre stays there. A path
// that reaches farther out than kFarthestView stages leaves the view: the planet would shrink to a speck. That view
// still holds the closed ellipse of 11.1 km/s, whose far point is 78 times the cannon's distance out.
constexpr float kFarthestView = 40;
struct View {
  float centreY;
  explore::Vec2 stage;
};
View FitView(const std::vector<explore::Vec3>& points, explore::Vec3 origin, explore::Vec2 least);
// A path too long for the farthest view is drawn and flown only out to the view's edge: the ball's way out, which
// leaves the view, not the ellipse's return, which a cut line would join across the gap.
void KeepInView(Path& path, explore::Vec3 origin, explore::Vec2 least);

}  // namespace NEWTONS_CANNON
