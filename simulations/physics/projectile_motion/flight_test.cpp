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

// The flight under gravity and drag, stepped as the lab steps it (0.01 s), against the same equations solved with
// steps ten thousand times finer: the 1 kg, 1 m ball at 15 m/s and 60° comes back to its launch height 4.635 m on.
TEST(ProjectileFlight, TheStepsOfAFlightWithAirFollowTheExactSolution) {
  const Vec2 g{0, -9.81f};
  const Vec2 launch{7.5f, 12.990381f};  // 15 m/s at 60°
  // In doubles, a microsecond a step: k = ½ × 0.47 × 1.225 × π × 0.5² / 1 kg.
  auto exactRange = [&] {
    const double k = 0.5 * 0.47 * 1.225 * 3.14159265358979 * 0.25, dt = 1e-6;
    double vx = launch.x, vy = launch.y, x = 0, y = 0;
    for (int i = 0; i < 10000000; ++i) {
      double speed = std::hypot(vx, vy), px = x, py = y;
      vx -= k * speed * vx * dt;
      vy -= (k * speed * vy + 9.81) * dt;
      x += vx * dt;
      y += vy * dt;
      if (y < 0 && i > 0) return static_cast<float>(px + (x - px) * py / (py - y));
    }
    return -1.0f;
  };
  auto labRange = [&] {
    Vec2 v = launch, at{0, 0};
    for (int i = 0; i < 100000; ++i) {
      Vec2 before = at;
      Motion m = FlightStep(v, 1, 1, g, kLabStep, kSphereDrag, kAirDensity);
      at = at + m.displacement;
      v = m.velocity;
      if (at.y < 0 && i > 0) return before.x + (at.x - before.x) * before.y / (before.y - at.y);
    }
    return -1.0f;
  };
  float exact = exactRange();
  EXPECT_NEAR(exact, 4.635f, 0.005f);
  EXPECT_NEAR(labRange(), exact, 0.01f * exact) << "within 1 %";
  // The whole acceleration: straight down when still, down and back (against the motion) when moving.
  EXPECT_EQ(Acceleration({0, 0}, 1, 1, {0, -9.81f}, kSphereDrag, kAirDensity), (Vec2{0, -9.81f}));
  Vec2 a = Acceleration({10, 0}, 1, 1, {0, -9.81f}, kSphereDrag, kAirDensity);
  EXPECT_NEAR(a.x, -22.61f, 0.01f) << "22.6 N of drag on 1 kg";
  EXPECT_NEAR(a.y, -9.81f, 1e-4f);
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
  EXPECT_EQ(Metres(0.25f), "0.2 m") << "half to even";
  EXPECT_EQ(Metres(12.44f), "12.4 m");
  EXPECT_EQ(Metres(10.0f), "10.0 m");
}

}  // namespace
}  // namespace ProjectileMotion
