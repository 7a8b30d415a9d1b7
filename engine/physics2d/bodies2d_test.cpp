#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/physics2d_test_util.h"
#include "engine/physics2d/world2d.h"

namespace explore {
namespace {

using namespace test2d;

struct FastCase {
  float speed;
  float stepLength;
  friend void PrintTo(const FastCase& c, std::ostream* os) { *os << c.speed << " u/s, step " << c.stepLength; }
};

class FastBodies : public ::testing::TestWithParam<FastCase> {};

// A small ball fired at a wall thinner than one step's travel: a fixed one, and a heavy loose one.
TEST_P(FastBodies, StopAtAThinWall) {
  for (bool looseWall : {false, true}) {
    World2D world;
    world.SetGravity({0, 0});
    world.SetStepLength(GetParam().stepLength);
    BodyId2D wallBody;
    if (looseWall) {
      BodySettings2D heavy = Settings(BodyType2D::Dynamic);
      heavy.mass = 1000;
      wallBody = world.CreateBody(heavy);
    }
    world.CreateCollider(BoxDef({5, 0}, {0.05f, 4}, wallBody));
    BodyId2D ball = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 0});
    world.CreateCollider(CircleDef({}, 0.1f, ball));
    world.SetVelocity(ball, {GetParam().speed, 0});
    for (int i = 0; i < 100; ++i) world.Step();
    float wallX = looseWall ? world.BodyPosition(wallBody).x : 0;
    EXPECT_LT(world.BodyPosition(ball).x, wallX + 5.0f) << (looseWall ? "loose wall" : "fixed wall");
  }
}

TEST_P(FastBodies, CrossOpenSpaceAtFullSpeed) {
  World2D world;
  world.SetGravity({0, 0});
  world.SetStepLength(GetParam().stepLength);
  BodyId2D ball = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 0});
  world.CreateCollider(CircleDef({}, 0.1f, ball));
  world.SetVelocity(ball, {GetParam().speed, 0});
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_NEAR(world.BodyPosition(ball).x, GetParam().speed * GetParam().stepLength * 10, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastBodies,
                         ::testing::Values(FastCase{50, 0.02f}, FastCase{200, 0.02f}, FastCase{200, 0.05f},
                                           FastCase{200, 1.0f / 60}));

struct DragCase {
  float drag;
  float speed;
  float stepLength;
  friend void PrintTo(const DragCase& c, std::ostream* os) {
    *os << "drag " << c.drag << ", " << c.speed << " u/s, step " << c.stepLength;
  }
};

class Drag : public ::testing::TestWithParam<DragCase> {};

TEST_P(Drag, DividesVelocityByOnePlusDragTimesStep) {
  const DragCase& c = GetParam();
  World2D world;
  world.SetGravity({0, 0});
  world.SetStepLength(c.stepLength);
  BodySettings2D s = Settings(BodyType2D::Dynamic);
  s.drag = c.drag;
  BodyId2D body = world.CreateBody(s);
  world.CreateCollider(CircleDef({}, 0.5f, body));
  world.SetVelocity(body, {c.speed, 0});
  world.Step();
  EXPECT_NEAR(world.Velocity(body).x, c.speed / (1 + c.drag * c.stepLength), c.speed * 1e-5f);
}

// The fast cases are cut into sub-steps, which must not change the result.
INSTANTIATE_TEST_SUITE_P(Cases, Drag,
                         ::testing::Values(DragCase{0, 10, 0.02f}, DragCase{1, 10, 0.02f}, DragCase{5, 10, 0.02f},
                                           DragCase{2, 200, 0.02f}, DragCase{10, 150, 0.05f}));

struct MoveCase {
  const char* name;
  BodyType2D type;
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class MoveTo : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTo, StopsAtAWallAndLeavesNoVelocity) {
  World2D world;
  world.CreateCollider(BoxDef({3, 0}, {0.2f, 4}));  // its face at x = 2.9
  BodyId2D body = world.CreateBody(Settings(GetParam().type), {0, 0});
  world.CreateCollider(BoxDef({}, {1, 1}, body));
  world.MoveTo(body, {5, 0}, 0);
  world.Step();
  EXPECT_LT(world.BodyPosition(body).x, 2.41f);
  EXPECT_GT(world.BodyPosition(body).x, 1.0f);
  EXPECT_NEAR(world.Velocity(body).x, 0, 1e-6f);
  EXPECT_NEAR(world.Velocity(body).y, 0, 1e-6f);
}

