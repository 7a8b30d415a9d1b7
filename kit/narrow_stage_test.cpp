#include "kit/narrow_stage.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace explore::kit {
namespace {

// A strip placed at (1, 2) on a wide view moves to (3, 4) and grows half as large again on a square one, and goes
// halfway between on a view of a shape halfway between; a wider view than the wide one keeps the scene's placement.
TEST(KitNarrowStage, AnObjectTakesItsNarrowPlaceOnANarrowViewAndItsOwnOnAWideOne) {
  World world;
  Object& eye = world.CreateObject("Camera");
  auto& camera = eye.Add<Camera>();
  camera.stage = {16, 9};
  Object& strip = world.CreateObject("Strip");
  strip.SetLocalPosition({1, 2, 0});
  strip.SetLocalScale({2, 2, 1});
  auto& place = strip.Add<NarrowStage>();
  place.camera = Ref<Camera>(&camera);
  place.narrowAt = {3, 4, 0};
  place.narrowScale = 1.5f;
  struct Case {
    Vec2 screen;
    Vec3 at;
    float scale;
  };
  const Case cases[] = {
      {{1000, 1000}, {3, 4, 0}, 3},    {{800, 1000}, {3, 4, 0}, 3},   // as narrow or narrower
      {{1250, 1000}, {2, 3, 0}, 2.5f},                                // halfway
      {{1500, 1000}, {1, 2, 0}, 2},    {{2000, 1000}, {1, 2, 0}, 2},  // as wide or wider
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    SetScreen(c.screen);
    place.OnLateFrame();
    EXPECT_NEAR(strip.LocalPosition().x, c.at.x, 1e-4f);
    EXPECT_NEAR(strip.LocalPosition().y, c.at.y, 1e-4f);
    EXPECT_NEAR(strip.LocalScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(strip.LocalScale().y, c.scale, 1e-4f);
    EXPECT_NEAR(strip.LocalScale().z, 1, 1e-4f) << "the depth's scale is its own";
  }
}

}  // namespace
}  // namespace explore::kit
