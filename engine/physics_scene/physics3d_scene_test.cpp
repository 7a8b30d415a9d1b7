#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/contact_log.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/scene/world.h"

namespace explore::testing {
namespace {

using Lines = std::vector<std::string>;

class Scene3D : public ::testing::Test {
 protected:
  Scene3D() {
    world.AddSystem(&physics);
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

  Physics3D physics;
  World world;
};

TEST_F(Scene3D, ABallLandsOnTheGroundAndBothHearItOnce) {
  Object& ball = Thing("Ball", {0, 2, 0});
  ball.Add<Rigidbody>();
  ball.Add<SphereCollider>();
  Object& ground = Thing("Ground", {0, -0.5f, 0});
  ground.Add<BoxCollider>().size = {10, 1, 10};
  Step(100);
  Lines log = TakeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ball.begin:Ground"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ground.begin:Ball"), 1);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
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
  EXPECT_EQ(TakeLog(), (Lines{"Mover.end:Zone"}));
}

TEST_F(Scene3D, RaysSeeAScaledChildMovedJustNowWithoutAStep) {
  Time::SetScale(0);
  Object& parent = Thing("Parent", {0, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  Object& child = Thing("Child", {0, 0, 0}, &parent);
  auto& box = child.Add<BoxCollider>();  // 2 units wide in the world
  Step();
  parent.SetPosition({0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 100, 0xffffffffu, hit));
  EXPECT_EQ(hit.collider, &box);
  EXPECT_NEAR(hit.distance, 9, 1e-3f);
  child.SetActive(false);
  EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 100, 0xffffffffu, hit));
  Time::SetScale(1);
}

}  // namespace
}  // namespace explore::testing
