#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/stage_lint.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace explore {
namespace {

// The main camera is kept between look-ups; every change it depends on must be seen at the next one.
TEST(MainCamera, FollowsShowingEnablingTaggingOrderAndDestruction) {
  World world;
  Object& rig = world.CreateObject("Rig");
  Object& a = world.CreateObject("A", &rig);
  Object& b = world.CreateObject("B", &rig);
  Camera& first = a.Add<Camera>();
  Camera& second = b.Add<Camera>();
  EXPECT_EQ(Camera::Main(), &first);  // none tagged: the first in scene order
  a.SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
  a.SetActive(true);
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  first.SetEnabled(true);
  b.SetSiblingIndex(0);
  EXPECT_EQ(Camera::Main(), &second);
  a.SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &first);
  a.SetTag("");
  rig.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  rig.SetActive(true);
  Object& c = world.CreateObject("C");
  Camera& tagged = c.Add<Camera>();
  c.SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &tagged);
  world.DestroyNow(c);
  EXPECT_EQ(Camera::Main(), &second);
  b.SetParent(nullptr);  // now after the rig among the roots
  EXPECT_EQ(Camera::Main(), &first);
  {
    World other;  // the current world's own cameras
    EXPECT_EQ(Camera::Main(), nullptr);
  }
  EXPECT_EQ(Camera::Main(), &first);
}

TEST(StageCamera, KeepsTheWholeStageInViewAtEveryScreenShape) {
  World world;
  Object& o = world.CreateObject("Camera");
  o.SetPosition({0, 0, -10});
  auto& cam = o.Add<Camera>();
  cam.stage = {16, 9};
  struct Case {
    Vec2 screen;
  } shapes[] = {{{1024, 768}}, {{1280, 720}}, {{2000, 900}}, {{720, 1280}}};
  for (auto& c : shapes) {
    SetScreen(c.screen);
    Vec3 lowLeft = cam.ScreenToWorld({0, 0, 10});
    Vec3 topRight = cam.ScreenToWorld({c.screen.x, c.screen.y, 10});
    EXPECT_LE(lowLeft.x, -8 + 1e-3f) << c.screen.x;
    EXPECT_LE(lowLeft.y, -4.5f + 1e-3f);
    EXPECT_GE(topRight.x, 8 - 1e-3f);
    EXPECT_GE(topRight.y, 4.5f - 1e-3f);
    EXPECT_NEAR(lowLeft.z, 0, 1e-4f);
  }
  SetScreen({1280, 720});
}

// A stage focus keeps its middle in view and, on a screen too narrow for the whole stage, fills the height first.
TEST(StageCamera, AFocusFillsANarrowScreensHeightAndNeverShowsMoreThanTheStage) {
  World world;
  Object& o = world.CreateObject("Camera");
  o.SetPosition({0, 0, -10});
  auto& cam = o.Add<Camera>();
  cam.stage = {16, 9};
  cam.stageFocus = {10, 6};
  struct Case {
    Vec2 screen;
    float halfHeight;  // worked out: max(focus fit, stage height / 2), no more than the whole stage's fit
  } cases[] = {
      {{1600, 720}, 4.5f},              // wide: the stage's height binds, as without a focus
      {{1280, 720}, 4.5f},              // 16:9 shows the whole stage
      {{960, 960}, 5},                  // square: the focus's 10 across needs 5 up; the whole stage would need 8
      {{720, 1280}, 10 / 2 / 0.5625f},  // portrait: the focus's width binds
  };
  for (auto& c : cases) {
    SetScreen(c.screen);
    EXPECT_NEAR(cam.EffectiveSize(), c.halfHeight, 1e-4f) << c.screen.x << "x" << c.screen.y;
    Vec3 lowLeft = cam.ScreenToWorld({0, 0, 10});
    EXPECT_LE(lowLeft.x, -5 + 1e-3f) << "the focus stays in view";
  }
  SetScreen({1280, 720});
}

