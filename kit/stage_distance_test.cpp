#include "kit/stage_distance.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace explore::kit {
namespace {

// A perspective camera fitted to a 16 × 9 stage shows all of it, touching two of its sides, on every screen shape,
// as a flat lab's camera does; a zoom then narrows the view from where the camera stands.
TEST(KitStageDistance, APerspectiveCameraShowsTheWholeStageAtEveryShapeAndZoomsAboutIt) {
  World world;
  Object& o = world.CreateObject("Camera");
  auto& camera = o.Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 60;
  camera.stage = {16, 9};
  auto& fit = o.Add<StageDistance>();
  fit.camera = Ref<Camera>(&camera);
  for (Vec2 screen : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1600, 720}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    SetScreen(screen);
    fit.Apply();
    Vec3 low = camera.WorldToScreen({-8, -4.5f, 0}), high = camera.WorldToScreen({8, 4.5f, 0});
    EXPECT_GE(low.x, -0.01f);
    EXPECT_GE(low.y, -0.01f);
    EXPECT_LE(high.x, screen.x + 0.01f);
    EXPECT_LE(high.y, screen.y + 0.01f);
    float snug = std::min(low.x, low.y);
    EXPECT_LT(snug, 0.5f) << "the stage fills the view across or up";
    EXPECT_NEAR(o.Position().z, -camera.EffectiveSize() / std::tan(30 * kDegToRad), 1e-3f);
  }
  float z = o.Position().z;
  camera.fieldOfView = 55;
  fit.OnLateFrame();
  EXPECT_FLOAT_EQ(o.Position().z, z) << "a zoom keeps the camera where it is";
  EXPECT_GT(camera.WorldToScreen({0, 4.5f, 0}).y, 720) << "and the stage's top leaves the narrower view";
  camera.orthographic = true;
  o.SetPosition({0, 0, -10});
  fit.Apply();
  EXPECT_FLOAT_EQ(o.Position().z, -10) << "a flat camera is left alone";
}

}  // namespace
}  // namespace explore::kit
