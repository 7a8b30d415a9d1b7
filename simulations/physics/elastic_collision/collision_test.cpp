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
  EXPECT_EQ(VelocityText(-0.5f), "−0.50 m/s") << "a true minus sign";
  EXPECT_EQ(PaceText(0.65f), "0.65×");
}

TEST(ElasticCollisionRules, MassLabelsStandUnderTheirBallsApartAndInsideThePosts) {
  struct Case {
    float x1, x2, one, two;
  } cases[] = {
      {-4, 4, 0, 0},                 // far apart: each under its ball
      {-0.4f, 0.4f, -1, 1},          // touching: 2 m missing, 1 m each way
      {-7.3f, 0, 1.15f, 0},          // at the left post: in by what the half label would overhang (−7.55 + 1.4)
      {6.9f, 7.3f, -3.55f, -1.15f},  // at the right post: the two side by side inside it
  };
  for (const Case& c : cases) {
    LabelOffsets got = MassLabelOffsets(c.x1, c.x2, 2.8f, -7.55f, 7.55f);
    EXPECT_NEAR(got.one, c.one, 1e-4f) << c.x1 << " " << c.x2;
    EXPECT_NEAR(got.two, c.two, 1e-4f) << c.x1 << " " << c.x2;
  }
}

TEST(ElasticCollisionRules, ABallStopsAgainstAnEndPost) {
  struct Case {
    float x, v;
    PostStop want;
  } cases[] = {
      {0, 2, {0, 2, false}},        // between the posts: rolls on
      {7.3f, 1, {6.92f, 0, true}},  // its right side past the right post: stopped against it
      {-7.1f, -3, {-6.92f, 0, true}},
      {-7.1f, 1, {-7.1f, 1, false}},  // leaving the left post: free
  };
  for (const Case& c : cases) {
    PostStop got = StopAtPosts(c.x, c.v, 0.5f, -7.42f, 7.42f);
    EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.x;
    EXPECT_EQ(got.v, c.want.v) << c.x;
    EXPECT_EQ(got.stopped, c.want.stopped) << c.x;
  }
}

}  // namespace
}  // namespace ElasticCollision
