/*
 * Drives the 3D physics world through its public calls and checks poses, velocities, ray hits and
 * the events that come out. Small builders fill in collider and body settings, a test creates
 * objects from them, steps the world and drains its event queue. Expected numbers come from plain
 * mechanics at the default step of 0.02 seconds, so a changed default for step length, mass or
 * gravity shifts them. Touching pairs are reported in either order, which is why the checks accept
 * a and b both ways round.
 */
#include "engine/physics3d/world3d.h"

#include <gtest/gtest.h>

#include <optional>

namespace explore {
namespace {

// Without a body, `at` is a place in the world; with one, it is an offset from that body.
ColliderDef3D Box(Vec3 at, Vec3 size, BodyId3D body = {}, bool trigger = false) {
  ColliderDef3D def;
  def.shape = Shape3D::Box;
  def.size = size;
  def.position = at;
  def.body = body;
  def.trigger = trigger;
  return def;
}

// Starts from a box of zero size, so the radius alone gives the collider its extent.
ColliderDef3D Sphere(float radius, BodyId3D body) {
  ColliderDef3D def = Box({}, {}, body);
  def.shape = Shape3D::Sphere;
  def.radius = radius;
  return def;
}

BodySettings3D Settings(BodyType3D type, bool gravity = true) {
  BodySettings3D s;
  s.type = type;
  s.useGravity = gravity;
  return s;
}

// Draining the queue also returns events raised before this step, such as the end of a contact
// whose collider was disabled. A test that wants those apart must call TakeEvents first.
std::vector<ContactPhase> StepPhases(World3D& world) {
  world.Step();
  std::vector<ContactPhase> phases;
  for (const auto& e : world.TakeEvents()) phases.push_back(e.phase);
  return phases;
}

using Phases = std::vector<ContactPhase>;
constexpr ContactPhase kBegin = ContactPhase::Begin;
constexpr ContactPhase kStay = ContactPhase::Stay;
constexpr ContactPhase kEnd = ContactPhase::End;

TEST(World3D, SphereFallsOntoABoxAndRestsWithOneContact) {
  World3D world;
  // The box is 1 high with its centre at -0.5, so its top lies at y = 0 and a ball of radius 0.5
  // must come to rest with its centre at 0.5.
  ColliderId3D ground = world.CreateCollider(Box({0, -0.5f, 0}, {10, 1, 10}));
  BodyId3D ball = world.CreateBody(Settings(BodyType3D::Dynamic), {0, 3, 0});
  ColliderId3D sphere = world.CreateCollider(Sphere(0.5f, ball));
  std::vector<ContactEvent3D> events;
  // 200 steps make 4 seconds; the fall of 2.5 units takes about 0.7, which leaves time to settle.
  for (int i = 0; i < 200; ++i) {
    world.Step();
    for (const auto& e : world.TakeEvents()) events.push_back(e);
  }
  EXPECT_NEAR(world.BodyPosition(ball).y, 0.5f, 0.02f);
  EXPECT_NEAR(world.Velocity(ball).y, 0, 0.05f);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().phase, kBegin);
  // After the first Begin only Stay may follow: a bounce that broke the contact, or a sleeping
  // ball that lost it, would show up as an End.
  for (size_t i = 1; i < events.size(); ++i) EXPECT_EQ(events[i].phase, kStay) << i;
  const ContactEvent3D& last = events.back();
  EXPECT_FALSE(last.trigger);
  EXPECT_TRUE((last.a == ground && last.b == sphere) || (last.a == sphere && last.b == ground));
  // The normal points from a to b, so it is flipped when the sphere comes first, to get the
  // ground's upward direction in both cases.
  Vec3 up = last.a == ground ? last.normal : -last.normal;
  EXPECT_NEAR(up.y, 1, 1e-3f);
  EXPECT_NEAR(last.point.y, 0, 0.02f);
}

TEST(World3D, ABodyAsleepOnABoxFallsWhenTheBoxGoes) {
  for (bool disable : {false, true}) {
    World3D world;
    ColliderId3D ground = world.CreateCollider(Box({0, -0.5f, 0}, {4, 1, 4}));
    BodyId3D ball = world.CreateBody(Settings(BodyType3D::Dynamic), {0, 0.5f, 0});
    world.CreateCollider(Sphere(0.5f, ball));
    for (int i = 0; i < 200; ++i) world.Step();  // Bullet puts bodies to sleep after two still seconds
    if (disable) {
      world.SetColliderEnabled(ground, false);
    } else {
      world.SetColliderPose(ground, {100, 0, 0}, {});
    }
    // Half a second of free fall covers about 1.25 units, taking the ball from 0.5 to below -0.7.
    // A ball left asleep would still hang at 0.5.
    for (int i = 0; i < 25; ++i) world.Step();
    EXPECT_LT(world.BodyPosition(ball).y, -0.5f) << (disable ? "disabled" : "moved");
  }
}

TEST(World3D, FastSmallBallStopsAtAThinWall) {
  World3D world;
  world.SetGravity({0, 0, 0});
  world.CreateCollider(Box({0, 0, 5}, {4, 4, 0.05f}));
  BodyId3D ball = world.CreateBody(Settings(BodyType3D::Dynamic));
  world.CreateCollider(Sphere(0.1f, ball));
  // At 200 units a second the ball covers 4 units a step, so step ends at z = 4 and 8 would
  // straddle the wall, which is 0.05 thick at z = 5. Testing only the end poses would miss it.
  world.SetVelocity(ball, {0, 0, 200});
  for (int i = 0; i < 50; ++i) world.Step();
  EXPECT_LT(world.BodyPosition(ball).z, 5);
}

TEST(World3D, CapsuleAndMeshCarryBodies) {
  World3D world;
  ColliderDef3D floor;
  floor.shape = Shape3D::Mesh;
  floor.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  // Both triangles are wound so that their right-hand normals point up, towards the falling
  // capsule.
  floor.triangles = {0, 2, 1, 0, 3, 2};
  world.CreateCollider(floor);
  BodyId3D pill = world.CreateBody(Settings(BodyType3D::Dynamic), {0, 3, 0});
  ColliderDef3D capsule = Box({}, {}, pill);
  capsule.shape = Shape3D::Capsule;
  capsule.radius = 0.25f;
  // The height includes the round caps: standing upright, the centre rests at 2 / 2 = 1, not at 1
  // plus the radius.
  capsule.height = 2;
  world.CreateCollider(capsule);
  BodySettings3D upright = Settings(BodyType3D::Dynamic);
  // Freezing the turn about x and z keeps the capsule from toppling, while it can still spin about
  // its own long axis.
  upright.constraints.rotationX = upright.constraints.rotationZ = true;
  world.SetBodySettings(pill, upright);
  for (int i = 0; i < 200; ++i) world.Step();
  EXPECT_NEAR(world.BodyPosition(pill).y, 1, 0.02f);  // standing on one end
}

TEST(World3D, RaysSeeWhatIsThereNowWithoutAStep) {
  World3D world;
  ColliderId3D wall = world.CreateCollider(Box({0, 0, 5}, {4, 4, 1}));
  BodyId3D body = world.CreateBody(Settings(BodyType3D::Kinematic), {0, 0, 10});
  ColliderId3D zone = world.CreateCollider(Box({}, {1, 1, 1}, body, true));
  auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);

