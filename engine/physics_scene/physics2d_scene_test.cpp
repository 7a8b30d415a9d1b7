/*
 * Drives the 2D physics system through a real World and checks what scene code can observe:
 * contact messages, written-back poses, joint angles and query results. Objects made by Thing
 * carry a ContactLog, whose lines read receiver.phase:partner, so a test can compare a whole
 * step's events as strings. Setup happens on objects and components, and a step or a static query
 * then carries it into the physics world. At normal time scale each frame lasts 0.02 s, so
 * Step(50) is one simulated second, which the expected distances and angles rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/contact_log.h"
#include "engine/physics_scene/hinge_joint2d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore::testing {
COMPONENT(ContactLog, FIELDS(label));

namespace {

using Lines = std::vector<std::string>;

// Constructing physics makes it the current system, so the static Physics2D calls in these tests
// act on this fixture's instance.
class Scene2D : public ::testing::Test {
 protected:
  Scene2D() {
    world.AddSystem(&physics);
    // The log is not a fixture member, so lines left by an earlier test would otherwise turn up in
    // this one.
    Log().clear();
  }

  // One frame of exactly one physics step.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) world.Frame(0.02f);
  }
  Object& Thing(const std::string& name, Vec2 at, Object* parent = nullptr) {
    Object& o = world.CreateObject(name, parent);
    o.SetPosition(at);
    o.Add<ContactLog>().label = name;
    return o;
  }
  // Hands over the lines so far and leaves the log empty, so the next check sees only events
  // raised after this call.
  Lines TakeLog() { return std::exchange(Log(), {}); }

  Physics2D physics;  // outlives the world, which still calls it while closing
  World world;
};

TEST_F(Scene2D, TriggerOfKinematicBodyAndBodilessColliderMovedByPositionReachesBothSidesOncePerStep) {
  Object& mover = Thing("Mover", {0, 0});
  mover.Add<Rigidbody2D>().bodyType = BodyType2D::Kinematic;
  mover.Add<BoxCollider2D>();
  Object& zone = Thing("Zone", {5, 0});
  zone.Add<BoxCollider2D>().isTrigger = true;

  // Default boxes are 1 × 1: Mover covers x -0.5 to 0.5 and Zone 4.5 to 5.5, so nothing touches.
  // Once moved to 0.5, Zone covers 0 to 1 and overlaps Mover.
  Step();
  EXPECT_TRUE(TakeLog().empty());
  zone.SetPosition({0.5f, 0});  // no body: only its object moved
  Step();
  EXPECT_EQ(TakeLog(), (Lines{"Mover.begin:Zone", "Zone.begin:Mover"}));
  // The record is seen from the receiver: collider is the partner's, ownCollider is Zone's.
  EXPECT_TRUE(zone.Get<ContactLog>()->last.trigger);
  EXPECT_EQ(zone.Get<ContactLog>()->last.collider.Get(), mover.Get<BoxCollider2D>());
  EXPECT_EQ(zone.Get<ContactLog>()->last.ownCollider.Get(), zone.Get<BoxCollider2D>());
  Step();
  EXPECT_EQ(TakeLog(), (Lines{"Mover.stay:Zone", "Zone.stay:Mover"}));
  mover.SetPosition({-5, 0});  // the kinematic body is teleported by its transform
  Step();
  EXPECT_EQ(TakeLog(), (Lines{"Mover.end:Zone", "Zone.end:Mover"}));
  Step();
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(Scene2D, CollisionsReachBothSidesWithTheNormalPointingAtThePartner) {
  Object& ball = Thing("Ball", {0, 0.6f});
  ball.Add<Rigidbody2D>();
  ball.Add<CircleCollider2D>().radius = 0.5f;
  Object& ground = Thing("Ground", {0, -0.5f});
  ground.Add<BoxCollider2D>().size = {10, 1};

  // The ball's lowest point starts 0.1 above the ground's top at y = 0. Falling from rest it lands
  // after about seven steps, so ten steps include the landing.
  Step(10);
  Lines log = TakeLog();
  // Only the begin lines are counted, because the number of stay lines depends on the step in
  // which the ball lands.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ball.begin:Ground"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ground.begin:Ball"), 1);
  EXPECT_LT(ball.Get<ContactLog>()->last.normal.y, -0.9f);
  EXPECT_GT(ground.Get<ContactLog>()->last.normal.y, 0.9f);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);  // the dynamic body's pose is written back
}

TEST_F(Scene2D, HidingDisablingOrDestroyingEndsTheContactOnThePartnerAndUnloadingRaisesNothing) {
  // The values index the expected array below, so both must keep the same order.
  enum How { Hide, DisableCollider, DestroyObject, DestroyCollider };
  for (How how : {Hide, DisableCollider, DestroyObject, DestroyCollider}) {
    Object& body = Thing("Body", {0, 0});
    // Without gravity the body stays inside the zone, so only the removal can end the contact.
    body.Add<Rigidbody2D>().gravityScale = 0;
    body.Add<CircleCollider2D>();
    Object& zone = Thing("Zone", {0, 0});
    // Two of the cases destroy something of the zone; the reference lets the cleanup ask whether
    // the object itself still exists.
    Ref<Object> zoneRef(&zone);
    zone.Add<BoxCollider2D>().isTrigger = true;
    Step();  // an overlap present on enabling begins
    EXPECT_EQ(TakeLog(), (Lines{"Body.begin:Zone", "Zone.begin:Body"})) << how;

    if (how == Hide) zone.SetActive(false);
    if (how == DisableCollider) zone.Get<BoxCollider2D>()->SetEnabled(false);
    if (how == DestroyObject) world.Destroy(zone);
    if (how == DestroyCollider) world.Destroy(*zone.Get<BoxCollider2D>());
    // Hiding and disabling end the pair in the first step, and the second must add nothing. The
    // destroying cases need both steps: stay in the first, end in the second.
    Step(2);
    // Destruction waits for the end of the frame, so the pair stays once more. A collider's object that is still
    // shown hears the end too.
    const Lines expected[] = {
        Lines{"Body.end:Zone"},
        Lines{"Body.end:Zone", "Zone.end:Body"},
        Lines{"Body.stay:Zone", "Zone.stay:Body", "Body.end:(gone)"},
        Lines{"Body.stay:Zone", "Zone.stay:Body", "Body.end:Zone", "Zone.end:Body"},
    };
    EXPECT_EQ(TakeLog(), expected[how]) << how;
    Step();
    EXPECT_TRUE(TakeLog().empty()) << how;
    // Destroyed at once rather than at the end of a frame, so the next pass starts without a
    // leftover Body or Zone at the same spot.
    world.DestroyNow(body);
    if (Object* z = zoneRef.Get()) world.DestroyNow(*z);
  }

  Object& a = Thing("A", {0, 0});
  a.Add<Rigidbody2D>();
  a.Add<CircleCollider2D>();
  Thing("B", {0, 0}).Add<CircleCollider2D>().isTrigger = true;
  Step();
  TakeLog();
  // A and B still overlap here. Unloading clears the physics world and its contact sides together,
  // so no end message is left for the next step.
  world.LoadNow({"empty", *Json::Parse(R"({"objects":[]})"), nullptr});
  Step();
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(Scene2D, ColliderUnderAScaledParentIsScaledAndMovesWithTheParentsBody) {
  Object& parent = Thing("Parent", {0, 0});
  parent.SetLocalScale({2, 2, 1});
  auto& body = parent.Add<Rigidbody2D>();
  body.gravityScale = 0;
  Object& child = Thing("Child", {0, 0}, &parent);
  child.SetLocalPosition({1, 0, 0});
  auto& box = child.Add<BoxCollider2D>();  // 1 × 1 locally: 2 × 2 at (2, 0) in the world

  // No step has run yet; the query itself brings the body and the box into the world. The box
  // covers x 1 to 3, so 2.9 is inside while 3.1 and 0.9 are outside.
  EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0}), std::vector<Collider2D*>{&box});
  EXPECT_TRUE(Physics2D::OverlapPoint({3.1f, 0}).empty());
  EXPECT_TRUE(Physics2D::OverlapPoint({0.9f, 0}).empty());
  EXPECT_EQ(box.AttachedBody(), &body);

  // One unit per second for 50 steps of 0.02 s moves the parent from 0 to 1 and the child from 2
  // to 3. The box then covers x 2 to 4, which holds 3.9.
  body.SetVelocity({1, 0});
  Step(50);
  EXPECT_NEAR(parent.Position().x, 1, 0.02f);
  EXPECT_NEAR(child.Position().x, 3, 0.02f);
  EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}), std::vector<Collider2D*>{&box});
}

TEST_F(Scene2D, AFastBodyStopsAtAThinWall) {
  Object& ball = Thing("Ball", {0, 0});
  auto& body = ball.Add<Rigidbody2D>();
  body.gravityScale = 0;
  ball.Add<CircleCollider2D>().radius = 0.1f;
  Object& wall = Thing("Wall", {10, 0});
  wall.Add<BoxCollider2D>().size = {0.05f, 10};

  // At 200 units per second the ball covers 4 units a step: 0, 4, 8, 12. Checked only at those
  // places it would skip the wall at 10, which is just 0.05 thick.
  body.SetVelocity({200, 0});
  Step(30);
  EXPECT_LT(ball.Position().x, 10);
  Lines log = TakeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Wall.begin:Ball"), 1);
}

TEST_F(Scene2D, QueriesSeeAPositionWrittenJustNowWithoutAStepEvenWhenTimeStandsStill) {
  // With time standing still, the results below have to come from the syncing that each query does
  // itself.
  Time::SetScale(0);
  Object& coin = Thing("Coin", {5, 5});
  auto& circle = coin.Add<CircleCollider2D>();
  circle.isTrigger = true;
  Object& crate = Thing("Crate", {-5, 0});
  crate.Add<Rigidbody2D>();
  auto& box = crate.Add<BoxCollider2D>();
  Step();
  EXPECT_TRUE(Physics2D::OverlapCircle({0, 0}, 1).empty());

  coin.SetPosition({0.5f, 0});
  crate.SetPosition({-0.5f, 0});
  auto found = Physics2D::OverlapCircle({0, 0}, 1);
  // The order of the results is not part of what is promised, so both lists are sorted by address
  // before comparing.
  std::sort(found.begin(), found.end());
  std::vector<Collider2D*> both{&circle, &box};
  std::sort(both.begin(), both.end());
  EXPECT_EQ(found, both);  // each once, the trigger too

  // The crate now covers x -1 to 0, so a ray from -3 going right meets its left side at -1, before
  // it reaches the coin.
  auto hit = Physics2D::Raycast({-3, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &box);
  EXPECT_NEAR(hit.point.x, -1, 1e-3f);

  circle.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), std::vector<Collider2D*>{});
  Time::SetScale(1);
}

TEST_F(Scene2D, SettingsGoBackToTheirDefaultsWithANewScene) {
  Physics2D::SetGravity({0, 0});
  Physics2D::IgnoreLayerCollision(3, 4);
  // Asked in the opposite order to the one it was set in: a layer pair has no direction.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(4, 3));
  world.LoadNow({"next", *Json::Parse(R"({"objects":[]})"), nullptr});
  EXPECT_EQ(Physics2D::Gravity(), (Vec2{0, -9.81f}));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}

}  // namespace
}  // namespace explore::testing

namespace explore::testing {
namespace {

// Gravity is zero here, so bodies move only through the joint and the velocities a test gives
// them.
class Hinge2D : public ::testing::Test {
 protected:
  Hinge2D() {
    world.AddSystem(&physics);
    Physics2D::SetGravity({0, 0});
  }
  void Step(int count) {
    for (int i = 0; i < count; ++i) world.Frame(0.02f);
  }
  // Declared before the world, as in Scene2D, since members are destroyed in reverse order.
  Physics2D physics;
  World world;
};

TEST_F(Hinge2D, AFlapTurnsAboutItsPinSpringsShutAndCountsFromItsFirstPoseWhenMadeAgain) {
  // A flap one unit long hanging from a pin at its top end, free to swing 80 degrees one way.
  Object& flap = world.CreateObject("Flap");
  flap.SetPosition({2, -0.5f});
  flap.Add<Rigidbody2D>();
  flap.Add<BoxCollider2D>().size = {0.1f, 1};
  auto& hinge = flap.Add<HingeJoint2D>();
  // The flap's middle is at y = -0.5, so a local anchor of 0.5 puts the pin at (2, 0) in the
  // world.
  hinge.anchor = {0, 0.5f};
  hinge.useLimits = true;
  hinge.upperAngle = 80;
  hinge.useSpring = true;
  hinge.springFrequency = 0.5f;
  Step(1);
  // Swung open: turning about the pin at 300 degrees a second, its middle moving as the turn says.
  flap.Get<Rigidbody2D>()->SetAngularVelocity(300);
  // The middle is 0.5 from the pin, so its speed must be turn rate times radius: 300 degrees is
  // about 5.24 radians, giving about 2.62 units per second. A mismatch would make the joint
  // correct the motion at once.
  flap.Get<Rigidbody2D>()->SetVelocity({300 * kDegToRad * 0.5f, 0});
  // Turning freely for 0.2 s would give 60 degrees, short of the 80 degree limit; the bound of 20
  // leaves room for the spring's pull.
  Step(10);
  float open = hinge.Angle();
  EXPECT_GT(open, 20);
  Vec3 foot = flap.LocalToWorld().TransformPoint({0, -0.5f, 0});
  EXPECT_NEAR(Distance(foot, {2, 0, 0}), 1, 1e-2f) << "turned about the pin, which stays put";

  // Disabling removes the joint and the next step makes a new one while the flap stands open. The
  // angle must carry on near its old value instead of restarting at 0.
  hinge.SetEnabled(false);
  hinge.SetEnabled(true);
  Step(1);
  EXPECT_NEAR(hinge.Angle(), open, 15) << "a joint made again counts from the flap's first pose, not from now";
  Step(100);
  EXPECT_NEAR(hinge.Angle(), 0, 1.5f) << "the spring shuts it";
  EXPECT_NEAR(flap.Position().x, 2, 0.02f);
  EXPECT_NEAR(flap.Position().y, -0.5f, 0.02f);

  flap.Get<Rigidbody2D>()->SetAngularVelocity(-300);
  flap.Get<Rigidbody2D>()->SetVelocity({-300 * kDegToRad * 0.5f, 0});
  // Without the limit, 0.1 s at -300 degrees a second would carry the flap to about -30 degrees.
  Step(5);
  EXPECT_GT(hinge.Angle(), -1.5f) << "the lower limit holds";
}

TEST_F(Hinge2D, AMotorTurnsAWheelOnAnotherBodyAndTakesANewSpeedInPlace) {
  Object& cart = world.CreateObject("Cart");
  cart.SetPosition({0, 0});
  cart.Add<Rigidbody2D>().bodyType = BodyType2D::Kinematic;
  Object& wheel = world.CreateObject("Wheel");
  wheel.SetPosition({1, 0});
  wheel.Add<Rigidbody2D>();
  wheel.Add<CircleCollider2D>().radius = 0.3f;
  auto& hinge = wheel.Add<HingeJoint2D>();
  hinge.connectedBody = Ref<Rigidbody2D>(cart.Get<Rigidbody2D>());
  hinge.useMotor = true;
  hinge.motorSpeed = 90;
  hinge.maxMotorTorque = 100;
  Step(50);  // one second
  EXPECT_NEAR(hinge.Angle(), 90, 3) << "degrees of the wheel relative to the cart";
  EXPECT_NEAR(hinge.Speed(), 90, 1);
  // Only the speed differs from the joint as made, so it is changed in place. One second at -180
  // takes the angle from about 90 to about -90.
  hinge.motorSpeed = -180;
  Step(50);
  EXPECT_NEAR(hinge.Angle(), -90, 5) << "the new speed, from where it was";
  EXPECT_NEAR(wheel.Position().x, 1, 1e-3f) << "pinned at its centre";
}

TEST_F(Scene2D, AnIgnoredPairOfCollidersEndsItsContactsAndPassesThrough) {
  Object& ground = Thing("Ground", {0, -0.5f});
  auto& floor = ground.Add<BoxCollider2D>();
  floor.size = {10, 1};
  Object& zone = Thing("Zone", {0, 0.5f});
  auto& area = zone.Add<BoxCollider2D>();
  area.isTrigger = true;
  area.size = {10, 2};
  Object& a = Thing("A", {-2, 0.5f});
  a.Add<Rigidbody2D>();
  auto& ball = a.Add<CircleCollider2D>();
  Object& b = Thing("B", {2, 0.5f});
  b.Add<Rigidbody2D>();
  b.Add<CircleCollider2D>();
  // Both balls settle on the floor's top at y = 0, inside the zone, and the lines from settling
  // are thrown away.
  Step(50);
  TakeLog();

  Physics2D::IgnoreCollision(ball, floor);
  Physics2D::IgnoreCollision(area, ball);
  // Set as (ball, floor) and asked as (floor, ball): the order of the pair does not matter.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor, ball));
  Step();
  Lines log = TakeLog();
  // Ball B keeps adding its own stay lines, so each expected end is counted rather than comparing
  // the whole log.
  for (const char* line : {"A.end:Ground", "Ground.end:A", "A.end:Zone", "Zone.end:A"})
    EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
  Step(50);
  log = TakeLog();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("A."); }), 0);
  // About one second of free fall is roughly 5 units, from 0.5 to below -4.
  EXPECT_LT(a.Position().y, -4) << "it fell through the floor";
  EXPECT_NEAR(b.Position().y, 0.5f, 0.05f) << "the other ball still stands on it";
}

TEST_F(Scene2D, ACollidersExcludedLayersPassThroughItBothWays) {
  Object& ground = Thing("Ground", {0, -0.5f});
  ground.SetLayer(4);
  auto& floor = ground.Add<BoxCollider2D>();
  floor.size = {20, 1};
  // A bit mask over layers: bit 3 excludes layer 3. An exclusion on either collider is enough to
  // let the pair pass.
  floor.excludeLayers = 1 << 3;
  Object& zone = Thing("Zone", {0, 0.5f});
  zone.SetLayer(4);
  auto& area = zone.Add<BoxCollider2D>();
  area.isTrigger = true;
  area.size = {20, 2};
  Object& excluding = Thing("Excluding", {-3, 0.5f});  // excludes the floor's layer
  excluding.Add<Rigidbody2D>();
  excluding.Add<CircleCollider2D>().excludeLayers = 1 << 4;
  Object& excluded = Thing("Excluded", {0, 0.5f});  // on the layer the floor excludes
  excluded.SetLayer(3);
  excluded.Add<Rigidbody2D>();
  excluded.Add<CircleCollider2D>();
  Object& plain = Thing("Plain", {3, 0.5f});
  plain.Add<Rigidbody2D>();
  plain.Add<CircleCollider2D>();
  Step(50);
  Lines log = TakeLog();
  EXPECT_LT(excluding.Position().y, -4);
  EXPECT_LT(excluded.Position().y, -4);
  EXPECT_NEAR(plain.Position().y, 0.5f, 0.05f);
  // The zone is on layer 4, which this ball excludes, so even the trigger stays silent for it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Excluding.begin:Zone"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Excluded.begin:Zone"), 1) << "the trigger excludes nothing";
  EXPECT_EQ(std::count(log.begin(), log.end(), "Plain.begin:Zone"), 1);
}

TEST_F(Scene2D, ColliderBoundsFollowTheObjectAsItStandsNow) {
  Object& area = Thing("Area", {1, 2});
  area.SetPosition({1, 2, 5});
  area.SetLocalScale({2, 1, 1});
  auto& box = area.Add<BoxCollider2D>();
  box.size = {3, 4};
  box.offset = {0.5f, 0};
  Object& ball = Thing("Ball", {0, 0});
  auto& circle = ball.Add<CircleCollider2D>();
  circle.radius = 0.5f;
  Step();
  // Centre x is 1 + 0.5 · 2 = 2 and the width is 3 · 2 = 6, while the height stays 4 because y is
  // not scaled. The depth 5 is the object's own z.
  Bounds b = box.WorldBounds();
  EXPECT_NEAR(b.Center().x, 2, 1e-4f);  // the offset is scaled with the object
  EXPECT_NEAR(b.Center().y, 2, 1e-4f);
  EXPECT_NEAR(b.Center().z, 5, 1e-4f);
  EXPECT_NEAR(b.Size().x, 6, 1e-4f);
  EXPECT_NEAR(b.Size().y, 4, 1e-4f);
  area.SetLocalEuler({0, 0, 90});  // seen at once, without a step
  b = box.WorldBounds();
  EXPECT_NEAR(b.Size().x, 4, 1e-4f);
  EXPECT_NEAR(b.Size().y, 6, 1e-4f);
  EXPECT_NEAR(circle.WorldBounds().Size().x, 1, 1e-4f);
  // A collider on a hidden object has no extent to report, so its bounds are empty.
  ball.SetActive(false);
  EXPECT_TRUE(circle.WorldBounds().empty);
}

}  // namespace
}  // namespace explore::testing
