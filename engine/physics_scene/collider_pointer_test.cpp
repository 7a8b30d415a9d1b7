#include "engine/physics_scene/collider_pointer.h"

#include <gtest/gtest.h>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/contact_log.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/physics3d_system.h"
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

}  // namespace
}  // namespace explore::testing