TEST_P(MoveTo, ReachesAFreeGoalExactly) {
  World2D world;
  BodyId2D body = world.CreateBody(Settings(GetParam().type), {0, 0});
  world.CreateCollider(BoxDef({}, {1, 1}, body));
  world.MoveTo(body, {1.5f, -0.5f}, 30);
  world.Step();
  EXPECT_NEAR(world.BodyPosition(body).x, 1.5f, 1e-4f);
  EXPECT_NEAR(world.BodyPosition(body).y, -0.5f, 1e-4f);
  EXPECT_NEAR(world.BodyAngle(body), 30, 1e-3f);
  EXPECT_EQ(world.Velocity(body), (Vec2{0, 0}));
}

TEST_P(MoveTo, SlidesAlongAFloorItTouches) {
  World2D world;
  world.CreateCollider(BoxDef({0, -0.5f}, {20, 1}));
  BodyId2D body = world.CreateBody(Settings(GetParam().type), {0, 0.5f});
  world.CreateCollider(BoxDef({}, {1, 1}, body));
  for (int i = 0; i < 10; ++i) world.Step();  // settled on the floor
  Vec2 start = world.BodyPosition(body);
  for (int i = 1; i <= 5; ++i) {
    world.MoveTo(body, start + Vec2{0.2f * float(i), 0}, 0);
    world.Step();
  }
  EXPECT_NEAR(world.BodyPosition(body).x, start.x + 1, 0.01f);
  EXPECT_NEAR(world.BodyPosition(body).y, start.y, 0.01f);
}

TEST(MoveToKinematic, PushesDynamicBodiesAside) {
  World2D world;
  world.SetGravity({0, 0});
  BodyId2D pusher = world.CreateBody(Settings(BodyType2D::Kinematic), {0, 0});
  world.CreateCollider(BoxDef({}, {1, 1}, pusher));
  BodyId2D crate = world.CreateBody(Settings(BodyType2D::Dynamic), {1.5f, 0});
  world.CreateCollider(BoxDef({}, {1, 1}, crate));
  for (int i = 1; i <= 20; ++i) {
    world.MoveTo(pusher, {0.1f * float(i), 0}, 0);
    world.Step();
  }
  EXPECT_NEAR(world.BodyPosition(pusher).x, 2, 1e-4f);
  EXPECT_GT(world.BodyPosition(crate).x, 2.9f);
}

INSTANTIATE_TEST_SUITE_P(Types, MoveTo,
                         ::testing::Values(MoveCase{"Dynamic", BodyType2D::Dynamic},
                                           MoveCase{"Kinematic", BodyType2D::Kinematic}),
                         [](const auto& info) { return info.param.name; });

struct BodyFixture : ::testing::Test {
  World2D world;
  BodyId2D body = world.CreateBody(Settings(BodyType2D::Dynamic));
  ColliderId2D collider = world.CreateCollider(CircleDef({}, 0.5f, body));
  float h = world.StepLength();
};

TEST_F(BodyFixture, AForceLastsOneStep) {
  world.SetGravity({0, 0});
  world.AddForce(body, {10, 0});
  world.Step();
  EXPECT_NEAR(world.Velocity(body).x, 10 * h, 1e-5f);
  world.Step();
  EXPECT_NEAR(world.Velocity(body).x, 10 * h, 1e-5f);
}

TEST_F(BodyFixture, TinyMassTakesImpulsesAndFallsLikeAnyOther) {
  BodySettings2D s = world.BodySettings(body);
  s.mass = 0.001f;
  world.SetBodySettings(body, s);
  world.AddImpulse(body, {0.002f, 0});
  EXPECT_NEAR(world.Velocity(body).x, 2, 1e-4f);
  world.Step();
  EXPECT_NEAR(world.Velocity(body).y, -9.81f * h, 1e-4f);
}

