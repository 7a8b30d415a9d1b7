#include "simulations/physics/newtons_cannon/orbit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace NEWTONS_CANNON {
namespace {

const explore::Vec3 kCannon{0, 8, 0};

Path PathFor(float s) {
  float b = SnapToOrbit(s);
  return DrawPath(HorizontalSemiAxis(b, kCannon.y), b, 50, kCannon);
}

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
}

// Too slow the ball falls back; at 7.9 km/s it circles the planet at the cannon's height; faster it swings out on
// a longer ellipse, and past 11.2 km/s it does not come back.
TEST(NewtonsCannon, ThePathFallsOrbitsOrEscapes) {
  struct Case {
    float s;
    Ending ending;
  } cases[] = {{3, Ending::Impact},     {7.7f, Ending::Impact}, {7.8f, Ending::Orbit},  {7.9f, Ending::Orbit},
               {8, Ending::Orbit},      {12, Ending::Orbit},    {16.9f, Ending::Orbit}, {17, Ending::Escape},
               {17.5f, Ending::Escape}, {20, Ending::Escape}};
  for (const Case& c : cases) EXPECT_EQ(PathFor(c.s).ending, c.ending) << c.s;

  Path circle = PathFor(8);
  ASSERT_EQ(circle.points.size(), 51u);
  for (const explore::Vec3& p : circle.points) EXPECT_NEAR((p + kCannon).Length(), 8, 1e-4f) << "a circle of radius 8";
  EXPECT_GT(circle.points[1].x, 0) << "first to the right";
  Path ellipse = PathFor(12);
  EXPECT_NEAR(ellipse.points[25].y + kCannon.y, 8 - 2 * 12, 1e-3f) << "its far point";
  EXPECT_EQ(PathFor(17.5f).points.size(), 17u) << "an escape shows its first third";
  Path fall = PathFor(3);
  EXPECT_LT(fall.points.size(), 51u);
  explore::Vec3 last = fall.points.back() + kCannon;
  EXPECT_GE(last.x * last.x + last.y * last.y, kPlanetRadiusSquared) << "it ends at the ground, not inside";
}

// The view holds the planet, the cannon and the whole path: the default stage for a fall or the circle, a larger
// one, of the same shape, for the long ellipses.
TEST(NewtonsCannon, TheViewHoldsTheWholePath) {
  const explore::Vec2 least{30, 20};
  for (float s : {3.0f, 8.0f, 12.1f, 16.9f, 17.0f, 20.0f}) {
    Path path = PathFor(s);
    View view = FitView(path.points, kCannon, least);
    EXPECT_NEAR(view.stage.x / view.stage.y, 1.5f, 1e-4f) << s;
    EXPECT_GE(view.stage.y, least.y) << s;
    for (const explore::Vec3& p : path.points) {
      explore::Vec3 w = p + kCannon;
      EXPECT_LE(std::fabs(w.x), view.stage.x / 2) << s;
      EXPECT_LE(std::fabs(w.y - view.centreY), view.stage.y / 2) << s;
    }
    EXPECT_LE(kCannon.y + 0.5f, view.centreY + view.stage.y / 2) << "the cannon shows at " << s;
  }
  View circle = FitView(PathFor(8).points, kCannon, least);
  EXPECT_EQ(circle.centreY, 0);
  EXPECT_EQ(circle.stage.y, least.y) << "the orbit fits the default stage";
  // 9.4 km/s (s = 12.1): the far point is 8 − 2 × 12.1 = −16.2, below the default stage's −10.
  EXPECT_GT(FitView(PathFor(12.1f).points, kCannon, least).stage.y, least.y);
}

TEST(NewtonsCannon, TheBallSlowsFartherOutButNeverStops) {
  EXPECT_FLOAT_EQ(Pace(70, 0), 70);
  EXPECT_FLOAT_EQ(Pace(70, 25), 35);
  EXPECT_FLOAT_EQ(Pace(70, 60), kMinPace);
}

}  // namespace
}  // namespace NEWTONS_CANNON
