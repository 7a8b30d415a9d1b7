// What the canvas drawer puts in a frame's list for labels. Layouts are kept between frames whatever the label's
// colour, so these check that the colour drawn is always the label's colour of that frame.
#include "engine/ui/ui_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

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
    if (!gpu) GTEST_SKIP() << "no headless GPU: " << error;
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

}  // namespace
}  // namespace explore::testing