TEST(StageCamera, ScreenAndWorldConvertBothWaysAndRaysGoIntoTheScene) {
  World world;
  Object& o = world.CreateObject("Camera");
  o.SetPosition({1, 2, -10});
  auto& cam = o.Add<Camera>();
  cam.size = 5;
  SetScreen({1280, 720});
  Vec3 w = cam.ScreenToWorld({640, 360, 10});
  EXPECT_NEAR(w.x, 1, 1e-4f);
  EXPECT_NEAR(w.y, 2, 1e-4f);
  Vec3 s = cam.WorldToScreen({1, 7, 0});
  EXPECT_NEAR(s.y, 720, 1e-2f);
  auto ray = cam.ScreenRay({640, 360});
  EXPECT_NEAR(ray.direction.z, 1, 1e-5f);
  // A stage card on the left: its centre shows the camera's centre, and the stage fits the card's shape.
  cam.viewport = {20, 20, 800, 600};
  cam.stage = {16, 9};
  Vec3 centre = cam.ScreenToWorld({420, 320, 10});
  EXPECT_NEAR(centre.x, 1, 1e-4f);
  EXPECT_NEAR(centre.y, 2, 1e-4f);
  EXPECT_LE(cam.ScreenToWorld({20, 20, 10}).x, 1 - 8 + 1e-3f);
  Vec3 back = cam.WorldToScreen(cam.ScreenToWorld({100, 500, 10}));
  EXPECT_NEAR(back.x, 100, 1e-2f);
  EXPECT_NEAR(back.y, 500, 1e-2f);
  // A pointer on the stage lands on its plane, wherever that plane stands from the camera.
  for (float planeZ : {0.0f, 3.0f}) {
    Vec3 onStage = cam.ScreenToStage({100, 500}, planeZ);
    EXPECT_EQ(onStage.z, planeZ);
    Vec3 seen = cam.WorldToScreen(onStage);
    EXPECT_NEAR(seen.x, 100, 1e-2f);
    EXPECT_NEAR(seen.y, 500, 1e-2f);
  }
}

// In perspective a point taken off the screen at a distance and put back lands where it was, at that distance.
TEST(StageCamera, APerspectiveViewTurnsScreenPointsToWorldAndBackAtTheirDistance) {
  World world;
  Object& o = world.CreateObject("Camera");
  o.SetPosition({1, 2, -10});
  auto& cam = o.Add<Camera>();
  cam.orthographic = false;
  cam.fieldOfView = 60;
  cam.nearClip = 0.3f;
  SetScreen({1280, 720});
  for (Vec3 screen : {Vec3{640, 360, 10}, Vec3{100, 500, 10}, Vec3{1200, 40, 4}}) {
    Vec3 w = cam.ScreenToWorld(screen);
    Vec3 back = cam.WorldToScreen(w);
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_NEAR(back.z, screen.z, 1e-3f) << "the distance from the eye, not from the near plane";
  }
  Vec3 middle = cam.ScreenToWorld({640, 360, 10});
  EXPECT_NEAR(middle.z, 0, 1e-3f);
  EXPECT_NEAR(middle.x, 1, 1e-3f);
  Vec3 onStage = cam.ScreenToStage({100, 500}, 0);
  Vec3 seen = cam.WorldToScreen(onStage);
  EXPECT_NEAR(seen.x, 100, 1e-2f);
  EXPECT_NEAR(seen.y, 500, 1e-2f);
}