  // The direction has length 2 here: it need not be a unit vector for both colliders to be found
  // in order.
  auto all = world.RaycastAll({0, 0, 0}, {0, 0, 2}, 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider, zone);  // triggers count
  EXPECT_EQ(all[1].body, body);

  // Moved and disabled without a step.
  world.SetBodyPose(body, {0, 0, 2}, {});
  // The zone now spans z = 1.5 to 2.5, in front of the wall's face at 4.5, so it becomes the
  // nearest hit.
  EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100)->collider, zone);
  world.SetColliderEnabled(zone, false);
  EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100)->collider, wall);

  auto def = world.ColliderDef(wall);
  def.layer = 4;
  world.SetColliderDef(wall, def);
  // A layer is a bit number in the mask: layer 4 is seen through 1 << 4 and hidden when that bit
  // is cleared.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 4)));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 4));
  // The wall's face is 4.5 away, beyond the reach of 4.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4));
}

struct TriggerCase {
  const char* name;
  std::optional<BodyType3D> moverBody;  // none: a collider of its own, moved by its pose
  bool moverTrigger;
  bool otherTrigger;
  bool expectEvents;
  // GoogleTest finds this overload by argument lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerPairs3D : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerPairs3D, BeginStayEndOncePerPair) {
  const TriggerCase& c = GetParam();
  World3D world;
  world.CreateCollider(Box({5, 0, 0}, {1, 1, 1}, {}, c.otherTrigger));
  BodyId3D body;
  ColliderId3D mover;
  if (c.moverBody) {
    // Gravity is off because velocity outlives a written pose: a dynamic mover would otherwise
    // gather downward speed from step to step.
    body = world.CreateBody(Settings(*c.moverBody, false), {-5, 0, 0});
    mover = world.CreateCollider(Box({}, {1, 1, 1}, body, c.moverTrigger));
  } else {
    mover = world.CreateCollider(Box({-5, 0, 0}, {1, 1, 1}, {}, c.moverTrigger));
  }
  Phases phases;
  // Two unit boxes overlap while their centres are less than 1 apart, here for x between 4 and 6.
  // So -5 gives nothing, 4.6 begins, 4.8 and 5.3 stay and the first 12 ends; the second 12 shows
  // that the end is raised once.
  for (float x : {-5.0f, 4.6f, 4.8f, 5.3f, 12.0f, 12.0f}) {
    if (body) {
      world.SetBodyPose(body, {x, 0, 0}, {});
    } else {
      world.SetColliderPose(mover, {x, 0, 0}, {});
    }
    for (ContactPhase p : StepPhases(world)) phases.push_back(p);
  }
  EXPECT_EQ(phases, c.expectEvents ? (Phases{kBegin, kStay, kStay, kEnd}) : Phases{});
}