TEST_F(BodyFixture, GravityScaleAngularDragAndTorque) {
  BodySettings2D s = world.BodySettings(body);
  s.gravityScale = 0.5f;
  s.angularDrag = 3;
  world.SetBodySettings(body, s);
  world.SetAngularVelocity(body, 90);
  world.Step();
  EXPECT_NEAR(world.Velocity(body).y, -9.81f * 0.5f * h, 1e-5f);
  EXPECT_NEAR(world.AngularVelocity(body), 90 / (1 + 3 * h), 1e-3f);
  float before = world.AngularVelocity(body);
  world.AddTorque(body, 1);
  world.Step();
  EXPECT_GT(world.AngularVelocity(body), before);
}

TEST_F(BodyFixture, ShortestStepsAddUp) {
  world.SetStepLength(1.0f / 3000);
  EXPECT_FLOAT_EQ(world.StepLength(), 1.0f / 3000);
  for (int i = 0; i < 300; ++i) world.Step();
  EXPECT_NEAR(world.Velocity(body).y, -0.981f, 1e-3f);
}

TEST_F(BodyFixture, FreezingClearsVelocityAndHoldsTheAxis) {
  world.SetVelocity(body, {3, 4});
  BodySettings2D s = world.BodySettings(body);
  s.freeze.x = true;
  world.SetBodySettings(body, s);
  EXPECT_EQ(world.Velocity(body), (Vec2{0, 0}));
  world.AddImpulse(body, {5, 0});
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_NEAR(world.BodyPosition(body).x, 0, 1e-6f);
  EXPECT_LT(world.BodyPosition(body).y, -0.1f);
}

TEST_F(BodyFixture, WritingAPoseTeleportsAndKeepsVelocity) {
  world.SetGravity({0, 0});
  world.SetVelocity(body, {1, 0});
  world.SetBodyPose(body, {10, 10}, 45);
  EXPECT_EQ(world.BodyPosition(body), (Vec2{10, 10}));
  EXPECT_NEAR(world.BodyAngle(body), 45, 1e-4f);
  world.Step();
  EXPECT_NEAR(world.BodyPosition(body).x, 10 + h, 1e-5f);
}

TEST(Shapes, ConcaveTenCornerPolygonRestsOnItsBase) {
  World2D world;
  world.CreateCollider(BoxDef({0, -0.5f}, {40, 1}));
  BodySettings2D s = Settings(BodyType2D::Dynamic);
  s.freeze.rotation = true;
  BodyId2D body = world.CreateBody(s, {0, 2});
  world.CreateCollider(PolygonDef(TenCornerC(), {}, body));
  for (int i = 0; i < 150; ++i) world.Step();
  // The base is the body's y = 0 line.
  EXPECT_NEAR(world.BodyPosition(body).y, 0, 0.03f);
}

TEST(Joints, HingeMotorTurnsAndLimitsHold) {
  World2D world;
  world.SetGravity({0, 0});
  BodyId2D wheel = world.CreateBody(Settings(BodyType2D::Dynamic));
  world.CreateCollider(CircleDef({}, 1, wheel));
  HingeDef2D def;
  def.a = wheel;
  def.useMotor = true;
  def.motorSpeed = 90;
  def.maxMotorTorque = 1000;
  JointId2D hinge = world.CreateHinge(def);
  for (int i = 0; i < 50; ++i) world.Step();
  EXPECT_NEAR(world.HingeAngle(hinge), 90, 2);
  EXPECT_NEAR(world.BodyPosition(wheel).x, 0, 1e-3f);

  // A rod pinned at one end, level at first, stopped 30 degrees below level.
  World2D swing;
  BodyId2D bob = swing.CreateBody(Settings(BodyType2D::Dynamic), {1, 0});
  swing.CreateCollider(BoxDef({}, {2, 0.2f}, bob));
  HingeDef2D limited;
  limited.a = bob;
  limited.anchor = {0, 0};
  limited.useLimits = true;
  limited.lowerAngle = -30;
  limited.upperAngle = 30;
  JointId2D pin = swing.CreateHinge(limited);
  for (int i = 0; i < 100; ++i) {
    swing.Step();
    ASSERT_GE(swing.HingeAngle(pin), -31.0f);  // the limit gives a little on impact; free, it would reach -90
  }
  EXPECT_NEAR(swing.HingeAngle(pin), -30, 0.5f);
}

