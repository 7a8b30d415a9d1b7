// Bodies at rest fall asleep, so that a settled pile costs the solver nothing; they wake when disturbed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics2d/physics2d_test_util.h"
#include "engine/physics2d/world2d.h"

namespace explore {
namespace {

using namespace test2d;

constexpr float kBallRadius = 0.09f;

int CountAwake(const World2D& world, const std::vector<BodyId2D>& bodies) {
  int awake = 0;
  for (BodyId2D b : bodies) awake += world.Awake(b) ? 1 : 0;
  return awake;
}

struct Pile {
  World2D world;
  ColliderId2D floor;
  BodyId2D floorBody;  // none when the floor is fixed
  std::vector<BodyId2D> balls;
};

// A channel two units wide with a hundred small, light, slippery balls dropped into it in a loose column, as a
// lesson's stream of particles piles up against a closed gate.
void FillChannel(Pile& pile, bool kinematicFloor) {
  World2D& world = pile.world;
  world.CreateCollider(BoxDef({-1.25f, 3}, {0.5f, 8}));
  world.CreateCollider(BoxDef({1.25f, 3}, {0.5f, 8}));
  if (kinematicFloor) pile.floorBody = world.CreateBody(Settings(BodyType2D::Kinematic), {0, -0.15f});
  pile.floor = world.CreateCollider(BoxDef(kinematicFloor ? Vec2{} : Vec2{0, -0.15f}, {2.4f, 0.3f}, pile.floorBody));
  for (int i = 0; i < 100; ++i) {
    BodySettings2D s = Settings(BodyType2D::Dynamic);
    s.mass = 0.1f;
    s.drag = 1;
    s.angularDrag = 1;
    // Rows of nine, each row shifted a little, so that the balls tumble into place rather than stand in columns.
    Vec2 at{-0.8f + 0.2f * float(i % 9) + 0.03f * float(i / 9 % 3), 0.3f + 0.25f * float(i / 9)};
    BodyId2D ball = world.CreateBody(s, at);
    ColliderDef2D def = CircleDef({}, kBallRadius, ball);
    def.material = {0.05f, 0.2f};
    world.CreateCollider(def);
    pile.balls.push_back(ball);
  }
}

class RestingPile : public ::testing::TestWithParam<bool> {};

TEST_P(RestingPile, FallsAsleepAndWakesWhenTheFloorMoves) {
  Pile pile;
  FillChannel(pile, GetParam());
  for (int i = 0; i < 750; ++i) pile.world.Step();  // fifteen seconds
  EXPECT_EQ(CountAwake(pile.world, pile.balls), 0) << "a settled pile sleeps";
  float top = 0;
  for (BodyId2D b : pile.balls) top = std::max(top, pile.world.BodyPosition(b).y);
  EXPECT_LT(top, 2.2f) << "it settled into a pile: a hundred balls fill about eleven rows";

  // Moving what the pile rests on wakes it.
  if (GetParam()) {
    pile.world.SetBodyPose(pile.floorBody, {0, -0.3f}, 0);
  } else {
    pile.world.SetColliderPose(pile.floor, {0, -0.3f}, 0);
  }
  pile.world.Step();
  EXPECT_GT(CountAwake(pile.world, pile.balls), 0);
}

INSTANTIATE_TEST_SUITE_P(Floors, RestingPile, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "KinematicFloor" : "FixedFloor"; });

// A flap on a sprung hinge held shut against its limit, as a door closed by its spring.
TEST(SprungHinge, AtRestAgainstItsLimitSleeps) {
  World2D world;
  world.SetGravity({0, 0});
  BodyId2D flap = world.CreateBody(Settings(BodyType2D::Dynamic), {0, -0.5f});
  world.CreateCollider(BoxDef({}, {0.1f, 1}, flap));
  HingeDef2D hinge;
  hinge.a = flap;
  hinge.anchor = {0, 0};
  hinge.useLimits = true;
  hinge.lowerAngle = 0;
  hinge.upperAngle = 80;
  hinge.useSpring = true;
  hinge.springAngle = -10;  // pulls it against the lower limit
  hinge.springFrequency = 1;
  hinge.springDampingRatio = 1;
  JointId2D joint = world.CreateHinge(hinge);
  world.SetAngularVelocity(flap, 90);
  for (int i = 0; i < 250; ++i) world.Step();
  EXPECT_NEAR(world.HingeAngle(joint), 0, 2.5f);
  EXPECT_FALSE(world.Awake(flap)) << "the spring's last push does not keep it awake";

  // Pushed open, it wakes, and its spring shuts it again.
  world.AddImpulse(flap, {2, 0});
  EXPECT_TRUE(world.Awake(flap));
  float widest = 0;
  for (int i = 0; i < 25; ++i) {
    world.Step();
    widest = std::max(widest, world.HingeAngle(joint));
  }
  EXPECT_GT(widest, 5);
  for (int i = 0; i < 250; ++i) world.Step();
  EXPECT_NEAR(world.HingeAngle(joint), 0, 2.5f);
  EXPECT_FALSE(world.Awake(flap));
}

}  // namespace
}  // namespace explore
