#include "simulations/physics/projectile_motion/flight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ProjectileMotion {
namespace {

TEST(ProjectileFlight, LaunchVelocityUsesRoundedSinesAndTheRangeIsTheTextbooks) {
  Launch at45 = LaunchVelocity(45, 10);
  EXPECT_FLOAT_EQ(at45.cos, 0.707f);
  EXPECT_FLOAT_EQ(at45.vx, 7.07f);
  EXPECT_FLOAT_EQ(at45.vy, 7.07f);
  Launch up = LaunchVelocity(90, 12);
  EXPECT_EQ(up.cos, 0) << "straight up the ball rises and falls on the spot";
  EXPECT_FLOAT_EQ(up.vy, 12);
  // v² sin 2θ / g, by hand: 100 / 9.81 at 45°; 400 × sin 60° / 9.81 at 30°.
  EXPECT_NEAR(LevelRange(10, 45, 9.81f), 10.194f, 1e-3f);
  EXPECT_NEAR(LevelRange(20, 30, 9.81f), 35.312f, 1e-3f);
  EXPECT_NEAR(LevelRange(20, 60, 9.81f), LevelRange(20, 30, 9.81f), 1e-3f) << "complementary angles";
  EXPECT_NEAR(TimeOfFlight(10, 30, 0, 9.8f), 1.0204f, 1e-4f);
}

TEST(ProjectileFlight, DragOpposesTheMotionAndGrowsWithTheSquareOfTheSpeed) {
  // ½ × 0.47 × 1.225 × π × 0.5² × 10² = 22.6 N on a 1 m ball at 10 m/s.
  Vec2 f = DragForce({10, 0}, 1);
  EXPECT_NEAR(f.x, -22.61f, 0.01f);
  EXPECT_EQ(f.y, 0);
  EXPECT_NEAR(DragForce({0, -20}, 1).y, 4 * 22.61f, 0.05f);
  EXPECT_EQ(DragForce({0.000005f, 0}, 1).x, 0) << "no drag below the still speed";
  Vec2 light = DragStep({10, 0}, 1, 1, 0.01f);
  Vec2 heavy = DragStep({10, 0}, 1, 10, 0.01f);
  EXPECT_NEAR(light.x, 10 - 0.2261f, 1e-3f);
  EXPECT_GT(heavy.x, light.x) << "a heavier ball of the same size loses less speed";
}

TEST(ProjectileFlight, AnglesSnapWhenDraggedAndClampWhenTyped) {
  struct Case {
    float pointer, angle;
  } drags[] = {{10, 25}, {47, 50}, {45, 45}, {89.5f, 90}, {135, 90}, {-30, 25}};
  for (auto& c : drags) EXPECT_EQ(CannonAngle(c.pointer, 25, 90), c.angle) << c.pointer;
  EXPECT_EQ(TypedAngle("120"), 90);
  EXPECT_EQ(TypedAngle("7"), 7) << "typed angles are not stepped";
  EXPECT_EQ(TypedAngle(""), std::nullopt);
  EXPECT_EQ(DigitsOnly("4a5-"), "45");
  EXPECT_EQ(DigitsOnly("abc"), "");
  EXPECT_EQ(OneDecimal(0.25f), "0.2") << "half to even";
  EXPECT_EQ(OneDecimal(12.44f), "12.4");
  EXPECT_EQ(OneDecimal(10.0f), "10");
}

}  // namespace
}  // namespace ProjectileMotion
