#include "engine/text/text_draw.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(TextDraw, GlyphsReachThePictureInsideTheirInkBounds) {
  std::string error;
  std::unique_ptr<Gpu> gpu = Gpu::OpenHeadless(200, 60, &error);
  if (!gpu) GTEST_SKIP() << "no headless GPU: " << error;
  if (!DefaultTextEngine().MissingFonts().empty()) GTEST_SKIP() << "standard fonts are not installed";
  TextStyle style;
  style.size = 30;
  style.color = {0, 0, 0, 1};
  TextLayout layout = LayoutText("Hello", style, 200, 60);
  ASSERT_EQ(layout.glyphs.size(), 5u);

  AtlasTextures textures;
  textures.Sync(*gpu, DefaultTextEngine().Atlas());
  ASSERT_GE(textures.Pages().size(), 1u);
  DrawList list;
  list.BeginLayer(Mat4::Ortho(0, 200, 0, 60, -1, 1));
  AppendText(list, layout, Mat4::Identity(), textures.Pages());
  EXPECT_EQ(list.BatchCount(), 1);  // glyphs of one page batch together
  gpu->Render(list, Color::White());
  Bitmap shot = gpu->ReadPixels();

  int inside = 0, outside = 0;
  const Rect& ink = layout.inkBounds;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      bool dark = shot.Pixel(x, y)[0] < 128;
      Vec2 p = {x + 0.5f, shot.height - y - 0.5f};  // picture rows run top down, the box y up
      bool in = p.x >= ink.x - 1 && p.x <= ink.x + ink.width + 1 && p.y >= ink.y - 1 && p.y <= ink.y + ink.height + 1;
      if (dark) ++(in ? inside : outside);
    }
  }
  EXPECT_GT(inside, 150);
  EXPECT_EQ(outside, 0);

  // New glyphs after the first upload reach the texture through the dirty region.
  TextLayout more = LayoutText("Qz", style, 200, 60);
  textures.Sync(*gpu, DefaultTextEngine().Atlas());
  list.Clear();
  list.BeginLayer(Mat4::Ortho(0, 200, 0, 60, -1, 1));
  AppendText(list, more, Mat4::Identity(), textures.Pages());
  gpu->Render(list, Color::White());
  shot = gpu->ReadPixels();
  int dark = 0;
  for (size_t i = 0; i < shot.rgba.size(); i += 4) dark += shot.rgba[i] < 128;
  EXPECT_GT(dark, 80);
}

}  // namespace
}  // namespace explore
