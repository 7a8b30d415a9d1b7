// What the canvas drawer puts in a frame's list for labels. Layouts are kept between frames whatever the label's
// colour, so these check that the colour drawn is always the label's colour of that frame.
#include "engine/ui/ui_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/test_needs.h"
#include "engine/render/gpu.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

using Rgba = std::tuple<int, int, int, int>;

class LabelDrawing : public UiFixture {
 protected:
  // The premultiplied colours of every vertex the drawer lists for the world.
  std::set<Rgba> DrawnColours() {
    DrawList list;
    drawer->Append(list, world);
    std::set<Rgba> out;
    for (const PackedVertex& v : list.Vertices()) out.insert({v.r, v.g, v.b, v.a});
    return out;
  }

  void SetUp() override {
    std::string error;
    gpu = Gpu::OpenHeadless(320, 180, &error);
    EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
    drawer = std::make_unique<CanvasDrawer>(gpu.get());
    Object& o = world.CreateObject("Caption", &canvas->Owner());
    o.Add<RectLayout>().sizeDelta = {400, 60};
    label = &o.Add<Label>();
    label->text = "Pull <color=#FF0000>hard</color>";
  }

  std::unique_ptr<Gpu> gpu;
  std::unique_ptr<CanvasDrawer> drawer;
  Label* label = nullptr;
};

TEST_F(LabelDrawing, EveryFrameTakesTheLabelsColourOfThatFrameAndTagsKeepTheirs) {
  const Rgba red{255, 0, 0, 255};
  struct Case {
    Color color;
    Rgba drawn;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, 255, 255}},
      {{0, 1, 0, 0.5f}, {0, 128, 0, 128}},  // fading: premultiplied
      {{0, 0, 1, 1}, {0, 0, 255, 255}},     // and back, from the kept layout
  };
  for (const Case& c : cases) {
    label->color = c.color;
    std::set<Rgba> drawn = DrawnColours();
    EXPECT_EQ(drawn, (std::set<Rgba>{c.drawn, red})) << c.color.g;
  }
}

// The scene renderer draws the backdrop canvases and the others in two calls a frame; the second reuses the first's
// layout only in the same frame and while nothing has been made, shown or hidden since.
TEST_F(UiFixture, TheSecondDrawOfAFrameSeesWhatWasShownHiddenOrMovedSinceTheFirst) {
  Object& card = Element("Card", {0, 0}, {100, 100});
  card.Get<Image>()->color = {1, 0, 0, 1};
  CanvasDrawer drawer;  // the null back end: pictures draw as their colour
  auto redCorners = [&](int from, int to) {
    DrawList list;
    drawer.Append(list, world, Mat4::Identity(), from, to);
    std::vector<Vec2> out;
    for (const PackedVertex& v : list.Vertices())
      if (v.r == 255 && v.g == 0) out.push_back({v.x, v.y});
    return out;
  };
  Frame();
  EXPECT_TRUE(redCorners(INT_MIN, -1).empty());  // the backdrops: none
  EXPECT_EQ(redCorners(0, INT_MAX).size(), 4u);
  Frame();
  EXPECT_TRUE(redCorners(INT_MIN, -1).empty());
  card.SetActive(false);
  EXPECT_TRUE(redCorners(0, INT_MAX).empty());
  card.SetActive(true);
  card.Get<RectLayout>()->anchoredPosition = {200, 0};  // moved by a lesson's per-frame call
  Frame();
  EXPECT_TRUE(redCorners(INT_MIN, -1).empty());
  std::vector<Vec2> moved = redCorners(0, INT_MAX);
  ASSERT_EQ(moved.size(), 4u);
  EXPECT_FLOAT_EQ(std::min({moved[0].x, moved[1].x, moved[2].x, moved[3].x}), 640 + 200 - 50);
}

// A turned or mirrored element is drawn turned or mirrored, with everything on it, about its pivot: a picture on the
// headless GPU, and the words of a label, which read backwards when mirrored.
TEST_F(UiFixture, TurnedAndMirroredElementsAreDrawnAsTheyAreShown) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(320, 180, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SetScreen({320, 180});  // a quarter of the design: 4 design pixels to a screen pixel
  CanvasDrawer drawer(gpu.get());
  struct Case {
    const char* name;
    Quat turn;
    Vec3 scale;
    Vec2 red, clear;  // design points from the centre where the bar is drawn, and where it is not
    float inkSide;    // which side of the holder the label's words lie on
  };
  // A holder at the centre carries a red bar 40 wide and 200 high, 100 to its right, and a label in white that starts
  // at its pivot and runs right.
  for (const Case& c : {
           Case{"upright", Quat::Identity(), {1, 1, 1}, {100, 80}, {-100, 0}, 1},
           Case{"a quarter turn", Quat::Euler(0, 0, 90), {1, 1, 1}, {-60, 100}, {100, 0}, 0},
           Case{"mirrored", Quat::Identity(), {-1, 1, 1}, {-100, 80}, {100, 80}, -1},
       }) {
    SCOPED_TRACE(c.name);
    Object& holder = world.CreateObject("Holder", &canvas->Owner());
    holder.Add<RectLayout>().sizeDelta = {10, 10};
    holder.SetLocalRotation(c.turn);
    holder.SetLocalScale(c.scale);
    Object& bar = Element("Bar", {100, 0}, {40, 200}, &holder);
    bar.Get<Image>()->color = {1, 0, 0, 1};
    Object& caption = world.CreateObject("Caption", &holder);
    auto& box = caption.Add<RectLayout>();
    box.pivot = {0, 0.5f};
    box.sizeDelta = {300, 60};
    auto& label = caption.Add<Label>();
    label.text = "Mirror";
    label.size = 48;
    label.color = {1, 1, 1, 1};
    Frame();
    DrawList list;
    drawer.Append(list, world);
    gpu->Render(list, {0, 0, 0, 1});
    Bitmap shot = gpu->ReadPixels();
    auto pixel = [&](Vec2 design) {
      const uint8_t* p = shot.Pixel(static_cast<int>(160 + design.x / 4), static_cast<int>(90 - design.y / 4));
      return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(c.red), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(c.clear), (std::array<int, 3>{0, 0, 0}));
    // The label's white ink, left or right of the holder.
    float inkX = 0;
    int ink = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x)
        if (const uint8_t* p = shot.Pixel(x, y); p[1] > 128) {
          inkX += static_cast<float>(x) - 160;
          ++ink;
        }
    ASSERT_GT(ink, 10);
    inkX /= static_cast<float>(ink);
    if (c.inkSide == 0)
      EXPECT_LT(std::abs(inkX), 4);
    else
      EXPECT_GT(inkX * c.inkSide, 10);
    world.DestroyNow(holder);
  }
  SetScreen({1280, 720});
}

}  // namespace
}  // namespace explore::testing