// Events need a trigger on at least one side and a collider on a kinematic or dynamic body. The
// last two cases have a trigger but nothing on such a body, so they expect silence.
INSTANTIATE_TEST_SUITE_P(
    Partners, TriggerPairs3D,
    ::testing::Values(TriggerCase{"KinematicTriggerBodilessBox", BodyType3D::Kinematic, true, false, true},
                      TriggerCase{"KinematicBoxBodilessTrigger", BodyType3D::Kinematic, false, true, true},
                      TriggerCase{"DynamicTriggerBodilessTrigger", BodyType3D::Dynamic, true, true, true},
                      TriggerCase{"TwoBodilessColliders", std::nullopt, true, false, false},
                      TriggerCase{"StaticBodyTrigger", BodyType3D::Static, true, false, false}),
    [](const auto& info) { return info.param.name; });

// The world must be declared first, since members are initialised in order and the others are
// created in it. The trigger spans x = -0.5 to 0.5 and the box 0 to 1, so they overlap from the
// first step.
struct Overlapping3D : ::testing::Test {
  World3D world;
  BodyId3D body = world.CreateBody(Settings(BodyType3D::Kinematic));
  ColliderId3D trigger = world.CreateCollider(Box({}, {1, 1, 1}, body, true));
  ColliderId3D box = world.CreateCollider(Box({0.5f, 0, 0}, {1, 1, 1}));
};

TEST_F(Overlapping3D, DisablingEndsAndEnablingBeginsAgain) {
  EXPECT_EQ(StepPhases(world), Phases{kBegin});
  EXPECT_EQ(StepPhases(world), Phases{kStay});
  world.SetColliderEnabled(box, false);
  // The End is already queued before any step runs, and the next step must not raise it again.
  auto events = world.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, kEnd);
  EXPECT_TRUE(StepPhases(world).empty());
  world.SetColliderEnabled(box, true);
  EXPECT_EQ(StepPhases(world), Phases{kBegin});
  world.SetColliderScale(trigger, {1.5f, 1.5f, 1.5f});
  EXPECT_EQ(StepPhases(world), Phases{kStay});  // rescaling keeps the contact
  auto s = world.BodySettings(body);
  s.enabled = false;
  world.SetBodySettings(body, s);
  EXPECT_EQ(world.TakeEvents().size(), 1u);
}

TEST_F(Overlapping3D, ClearingRaisesNothing) {
  EXPECT_EQ(StepPhases(world), Phases{kBegin});
  // The pair is still in contact here, so an ordinary removal would have queued an End.
  world.Clear();
  EXPECT_TRUE(world.TakeEvents().empty());
  EXPECT_TRUE(StepPhases(world).empty());
  EXPECT_FALSE(world.Exists(box));
  EXPECT_THROW(world.BodyPosition(body), std::out_of_range);
}

