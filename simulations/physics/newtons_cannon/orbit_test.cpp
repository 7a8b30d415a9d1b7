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
  EXPECT_EQ(SpeedText(3), "6.1 kms⁻¹");
  EXPECT_EQ(SpeedText(8), "7.9 kms⁻¹");
  EXPECT_EQ(SpeedText(17), "11.2 kms⁻¹");
  EXPECT_NEAR(LaunchSpeed(8), 7900, 1);
  EXPECT_NEAR(LaunchSpeed(17), 11200, 1);
}

// Too slow the ball falls back; at 7.9 km/s it circles the planet at the cannon's height; faster it swings out on
// a longer ellipse, and past 11.2 km/s it does not come back.
TEST(NewtonsCannon, ThePathFallsOrbitsOrEscapes) {
  struct Case {
    float s;
    Ending ending;
  } cases[] = {{3, Ending::Impact},   {7.7f, Ending::Impact},  {7.8f, Ending::Orbit},
               {7.9f, Ending::Orbit}, {8, Ending::Orbit},      {12, Ending::Orbit},
               {17, Ending::Orbit},   {17.5f, Ending::Escape}, {20, Ending::Escape}};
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

TEST(NewtonsCannon, TheBallSlowsFartherOutButNeverStops) {
  EXPECT_FLOAT_EQ(Pace(70, 0), 70);
  EXPECT_FLOAT_EQ(Pace(70, 25), 35);
  EXPECT_FLOAT_EQ(Pace(70, 60), kMinPace);
}

}  // namespace
}  // namespace NEWTONS_CANNON