// The shown stage is the part of a plane whose corners land on the viewport's corners, in either projection.
TEST(StageCamera, TheShownStageIsThePlaneUnderTheViewportsCorners) {
  World world;
  Object& o = world.CreateObject("Camera");
  o.SetPosition({1, 2, -10});
  auto& cam = o.Add<Camera>();
  cam.stage = {16, 9};
  cam.viewport = {20, 20, 800, 600};
  SetScreen({1280, 720});
  for (bool orthographic : {true, false}) {
    cam.orthographic = orthographic;
    for (float planeZ : {0.0f, 2.0f}) {
      Rect shown = cam.ShownStage(planeZ);
      Vec3 low = cam.WorldToScreen({shown.x, shown.y, planeZ});
      Vec3 high = cam.WorldToScreen({shown.x + shown.width, shown.y + shown.height, planeZ});
      EXPECT_NEAR(low.x, 20, 1e-2f);
      EXPECT_NEAR(low.y, 20, 1e-2f);
      EXPECT_NEAR(high.x, 820, 1e-2f);
      EXPECT_NEAR(high.y, 620, 1e-2f);
      EXPECT_NEAR(shown.x + shown.width / 2, 1, 1e-3f) << "centred on the camera";
      EXPECT_NEAR(shown.width / shown.height, 800.0f / 600.0f, 1e-3f);
    }
  }
  // In perspective a farther plane shows more of itself; an orthographic view shows the same at any depth.
  cam.orthographic = false;
  EXPECT_GT(cam.ShownStage(2).width, cam.ShownStage(0).width);
  cam.orthographic = true;
  EXPECT_NEAR(cam.ShownStage(2).width, cam.ShownStage(0).width, 1e-3f);
}

// A lab's apparatus stays inside the stage card: a line cut by its edge is named, one parked wholly outside is not.
TEST(StageLint, NamesWhatTheStageCardsEdgeCuts) {
  SetScreen({1280, 720});
  World world;
  Object& o = world.CreateObject("Camera");
  o.SetPosition({0, 0, -10});
  auto& cam = o.Add<Camera>();
  cam.stage = {16, 9};
  cam.viewport = {20, 20, 924, 612};
  auto& path = world.CreateObject("Path").Add<LineRenderer>();
  path.points = {{-3, 0, 0}, {3, 2, 0}};
  EXPECT_TRUE(LintStage(world).empty());
  path.points.push_back({12, 2, 0});  // out past the right edge
  auto problems = LintStage(world);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].path + ": " + problems[0].message, "Path: line is cut by the stage's edge");
  path.points = {{20, 0, 0}, {24, 0, 0}};  // parked off the stage
  EXPECT_TRUE(LintStage(world).empty());
  // With a focus on a square card, the stage's sides are given up: a line standing there is out of view.
  cam.viewport = {20, 20, 612, 612};
  cam.stageFocus = {8, 6};
  path.points = {{-7.5f, 0, 0}, {-6, 0, 0}};
  problems = LintStage(world);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "line on the stage is out of view");
  path.points = {{-3, 0, 0}, {3, 2, 0}};
  EXPECT_TRUE(LintStage(world).empty());
  cam.stageFocus = {};
  cam.viewport = {};  // a camera that fills the screen has no card to be cut by
  path.points = {{-3, 0, 0}, {12, 2, 0}};
  EXPECT_TRUE(LintStage(world).empty());
}

// Words standing in the scene are checked as a canvas's are: a box too small, and a size too small to read where the
// camera shows them.
TEST(StageLint, HoldsWorldTextsToTheChecksOfText) {
  SetScreen({1280, 720});
  World world;
  Object& eye = world.CreateObject("Camera");
  eye.SetPosition({0, 0, -10});
  eye.Add<Camera>().size = 5;  // 72 pixels a unit
  Object& o = world.CreateObject("Caption");
  auto& caption = o.Add<WorldText>();
  caption.text = "Real image";
  caption.fontSize = 0.4f;  // 29 px
  caption.size = {4, 1};
  EXPECT_TRUE(LintStage(world).empty());
  auto messages = [&] {
    std::vector<std::string> out;
    for (auto& p : LintStage(world)) out.push_back(p.path + ": " + p.message);
    return out;
  };
  caption.size = {1, 1};
  caption.wrap = true;
  EXPECT_EQ(messages(), (std::vector<std::string>{"Caption: text overflows its box: \"Real image\""}));
  caption.size = {4, 1};
  o.SetLocalScale({-0.5f, 0.5f, 1});  // mirrored and half as large: 14 px
  EXPECT_EQ(messages(), (std::vector<std::string>{"Caption: text is 14 px, under 20: \"Real image\""}));
  o.SetPosition({30, 0, 0});  // off the screen: nothing to read there
  EXPECT_TRUE(LintStage(world).empty());
}

}  // namespace
}  // namespace explore
