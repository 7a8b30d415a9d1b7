/*
 * Runs small scenes through the 3D physics system and checks what a scene object would notice:
 * poses, contact messages, ray hits and bounds. The fixture joins one Physics3D to one World, and
 * objects made by Thing write contact messages to a shared log under their own name. A test builds
 * its objects, calls Step to run frames of 0.02 s, then reads poses or empties the log with
 * TakeLog. Many expected values follow from gravity, sizes and positions, so a changed setup
 * number often moves them too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/contact_log.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/physics_scene/spring_joint3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"

namespace explore::testing {
namespace {

using Lines = std::vector<std::string>;

class Scene3D : public ::testing::Test {
 protected:
  Scene3D() {
    world.AddSystem(&physics);
    // The log outlives a test, so lines left by an earlier one are dropped here.
    Log().clear();
  }
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) world.Frame(0.02f);
  }
  Object& Thing(const std::string& name, Vec3 at, Object* parent = nullptr) {
    Object& o = world.CreateObject(name, parent);
    o.SetPosition(at);
    o.Add<ContactLog>().label = name;
    return o;
  }
  Lines TakeLog() { return std::exchange(Log(), {}); }

  // Declared before world so that it is destroyed after it: the world is given a pointer to this
  // system.
  Physics3D physics;
  World world;
};

TEST_F(Scene3D, ABallLandsOnTheGroundAndBothHearItOnce) {
  Object& ball = Thing("Ball", {0, 2, 0});
  ball.Add<Rigidbody>();
  ball.Add<SphereCollider>();
  Object& ground = Thing("Ground", {0, -0.5f, 0});
  ground.Add<BoxCollider>().size = {10, 1, 10};
  // Falling 1.5 units to rest takes about 0.55 s of the 2 s run; the remainder shows that lying
  // still raises no second begin.
  Step(100);
  Lines log = TakeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ball.begin:Ground"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ground.begin:Ball"), 1);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
  // The normal the ball hears points from it towards the ground, so downwards.
  EXPECT_LT(ball.Get<ContactLog>()->last.normal.y, -0.9f);
}

TEST_F(Scene3D, KinematicBodyAndMovedTriggerBeginAndHidingEndsOnThePartner) {
  Object& mover = Thing("Mover", {0, 0, 0});
  mover.Add<Rigidbody>().isKinematic = true;
  mover.Add<BoxCollider>();
  Object& zone = Thing("Zone", {5, 0, 0});
  zone.Add<SphereCollider>().isTrigger = true;
  Step();
  EXPECT_TRUE(TakeLog().empty());
  zone.SetPosition({0.5f, 0, 0});
  Step();
  EXPECT_EQ(TakeLog(), (Lines{"Mover.begin:Zone", "Zone.begin:Mover"}));
  zone.SetActive(false);
  Step();
  // The hidden zone gets no message of its own; only the side still shown hears the end.
  EXPECT_EQ(TakeLog(), (Lines{"Mover.end:Zone"}));
}

TEST_F(Scene3D, RaysSeeAScaledChildMovedJustNowWithoutAStep) {
  Time::SetScale(0);
  Object& parent = Thing("Parent", {0, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  Object& child = Thing("Child", {0, 0, 0}, &parent);
  auto& box = child.Add<BoxCollider>();  // 2 units wide in the world
  Step();
  // Only the parent is written; the ray has to pick up the child's new place itself. The box
  // reaches 1 unit from its centre, so its near face is at 10 - 1 = 9.
  parent.SetPosition({0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 100, 0xffffffffu, hit));
  EXPECT_EQ(hit.collider, &box);
  EXPECT_NEAR(hit.distance, 9, 1e-3f);
  child.SetActive(false);
  EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 100, 0xffffffffu, hit));
  Time::SetScale(1);
}

TEST_F(Scene3D, ASpringJointHoldsWhereItConnectsAndTakesNewStrengthBodyAndMassScale) {
  // kSag is 2 × 9.81 / 40 = 0.4905, so the first rest is at y = -1.4905.
  constexpr float kMass = 2, kStrength = 40, kSag = kMass * 9.81f / kStrength;  // Hooke: m g = k x
  Object& hookOne = Thing("Rb1", {0, 0, 0});
  auto& one = hookOne.Add<Rigidbody>();
  one.isKinematic = true;
  Object& hookTwo = Thing("Rb2", {3, 0, 0});
  auto& two = hookTwo.Add<Rigidbody>();
  two.isKinematic = true;
  Object& weight = Thing("Weight", {0, -1, 0});
  auto& body = weight.Add<Rigidbody>();
  body.mass = kMass;
  body.freezePositionX = body.freezePositionZ = true;
  auto& joint = weight.Add<SpringJoint>();
  joint.spring = kStrength;
  joint.damper = 8;
  joint.connectedBody = Ref<Rigidbody>(&one);
  Step(500);
  EXPECT_NEAR(weight.Position().y, -1 - kSag, 1e-3f);
  EXPECT_NEAR(joint.connectedAnchor.y, -1, 1e-4f) << "the spring rests where it was connected";

  // Doubling this scale doubles the sag to 0.981, and the weight settles at -1.981. The connected
  // anchor stays as it was, since neither the anchor nor the connected body changed.
  joint.massScale = 2;
  Step(500);
  EXPECT_NEAR(weight.Position().y, -1 - 2 * kSag, 1e-3f);

  // Unhooked and hooked onto the other spring, 3 units along: it rests where it is put.
  joint.massScale = 1;
  // Both writes come before the next step, so the anchor is worked out from the new place: (3,
  // -1.5, 0) seen from the hook at (3, 0, 0) is (0, -1.5, 0).
  weight.SetPosition({3, -1.5f, 0});
  joint.connectedBody = Ref<Rigidbody>(&two);
  Step(500);
  EXPECT_NEAR(weight.Position().x, 3, 1e-4f);
  EXPECT_NEAR(weight.Position().y, -1.5f - kSag, 1e-3f);
  EXPECT_NEAR(joint.connectedAnchor.y, -1.5f, 1e-4f);

  // Strength 0 holds nothing.
  joint.spring = 0;
  // Ten frames of free fall give about 10 × 0.02 × 9.81 = 1.96 units per second downwards.
  Step(10);
  EXPECT_LT(body.Velocity().y, -1);
}

TEST_F(Scene3D, AnIgnoredPairOfCollidersEndsItsContactsAndPassesThrough) {
  Object& ground = Thing("Ground", {0, -0.5f, 0});
  auto& floor = ground.Add<BoxCollider>();
  floor.size = {10, 1, 10};
  Object& zone = Thing("Zone", {0, 0.5f, 0});
  auto& area = zone.Add<BoxCollider>();
  area.isTrigger = true;
  area.size = {10, 2, 10};
  // A's sphere sits off its body's origin, so that it is one part of a compound body.
  Object& a = world.CreateObject("Body");
  a.SetPosition({-2, 0, 0});
  a.Add<Rigidbody>();
  auto& ball = Thing("A", {-2, 0.5f, 0}, &a).Add<SphereCollider>();
  Object& b = Thing("B", {2, 0.5f, 0});
  b.Add<Rigidbody>();
  b.Add<SphereCollider>();
  // Lets both balls settle on the floor inside the zone; the begin lines are thrown away.
  Step(50);
  TakeLog();

  // The pairs are given in either order and asked for the other way round, since an ignored pair
  // has no direction.
  Physics3D::IgnoreCollision(ball, floor);
  Physics3D::IgnoreCollision(area, ball);
  EXPECT_TRUE(Physics3D::GetIgnoreCollision(floor, ball));
  Step();
  Lines log = TakeLog();
  for (const char* line : {"A.end:Ground", "Ground.end:A", "A.end:Zone", "Zone.end:A"})
    EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
  Step(50);
  log = TakeLog();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("A."); }), 0);
  EXPECT_LT(a.Position().y, -4) << "it fell through the floor";
  EXPECT_NEAR(b.Position().y, 0.5f, 0.05f) << "the other ball still stands on it";
}

TEST_F(Scene3D, ACollidersExcludedLayersPassThroughItBothWays) {
  Object& ground = Thing("Ground", {0, -0.5f, 0});
  ground.SetLayer(4);
  auto& floor = ground.Add<BoxCollider>();
  floor.size = {20, 1, 20};
  // Masks hold one bit per layer: the floor on layer 4 shuts out layer 3, and the first ball below
  // shuts out layer 4. One side's refusal is enough.
  floor.excludeLayers = 1 << 3;
  Object& excluding = Thing("Excluding", {-3, 0.5f, 0});
  excluding.Add<Rigidbody>();
  excluding.Add<SphereCollider>().excludeLayers = 1 << 4;
  Object& excluded = Thing("Excluded", {0, 0.5f, 0});
  excluded.SetLayer(3);
  excluded.Add<Rigidbody>();
  excluded.Add<SphereCollider>();
  Object& plain = Thing("Plain", {3, 0.5f, 0});
  plain.Add<Rigidbody>();
  plain.Add<SphereCollider>();
  Step(50);
  EXPECT_LT(excluding.Position().y, -4);
  EXPECT_LT(excluded.Position().y, -4);
  EXPECT_NEAR(plain.Position().y, 0.5f, 0.05f);
}

TEST_F(Scene3D, ColliderBoundsFollowTheObjectAsItStandsNow) {
  Object& crate = Thing("Crate", {1, 2, 3});
  crate.Add<Rigidbody>().isKinematic = true;
  auto& box = crate.Add<BoxCollider>();
  box.size = {2, 4, 6};
  box.center = {0, 1, 0};
  Step();
  Bounds b = box.WorldBounds();
  EXPECT_NEAR(b.Center().y, 3, 1e-4f);
  EXPECT_NEAR(b.Size().x, 2, 1e-3f);
  EXPECT_NEAR(b.Size().y, 4, 1e-3f);
  EXPECT_NEAR(b.Size().z, 6, 1e-3f);
  crate.SetLocalEuler({0, 90, 0});  // seen at once, without a step
  b = box.WorldBounds();
  // A quarter turn about y swaps the x and z extents.
  EXPECT_NEAR(b.Size().x, 6, 1e-3f);
  EXPECT_NEAR(b.Size().z, 2, 1e-3f);
  box.SetEnabled(false);
  EXPECT_TRUE(box.WorldBounds().empty);
}

TEST_F(Scene3D, AMeshColliderTakesItsRenderersMeshOrOneGivenAndIsAHullWhenItMoves) {
  // A long thin quad in the xy plane, as a wire's line would be baked: rays hit it from either side.
  auto quad = std::make_shared<MeshData>();
  quad->positions = {{-2, -0.1f, 0}, {2, -0.1f, 0}, {2, 0.1f, 0}, {-2, 0.1f, 0}};
  quad->indices = {0, 1, 2, 0, 2, 3};
  Object& wire = Thing("Wire", {0, 0, 0});
  wire.Add<MeshRenderer>().mesh = quad;
  auto& shape = wire.Add<MeshCollider>();
  RaycastHit hit;
  for (float z : {-5.0f, 5.0f}) {
    // The direction is 5 long, not a unit vector, yet the distance comes back in world units.
    ASSERT_TRUE(Physics3D::Raycast({1.5f, 0, z}, {0, 0, -z}, 10, 0xffffffffu, hit)) << z;
    EXPECT_EQ(hit.collider, &shape);
    EXPECT_NEAR(hit.distance, 5, 1e-3f);
  }
  EXPECT_FALSE(Physics3D::Raycast({1.5f, 0.3f, -5}, {0, 0, 1}, 10, 0xffffffffu, hit)) << "beside the quad";

  // Given a box mesh on a dynamic body, it lands as the box.
  Object& ground = Thing("Ground", {0, -0.5f, -10});
  ground.Add<BoxCollider>().size = {10, 1, 10};
  Object& crate = Thing("Crate", {0, 2, -10});
  crate.Add<Rigidbody>();
  crate.Add<MeshCollider>().sharedMesh = std::make_shared<MeshData>(MakeBox({1, 1, 1}));
  Step(150);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.06f);
}

}  // namespace
}  // namespace explore::testing