// Turned boxes whose bounds meet long before the boxes do; the touch names the one child of a body it reaches.
TEST(World3D, ABoxTriggerTouchesTurnedBoxesOnlyWhereTheyMeet) {
  World3D world;
  const Quat diamond = Quat::Euler(0, 0, 45);  // a unit cube on its edge, its faces 0.5 from its centre
  BodyId3D body = world.CreateBody(Settings(BodyType3D::Kinematic, false), {}, diamond);
  ColliderId3D near = world.CreateCollider(Box({}, {1, 1, 1}, body));
  // The offset turns with the body, which puts this box about 3.5 units up and 3.5 to the side,
  // well away from the gate. It is there to check that a touch on a body with several colliders
  // names the right one.
  ColliderId3D far = world.CreateCollider(Box({0, 5, 0}, {1, 1, 1}, body));
  ColliderId3D gate = world.CreateCollider(Box({}, {1, 1, 1}, {}, true));
  // Along the shared face normal the centres are (0.85 + 0.62) × 0.7071 ≈ 1.04 apart, against two
  // half widths that add up to 1. The gate was created on top of the near box, but moving it
  // before the first step means that overlap is never reported.
  world.SetColliderPose(gate, {0.85f, 0.62f, 0}, diamond);  // face to face 0.04 apart, the bounds well overlapping
  EXPECT_TRUE(StepPhases(world).empty());
  world.SetColliderPose(gate, {0.75f, 0.62f, 0}, diamond);  // 0.03 into the near box
  world.Step();
  auto events = world.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, kBegin);
  EXPECT_TRUE(events[0].trigger);
  EXPECT_TRUE((events[0].a == near && events[0].b == gate) || (events[0].a == gate && events[0].b == near));
  EXPECT_NE(events[0].a, far);
}

TEST(World3D, DragFrozenAxesAndForces) {
  World3D world;
  world.SetGravity({0, 0, 0});
  BodySettings3D s = Settings(BodyType3D::Dynamic);
  s.drag = 2;
  BodyId3D body = world.CreateBody(s);
  world.CreateCollider(Sphere(0.5f, body));
  world.SetVelocity(body, {10, 0, 0});
  world.Step();
  // Drag divides the speed by 1 + drag × step: 10 / 1.04 ≈ 9.615. Multiplying by 1 - drag × step
  // would give 9.6, which the tolerance rejects.
  EXPECT_NEAR(world.Velocity(body).x, 10 / (1 + 2 * world.StepLength()), 1e-4f);

  s.drag = 0;
  s.constraints.positionX = true;
  world.SetBodySettings(body, s);
  // Freezing x drops the speed left along it as soon as the settings are written, before any step.
  EXPECT_EQ(world.Velocity(body), (Vec3{0, 0, 0}));
  world.AddForce(body, {5, 5, 0});
  Vec3 before = world.BodyPosition(body);
  world.Step();
  EXPECT_NEAR(world.BodyPosition(body).x, before.x, 1e-6f);
  // With the default mass of 1, a force of 5 over 0.02 seconds adds 0.1; had it lasted into the
  // second step, the speed would be 0.2.
  EXPECT_NEAR(world.Velocity(body).y, 5 * world.StepLength(), 1e-4f);
  world.Step();  // the force has gone
  EXPECT_NEAR(world.Velocity(body).y, 5 * world.StepLength(), 1e-4f);
}

TEST(World3D, SpringHangsAtItsStretchAndTakesNewSettingsAndBodies) {
  World3D world;
  BodyId3D bob = world.CreateBody(Settings(BodyType3D::Dynamic), {0, -2, 0});
  world.CreateCollider(Sphere(0.2f, bob));
  SpringDef3D def;
  def.a = bob;
  // No second body is set, so this anchor is a point in the world.
  def.anchorB = {0, 0, 0};
  def.minLength = def.maxLength = 2;
  def.stiffness = 50;
  def.damping = 5;
  JointId3D spring = world.CreateSpring(def);
  for (int i = 0; i < 500; ++i) world.Step();
  // At rest the spring's pull equals the weight: 9.81 / 50 ≈ 0.196 beyond the length of 2.
  EXPECT_NEAR(world.BodyPosition(bob).y, -2 - 9.81f / 50, 0.01f);

  // A mass scale of 2 halves what the spring does to the bob: the stretch doubles.
  def.massScaleA = 2;
  world.SetSpring(spring, def);
  for (int i = 0; i < 800; ++i) world.Step();
  EXPECT_NEAR(world.BodyPosition(bob).y, -2 - 2 * 9.81f / 50, 0.01f);

  // Reconnected to a body of its own, anchored 1 below it: the bob hangs off that point.
  BodyId3D hook = world.CreateBody(Settings(BodyType3D::Kinematic), {0, 1, 0});
  def.b = hook;
  // The anchor is relative to the hook at y = 1, so it lands on the world's origin; with a rest
  // length of 0, the bob hangs just the stretch of 0.196 below it.
  def.anchorB = {0, -1, 0};
  def.massScaleA = 1;
  def.minLength = def.maxLength = 0;
  world.SetSpring(spring, def);
  EXPECT_EQ(world.Spring(spring).b, hook);
  for (int i = 0; i < 800; ++i) world.Step();
  EXPECT_NEAR(world.BodyPosition(bob).y, -9.81f / 50, 0.01f);
  world.DestroyBody(hook);
  // The bob still exists, but losing either body ends the spring.
  EXPECT_FALSE(world.Exists(spring));
}

