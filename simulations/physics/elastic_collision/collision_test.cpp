#include "simulations/physics/elastic_collision/collision.h"

#include <gtest/gtest.h>

namespace ElasticCollision {
namespace {

TEST(ElasticCollisionRules, FinalVelocitiesKeepMomentumAndEnergy) {
  struct Case {
    float m1, m2, u1, u2, v1, v2;
  } cases[] = {
      {2, 2, 1.5f, -0.5f, -0.5f, 1.5f},            // equal masses exchange velocities
      {1, 3, 2, 0, -1, 1},                         // by hand: (1 − 3)·2 / 4 = −1; 2·1·2 / 4 = 1
      {10, 0.5f, 1, 0, 9.5f / 10.5f, 20 / 10.5f},  // a heavy ball hardly slows, the light one flies off
      {2.7f, 1, 0.5f, -1, (0.85f - 2) / 3.7f, (2.7f + 1.7f) / 3.7f},
  };
  for (auto& c : cases) {
    Velocities v = FinalVelocities(c.m1, c.m2, c.u1, c.u2);
    EXPECT_NEAR(v.v1, c.v1, 1e-4f) << c.m1 << " " << c.m2;
    EXPECT_NEAR(v.v2, c.v2, 1e-4f) << c.m1 << " " << c.m2;
    EXPECT_NEAR(Momentum(c.m1, v.v1, c.m2, v.v2), Momentum(c.m1, c.u1, c.m2, c.u2), 1e-4f);
    EXPECT_NEAR(KineticEnergy(c.m1, v.v1, c.m2, v.v2), KineticEnergy(c.m1, c.u1, c.m2, c.u2), 1e-4f);
  }
}

TEST(ElasticCollisionRules, ControlsSnapRoundAndReadTypedNumbers) {
  EXPECT_FLOAT_EQ(SnapVelocity(0.437f), 0.45f);
  EXPECT_FLOAT_EQ(SnapVelocity(0.425f), 0.4f) << "8.5 twentieths: half to even";
  EXPECT_FLOAT_EQ(SnapVelocity(-0.7f), -0.7f);
  EXPECT_EQ(MassText(2.7f), "2.7") << "the mass the collision uses, not its whole part";
  EXPECT_EQ(MassText(1), "1");
  EXPECT_EQ(MassText(2.7349f), "2.73");
  EXPECT_EQ(MassText(0.555f), "0.56");
  EXPECT_FLOAT_EQ(BallScale(1), 0.5f);
  EXPECT_FLOAT_EQ(BallScale(10), 1.1f);
  EXPECT_FLOAT_EQ(SlowMotionScale(0.5f, 1, 0.3f), 0.65f);
  EXPECT_FLOAT_EQ(SlowMotionScale(2, 1, 0.3f), 0.3f);
  EXPECT_EQ(ParseTyped("-0.7"), -0.7f);
  EXPECT_EQ(ParseTyped("1.25"), 1.25f);
  EXPECT_EQ(ParseTyped(""), std::nullopt);
  EXPECT_EQ(ParseTyped("-"), std::nullopt);
  EXPECT_EQ(ParseTyped("."), std::nullopt);
  EXPECT_EQ(VelocityText(-0.5f), "-0.50 m/s");
}

}  // namespace
}  // namespace ElasticCollision