// A flap hanging from a pin, free to swing only one way and sprung shut: a one-way gate.
struct Flap {
  World2D world;
  BodyId2D flap, ball;
  JointId2D hinge;
  explicit Flap(float ballSpeed) {
    world.SetGravity({0, 0});
    flap = world.CreateBody(Settings(BodyType2D::Dynamic), {0, -0.5f});
    world.CreateCollider(BoxDef({}, {0.1f, 1}, flap));
    HingeDef2D def;
    def.a = flap;
    def.anchor = {0, 0};
    def.useLimits = true;
    def.lowerAngle = 0;
    def.upperAngle = 80;
    def.useSpring = true;
    def.springFrequency = 0.5f;
    def.springDampingRatio = 1;
    hinge = world.CreateHinge(def);
    ball = world.CreateBody(Settings(BodyType2D::Dynamic), {ballSpeed > 0 ? -1.0f : 1.0f, -0.8f});
    world.CreateCollider(CircleDef({}, 0.15f, ball));
    world.SetVelocity(ball, {ballSpeed, 0});
  }
};

TEST(Joints, ASprungHingeWithLimitsLetsBodiesThroughOneWayAndClosesBehindThem) {
  Flap through(4);
  float widest = 0;
  for (int i = 0; i < 50; ++i) {
    through.world.Step();
    widest = std::max(widest, through.world.HingeAngle(through.hinge));
  }
  EXPECT_GT(through.world.BodyPosition(through.ball).x, 0.5f) << "pushed open from the left";
  EXPECT_GT(widest, 30);
  for (int i = 0; i < 100; ++i) through.world.Step();
  EXPECT_NEAR(through.world.HingeAngle(through.hinge), 0, 2) << "and swung shut again by its spring";

  Flap against(-4);
  for (int i = 0; i < 100; ++i) {
    against.world.Step();
    ASSERT_GE(against.world.HingeAngle(against.hinge), -3.0f);  // the limit gives a little on impact
  }
  EXPECT_GT(against.world.BodyPosition(against.ball).x, 0.1f) << "from the right the flap holds";
}

TEST(Joints, RodHoldsItsLengthAndSpringStretches) {
  for (float frequency : {0.0f, 2.0f}) {
    World2D world;
    BodyId2D bob = world.CreateBody(Settings(BodyType2D::Dynamic), {0, -2});
    world.CreateCollider(CircleDef({}, 0.2f, bob));
    SpringDef2D def;
    def.a = bob;
    def.anchorA = {0, -2};
    def.anchorB = {0, 0};
    def.frequency = frequency;
    def.dampingRatio = 1;
    JointId2D joint = world.CreateSpring(def);
    for (int i = 0; i < 100; ++i) world.Step();
    float length = -world.BodyPosition(bob).y;
    if (frequency == 0) {
      EXPECT_NEAR(length, 2, 0.01f);
    } else {
      // Spring at rest under gravity: stretched by g / (2πf)².
      EXPECT_NEAR(length, 2 + 9.81f / std::pow(2 * kPi * frequency, 2.0f), 0.02f);
    }
    world.DestroyBody(bob);
    EXPECT_FALSE(world.Exists(joint));
  }
}

TEST(Bodies, DestroyingABodyLeavesItsCollidersInPlace) {
  World2D world;
  BodyId2D body = world.CreateBody(Settings(BodyType2D::Kinematic), {3, 1});
  ColliderId2D c = world.CreateCollider(CircleDef({1, 0}, 0.5f, body));
  world.DestroyBody(body);
  ASSERT_TRUE(world.Exists(c));
  EXPECT_FALSE(world.ColliderDef(c).body);
  EXPECT_EQ(world.OverlapPoint({4, 1}), std::vector{c});
  EXPECT_THROW(world.BodyPosition(body), std::out_of_range);
}

}  // namespace
}  // namespace explore