TEST(World3D, TorqueTurnsForOneStepAndATorqueImpulseAtOnce) {
  // A solid ball of 1 kg and radius 0.5 has the moment of inertia 2/5 m r² = 0.1 kg m².
  constexpr float kInertia = 0.1f, kDegreesPerRadian = 57.29578f;
  // A torque of 1 for 0.02 seconds gives 0.02 / 0.1 = 0.2 radians, about 11.5 degrees, per second;
  // an impulse of 0.1 gives 1 radian, about 57.3 degrees, per second.
  struct Case {
    bool impulse, frozen;
    float spin;  // degrees per second about z after one step
  } cases[] = {
      {false, false, 1 * 0.02f / kInertia * kDegreesPerRadian},
      {true, false, 0.1f / kInertia * kDegreesPerRadian},
      {false, true, 0},
      {true, true, 0},
  };
  for (const Case& c : cases) {
    World3D world;
    BodySettings3D settings = Settings(BodyType3D::Dynamic, false);
    // Angular drag would slow the spin, and the same value is expected after the second step.
    settings.angularDrag = 0;
    settings.constraints.rotationZ = c.frozen;
    BodyId3D ball = world.CreateBody(settings);
    world.CreateCollider(Sphere(0.5f, ball));
    if (c.impulse) {
      world.AddTorqueImpulse(ball, {0, 0, 0.1f});
      EXPECT_NEAR(world.AngularVelocity(ball).z, c.spin, 1e-2f) << "an impulse turns it at once";
    } else {
      world.AddTorque(ball, {0, 0, 1});
    }
    world.Step();
    EXPECT_NEAR(world.AngularVelocity(ball).z, c.spin, 1e-2f) << c.impulse << c.frozen;
    world.Step();  // a torque lasts one step
    EXPECT_NEAR(world.AngularVelocity(ball).z, c.spin, 1e-2f) << c.impulse << c.frozen;
  }
}

TEST(World3D, FastOrMovedBodiesCannotPassThroughAThinTrigger) {
  struct Case {
    const char* name;
    BodyType3D type;
    bool moved;  // by a written pose rather than by its speed
  } cases[] = {
      {"a ball at 200 units a second", BodyType3D::Dynamic, false},
      {"a ball put 4 units on", BodyType3D::Dynamic, true},
      {"a kinematic body put 4 units on", BodyType3D::Kinematic, true},
  };
  for (const Case& c : cases) {
    World3D world;
    ColliderId3D gate = world.CreateCollider(Box({5, 0, 0}, {0.1f, 2, 2}, {}, true));
    BodyId3D ball = world.CreateBody(Settings(c.type, false), {3, 0, 0});
    ColliderId3D shape = world.CreateCollider(Sphere(0.2f, ball));
    // The path swept for triggers starts where the body stood after the last step, so this step
    // fixes that start at x = 3.
    world.Step();
    ASSERT_TRUE(world.TakeEvents().empty()) << c.name;
    if (c.moved) {
      world.SetBodyPose(ball, {7, 0, 0}, {});
    } else {
      // 200 × 0.02 = 4 units, the same way from 3 to 7 as the written pose. The ball overlaps the
      // gate at neither end, so only the path between can find it.
      world.SetVelocity(ball, {200, 0, 0});
    }
    world.Step();
    ASSERT_GT(world.BodyPosition(ball).x, 6.9f) << c.name << ": it went past the gate within the step";
    auto events = world.TakeEvents();
    ASSERT_EQ(events.size(), 1u) << c.name;
    EXPECT_EQ(events[0].phase, ContactPhase::Begin) << c.name;
    EXPECT_TRUE(events[0].trigger) << c.name;
    EXPECT_TRUE((events[0].a == gate && events[0].b == shape) || (events[0].a == shape && events[0].b == gate));
    if (c.moved) world.SetVelocity(ball, {});
    // The moved bodies stay at 7 and the fast ball flies on, all clear of the gate, so the contact
    // begun in passing ends one step later.
    world.Step();
    events = world.TakeEvents();
    ASSERT_EQ(events.size(), 1u) << c.name;
    EXPECT_EQ(events[0].phase, ContactPhase::End) << c.name;
  }
}

}  // namespace
}  // namespace explore
