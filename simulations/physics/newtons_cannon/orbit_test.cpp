#include "simulations/physics/newtons_cannon/orbit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace NEWTONS_CANNON {
namespace {

const explore::Vec3 kCannon{0, 8, 0};
constexpr int kSegments = 180;
const float kPlanetRadius = std::sqrt(kPlanetRadiusSquared);

Path PathFor(float s) { return DrawPath(LaunchSpeed(s), kSegments, kCannon); }
float FromCentre(explore::Vec3 p) { return (p + kCannon).Length(); }

TEST(NewtonsCannon, SpeedsReadInTenthsOfAKilometreASecond) {
  // v = 6066.67 + (s − 3) × 366.67 m/s, in km/s to one decimal: no float noise, and whole values keep their ".0".
  struct Case {
    float s;
    const char* text;
  } cases[] = {{3, "6.1 km/s"},    {8, "7.9 km/s"},      {17, "11.2 km/s"}, {12.1f, "9.4 km/s"},
               {5.5f, "7.0 km/s"}, {14.8f, "10.4 km/s"}, {20, "12.3 km/s"}};
  for (const Case& c : cases) EXPECT_EQ(SpeedText(c.s), c.text) << c.s;
  EXPECT_NEAR(LaunchSpeed(8), 7900, 1);
  EXPECT_NEAR(LaunchSpeed(17), 11200, 1);
  // What a label reads is what flies: 16.9 on the slider (11.16 km/s, just short of escape) shows 11.2 km/s and flies
  // at it, so it escapes.
  EXPECT_FLOAT_EQ(ShownLaunchSpeed(16.9f), 11200);
  EXPECT_EQ(SpeedText(16.9f), "11.2 km/s");
  EXPECT_EQ(DrawPath(ShownLaunchSpeed(16.9f), kSegments, kCannon).ending, Ending::Escape);
  EXPECT_EQ(DrawPath(ShownLaunchSpeed(16.8f), kSegments, kCannon).ending, Ending::Orbit) << "11.1 km/s comes round";
}

// Too slow the ball falls back; at 7.9 km/s it circles the planet at the cannon's height; faster it swings out on
// a longer ellipse, and from the escape speed at the cannon, 7.9 × √2 = 11.17 km/s, it does not come back. The
// mountain stands 0.74 above the ground, so a path a little under the circle's still clears the ground: it meets
// it when its near point, 8·q / (2 − q), is 7.26, at q = 0.951, 7.71 km/s (s = 7.47).
TEST(NewtonsCannon, ThePathFallsOrbitsOrEscapes) {
  struct Case {
    float s;
    Ending ending;
  } cases[] = {{3, Ending::Impact},     {7.4f, Ending::Impact}, {7.6f, Ending::Orbit},  {7.9f, Ending::Orbit},
               {8, Ending::Orbit},      {12, Ending::Orbit},    {16.9f, Ending::Orbit}, {17, Ending::Escape},
               {17.5f, Ending::Escape}, {20, Ending::Escape}};
  for (const Case& c : cases) EXPECT_EQ(PathFor(c.s).ending, c.ending) << c.s;

  Path circle = PathFor(8);
  ASSERT_EQ(circle.points.size(), kSegments + 1u);
  for (const explore::Vec3& p : circle.points) EXPECT_NEAR(FromCentre(p), 8, 1e-3f) << "a circle of radius 8";
  EXPECT_GT(circle.points[1].x, 0) << "first to the right";

  Path fall = PathFor(3);
  EXPECT_LT(fall.points.size(), kSegments + 1u);
  EXPECT_NEAR(FromCentre(fall.points.back()), kPlanetRadius, 1e-3f) << "it ends on the ground, not inside";

  for (float s : {17.0f, 20.0f}) {
    Path away = PathFor(s);
    EXPECT_NEAR(FromCentre(away.points.back()), kEscapeReach, 0.5f) << s;
    for (size_t i = 1; i < away.points.size(); ++i)
      EXPECT_GT(FromCentre(away.points[i]), FromCentre(away.points[i - 1])) << "it only moves away, at " << s;
  }
}

// The far point from vis-viva, v² = GM·(2/r − 1/a), with GM = (7.9 km/s)² × 8 (the circle at the cannon):
//   s = 12.1: v = 9403.37 m/s, q = (9403.37 / 7900)² = 1.41681, far point 8 × 1.41681 / 0.58319 = 19.435
//             (2.68 planet radii), semi-major axis 8 / 0.58319 = 13.718;
//   s = 16.5: v = 11016.72 m/s, q = 1.94469, far point 8 × 1.94469 / 0.05531 = 281.3 (38.7 planet radii).
// Kepler's third law gives the time to the far point, half the period: (13.718 / 8)^1.5 / 2 = 1.1227 circular
// periods. By the kept angular momentum the ball is 19.435 / 8 = 2.43 times slower at the far point.
TEST(NewtonsCannon, TheOrbitFollowsNewtonsLawOfGravitation) {
  Path ellipse = PathFor(12.1f);
  const explore::Vec3& far = ellipse.points[kSegments / 2];
  EXPECT_NEAR(far.x, 0, 1e-3f) << "straight below the centre";
  EXPECT_NEAR(FromCentre(far), 19.435f, 0.01f);
  EXPECT_NEAR(FromCentre(far) / kPlanetRadius, 2.68f, 0.01f);
  EXPECT_NEAR(FromCentre(PathFor(16.5f).points[kSegments / 2]), 281.3f, 0.5f);
  EXPECT_NEAR(OppositeRadius(LaunchSpeed(16.5f), 8) / kPlanetRadius, 38.7f, 0.1f);

  EXPECT_NEAR(ellipse.times[kSegments / 2], 1.1227f, 0.005f) << "half the period";
  EXPECT_NEAR(ellipse.times.back(), 2 * 1.1227f, 0.01f) << "a whole period";
  auto pace = [&](size_t i) {
    return (ellipse.points[i + 1] - ellipse.points[i]).Length() / (ellipse.times[i + 1] - ellipse.times[i]);
  };
  EXPECT_NEAR(pace(0) / pace(kSegments / 2), 19.435f / 8, 0.02f);
  // The circle is flown at one pace, once round in one period.
  Path circle = PathFor(8);
  EXPECT_NEAR(circle.times.back(), 1, 1e-3f);
  EXPECT_NEAR(PositionAt(circle, 0.25f).x + kCannon.x, 8, 0.01f) << "a quarter of the way round";
  EXPECT_NEAR(PositionAt(circle, 0.25f).y + kCannon.y, 0, 0.01f);
}

// The view holds the planet, the cannon and the whole path: the default stage for a fall or the circle, a larger
// one, of the same shape, for the long ellipses, up to the farthest view, which keeps the planet and the cannon.
TEST(NewtonsCannon, TheViewHoldsThePath) {
  const explore::Vec2 least{30, 20};
  for (float s : {3.0f, 8.0f, 12.1f, 15.0f, 16.9f, 17.0f, 20.0f}) {
    Path path = PathFor(s);
    View view = FitView(path.points, kCannon, least);
    EXPECT_NEAR(view.stage.x / view.stage.y, 1.5f, 1e-4f) << s;
    EXPECT_GE(view.stage.y, least.y) << s;
    EXPECT_LE(view.stage.y, least.y * kFarthestView + 1e-3f) << s;
    KeepInView(path, kCannon, least);
    ASSERT_GE(path.points.size(), 2u) << s;
    for (const explore::Vec3& p : path.points) {
      explore::Vec3 w = p + kCannon;
      EXPECT_LE(std::fabs(w.x), view.stage.x / 2) << s;
      EXPECT_LE(std::fabs(w.y - view.centreY), view.stage.y / 2) << s;
    }
    EXPECT_LE(kCannon.y + 0.5f, view.centreY + view.stage.y / 2) << "the cannon shows at " << s;
    EXPECT_GE(-kPlanetRadius, view.centreY - view.stage.y / 2) << "the planet shows at " << s;
  }
  View circle = FitView(PathFor(8).points, kCannon, least);
  EXPECT_EQ(circle.centreY, 0);
  EXPECT_EQ(circle.stage.y, least.y) << "the orbit fits the default stage";
  // 9.4 km/s (s = 12.1): the far point is 19.4 below the centre, past the default stage's −10.
  EXPECT_GT(FitView(PathFor(12.1f).points, kCannon, least).stage.y, least.y);
  // 11.2 km/s less a little (s = 16.9): the far point, 5013 out, is beyond the farthest view; the way out is kept.
  Path far = PathFor(16.9f);
  KeepInView(far, kCannon, least);
  EXPECT_LT(far.points.size(), kSegments / 2u);
  EXPECT_EQ(far.points.size(), far.times.size());
  Path held = PathFor(12.1f);
  KeepInView(held, kCannon, least);
  EXPECT_EQ(held.points.size(), kSegments + 1u) << "a path the view holds is kept whole";
  // Just under the escape speed the ellipse is long but closed, and the view shows it come back: by vis-viva the far
  // point is 8·q / (2 − q) out, with q = (v / 7.9)²: 251 at 11.0 km/s (s = 16.45), 621 at 11.1 km/s (s = 16.73).
  struct {
    float s, far;
  } closed[] = {{16.45f, 251}, {16.73f, 621}};
  for (auto c : closed) {
    EXPECT_NEAR(OppositeRadius(LaunchSpeed(c.s), 8), c.far, c.far * 0.01f) << c.s;
    Path path = PathFor(c.s);
    View view = FitView(path.points, kCannon, least);
    KeepInView(path, kCannon, least);
    EXPECT_EQ(path.points.size(), kSegments + 1u) << "the whole ellipse, back to the cannon, at " << c.s;
    EXPECT_LE(view.centreY - view.stage.y / 2, -c.far) << "its far point in sight at " << c.s;
    // Room over the cannon that grows with the view, so its label stays on the stage at any zoom.
    float zoom = view.stage.y / least.y;
    EXPECT_GE(view.centreY + view.stage.y / 2, kCannon.y + 1 + 0.99f * zoom) << c.s;
  }
}

TEST(NewtonsCannon, FlightsLastLongEnoughToWatchAndNoLonger) {
  EXPECT_FLOAT_EQ(FlightSeconds(1), 2.5f) << "the circle";
  EXPECT_FLOAT_EQ(FlightSeconds(0.05f), 1) << "a short fall";
  EXPECT_FLOAT_EQ(FlightSeconds(300), 4) << "a far ellipse";
}

}  // namespace
}  // namespace NEWTONS_CANNON
