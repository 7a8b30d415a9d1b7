#include "kit/narrow_stage.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace explore::kit {
namespace {

// A camera fitting a 12 × 9 focus of a 16 × 9 stage: a square view shows 6 units above and below its middle, a view
// of 4:3 or wider only the stage's 4.5.
struct Lab {
  World world;
  Camera* camera;
  Object* strip;
  NarrowStage* place;
  Lab() {
    Object& eye = world.CreateObject("Camera");
    camera = &eye.Add<Camera>();
    camera->stage = {16, 9};
    camera->stageFocus = {12, 9};
    strip = &world.CreateObject("Strip");
    strip->SetLocalPosition({1, 2, 0});
    strip->SetLocalScale({2, 2, 1});
    place = &strip->Add<NarrowStage>();
    place->camera = Ref<Camera>(camera);
    place->narrowAt = {3, 4, 0};
    place->narrowScale = 1.5f;
  }
};

// The strip placed at (1, 2) moves to (3, 4) and grows half as large again on a square view; it goes halfway where
// the view has gained half that height (6 / 5.25 wide), and keeps the scene's placement wherever the view shows only
// the stage's height: on a 4:3 view, which the focus just fills across, and on wider ones.
TEST(KitNarrowStage, AnObjectGoesAsFarTowardsItsNarrowPlaceAsTheViewHasGrown) {
  Lab lab;
  struct Case {
    Vec2 screen;
    Vec3 at;
    float scale;
  };
  const Case cases[] = {
      {{1000, 1000}, {3, 4, 0}, 3},    {{800, 1000}, {3, 4, 0}, 3},   // as narrow or narrower
      {{1200, 1050}, {2, 3, 0}, 2.5f},                                // halfway
      {{1400, 1050}, {1, 2, 0}, 2},    {{2000, 1000}, {1, 2, 0}, 2},  // no height to spare
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    SetScreen(c.screen);
    lab.place->OnLateFrame();
    EXPECT_NEAR(lab.strip->LocalPosition().x, c.at.x, 1e-4f);
    EXPECT_NEAR(lab.strip->LocalPosition().y, c.at.y, 1e-4f);
    EXPECT_NEAR(lab.strip->LocalScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(lab.strip->LocalScale().y, c.scale, 1e-4f);
    EXPECT_NEAR(lab.strip->LocalScale().z, 1, 1e-4f) << "the depth's scale is its own";
  }
}

// A piece whose top stands inside the view at both ends stays inside it on every shape between: here a top at 4.4
// on the wide view and 5.95 on the square one, under views of 4.5 to 6 units.
TEST(KitNarrowStage, WhatFitsOnBothShapesFitsOnEveryShapeBetween) {
  Lab lab;
  lab.place->narrowAt = {0, 5.2f, 0};
  lab.strip->SetLocalPosition({0, 3.9f, 0});
  lab.place->OnCreate();
  for (float width = 900; width <= 2000; width += 25) {
    SCOPED_TRACE(testing::Message() << width << " px wide");
    SetScreen({width, 1000});
    lab.place->OnLateFrame();
    float top = lab.strip->LocalPosition().y + 0.5f * (lab.strip->LocalScale().y / 2);  // a piece 0.5 tall at scale 1
    EXPECT_LE(top, lab.camera->EffectiveSize() + 1e-4f);
  }
}

}  // namespace
}  // namespace explore::kit
