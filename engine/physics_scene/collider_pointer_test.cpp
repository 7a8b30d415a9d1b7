#include "engine/physics_scene/collider_pointer.h"

#include <gtest/gtest.h>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/contact_log.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/touch_area.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

using Lines = std::vector<std::string>;
constexpr Vec2 kCentre{640, 360};  // the camera looks at the origin, 72 pixels a unit

class PointerOnColliders : public UiFixture {
 protected:
  PointerOnColliders() {
    world.AddSystem(&physics2d);
    world.AddSystem(&physics3d);
    world.AddSystem(&pointer);
    Object& eye = world.CreateObject("Camera");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>().size = 5;
    box = &world.CreateObject("Box");
    box->Add<BoxCollider2D>().isTrigger = true;
    box->Add<ContactLog>().label = "Box";
    auto& off = box->Add<ContactLog>();
    off.label = "Off";
    off.SetEnabled(false);                 // disabled components hear collider events too
    Element("Panel", {0, 0}, {400, 400});  // a picture on a canvas above the collider
    Log().clear();
  }
  ~PointerOnColliders() override {
    world.RemoveSystem(&pointer);
    world.RemoveSystem(&physics3d);
    world.RemoveSystem(&physics2d);
  }
  Lines TakeLog() { return std::exchange(Log(), {}); }

  Physics2D physics2d;
  Physics3D physics3d;
  ColliderPointer pointer;
  Object* box = nullptr;
};

TEST_F(PointerOnColliders, PressDragReleaseAndTapReachTheColliderThroughANonModalCanvas) {
  Press(kCentre);
  EXPECT_TRUE(ui.PointerOverControl());
  EXPECT_EQ(TakeLog(), (Lines{"Box.enter", "Off.enter", "Box.press", "Off.press"}));
  Move(kCentre + Vec2{20, 0});
  Move(kCentre + Vec2{20, 0});
  EXPECT_EQ(TakeLog(), (Lines{"Box.drag", "Off.drag", "Box.drag", "Off.drag"}));  // every frame while held
  Release(kCentre + Vec2{20, 0});
  EXPECT_EQ(TakeLog(), (Lines{"Box.release", "Off.release", "Box.tap", "Off.tap"}));
  Move(kCentre + Vec2{300, 0});
  EXPECT_EQ(TakeLog(), (Lines{"Box.exit", "Off.exit"}));
}

TEST_F(PointerOnColliders, AModalCanvasKeepsPressesFromColliders) {
  canvas->modal = true;
  Tap(kCentre);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PointerOnColliders, ReleaseReachesThePressedObjectAfterItWasHiddenButATapDoesNot) {
  Press(kCentre);
  TakeLog();
  box->SetActive(false);
  Move(kCentre + Vec2{200, 0});
  Release(kCentre + Vec2{200, 0});
  EXPECT_EQ(TakeLog(), (Lines{"Box.release", "Off.release"}));
}

TEST_F(PointerOnColliders, TheNearestOfTwoDAndThreeDCollidersUnderThePointerGetsThePress) {
  Object& cube = world.CreateObject("Cube");
  cube.SetPosition({0, 0, 5});
  cube.Add<BoxCollider>();
  cube.Add<ContactLog>().label = "Cube";
  auto pressAndRelease = [&] {
    Tap(kCentre);
    Lines log = TakeLog();
    std::erase_if(log, [](const std::string& s) { return s.starts_with("Off."); });
    return log;
  };
  EXPECT_EQ(pressAndRelease(), (Lines{"Box.enter", "Box.press", "Box.release", "Box.tap"}));
  box->SetPosition({0, 0, 8});  // now behind the cube
  EXPECT_EQ(pressAndRelease(), (Lines{"Box.exit", "Cube.enter", "Cube.press", "Cube.release", "Cube.tap"}));
}

// Two dots drawn smaller than a finger, with touch areas larger than their colliders: a press beside a dot, off its
// collider, reaches it rather than the trigger behind; where the areas overlap the nearer centre takes it; on a dot's
// collider that dot does, though a neighbour's area reaches there too; beyond both areas the trigger behind does.
TEST_F(PointerOnColliders, ATouchAreaTakesAPressNearItsSmallObject) {
  box->SetPosition({0, 0, 1});  // a tray behind the dots
  auto dot = [&](const char* name, float x) {
    Object& o = world.CreateObject(name);
    o.SetPosition({x, 0, 0});
    o.Add<CircleCollider2D>().radius = 0.15f;  // about 22 px across at 72 px a unit
    o.Add<TouchArea>().diameter = 48;
    o.Add<ContactLog>().label = name;
    return &o;
  };
  dot("A", 0);
  dot("B", 0.5f);  // 36 px to the right: the two areas overlap by 12 px
  auto pressed = [&](Vec2 at) {
    Tap(at);
    for (const std::string& line : TakeLog())
      if (line.ends_with(".press")) return line.substr(0, line.size() - 6);
    return std::string();
  };
  EXPECT_EQ(pressed(kCentre + Vec2{-20, 0}), "A") << "beside A, off its collider";
  EXPECT_EQ(pressed(kCentre + Vec2{14, 0}), "A") << "in both areas, nearer A";
  EXPECT_EQ(pressed(kCentre + Vec2{22, 0}), "B") << "in both areas, nearer B";
  EXPECT_EQ(pressed(kCentre + Vec2{0, 20}), "A");
  EXPECT_EQ(pressed(kCentre + Vec2{-30, 0}), "Box") << "beyond A's area, the tray";
  world.Find("B")->SetActive(false);
  EXPECT_EQ(pressed(kCentre + Vec2{30, 0}), "Box") << "a hidden dot's area takes nothing";
}

}  // namespace
}  // namespace explore::testing