namespace explore {
namespace {

using namespace test2d;

struct PlatformRemoval {
  const char* name;
  void (*remove)(World2D&, ColliderId2D platform);
  friend void PrintTo(const PlatformRemoval& c, std::ostream* os) { *os << c.name; }
};

class SleepingOnAPlatform : public ::testing::TestWithParam<PlatformRemoval> {};

// A box asleep on a platform must fall once the platform goes, however it goes.
TEST_P(SleepingOnAPlatform, WakesWhenThePlatformGoes) {
  World2D world;
  ColliderId2D platform = world.CreateCollider(BoxDef({0, -0.5f}, {4, 1}));
  BodyId2D box = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 0.5f});
  world.CreateCollider(BoxDef({}, {1, 1}, box));
  for (int i = 0; i < 200; ++i) world.Step();  // long past falling asleep
  GetParam().remove(world, platform);
  for (int i = 0; i < 25; ++i) world.Step();
  EXPECT_LT(world.BodyPosition(box).y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SleepingOnAPlatform,
    ::testing::Values(PlatformRemoval{"PoseWrite",
                                      [](World2D& w, ColliderId2D p) {
                                        w.SetColliderPose(p, {100, 0}, 0);
                                      }},
                      PlatformRemoval{"Disable", [](World2D& w, ColliderId2D p) { w.SetColliderEnabled(p, false); }},
                      PlatformRemoval{"Destroy", [](World2D& w, ColliderId2D p) { w.DestroyCollider(p); }}),
    [](const auto& info) { return info.param.name; });

TEST(Shapes, EdgeChainsCarryBodiesAndMeetRays) {
  // A V open at the top, and a closed loop in that shape with a lid well above: both hold from either side.
  for (bool loop : {false, true}) {
    World2D world;
    ColliderDef2D chain = BoxDef({}, {});
    chain.shape = Shape2D::EdgeChain;
    chain.points = loop ? std::vector<Vec2>{{-5, 0}, {0, -1}, {5, 0}, {5, 10}, {-5, 10}}
                        : std::vector<Vec2>{{5, 0}, {0, -1}, {-5, 0}};
    chain.loop = loop;
    ColliderId2D ground = world.CreateCollider(chain);
    BodyId2D ball = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 2});
    world.CreateCollider(CircleDef({}, 0.5f, ball));
    for (int i = 0; i < 150; ++i) world.Step();
    // The ball settles in the dip; the 0.5 radius touches both slopes a little above the corner.
    EXPECT_NEAR(world.BodyPosition(ball).x, 0, 0.05f) << loop;
    EXPECT_NEAR(world.BodyPosition(ball).y, -1 + 0.5f * std::sqrt(26.0f) / 5, 0.03f) << loop;
    auto hit = world.Raycast({2.5f, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    EXPECT_NEAR(hit->point.y, -0.5f, 1e-4f);
  }
}

TEST(Materials, BouncinessReturnsABallToItsHeight) {
  for (float bounciness : {0.0f, 1.0f}) {
    World2D world;
    world.CreateCollider(BoxDef({0, -0.5f}, {10, 1}));
    BodyId2D ball = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 3});
    ColliderDef2D def = CircleDef({}, 0.5f, ball);
    def.material.bounciness = bounciness;
    world.CreateCollider(def);
    float highestAfterBounce = 0;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
      world.Step();
      if (world.Velocity(ball).y > 0) bounced = true;
      if (bounced) highestAfterBounce = std::max(highestAfterBounce, world.BodyPosition(ball).y);
    }
    if (bounciness == 0) {
      EXPECT_LT(highestAfterBounce, 0.6f);
    } else {
      EXPECT_GT(highestAfterBounce, 2.7f);
    }
  }
}

}  // namespace
}  // namespace explore
