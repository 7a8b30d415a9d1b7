/*
 * Draws text, shapes and pictures from an AtlasTextures on a headless GPU and checks the pixels
 * read back. Each test follows the order a frame needs: Sync the atlas, record quads in a
 * DrawList, render, then read. The checks cover where ink lands, whether everything sampled from
 * the atlas stays in one draw call, and whether layers keep their contents when the texture grows.
 */
#include "engine/text/text_draw.h"

#include <gtest/gtest.h>

#include "engine/core/test_needs.h"

namespace explore {
namespace {

TEST(TextDraw, GlyphsReachThePictureInsideTheirInkBounds) {
  std::string error;
  std::unique_ptr<Gpu> gpu = Gpu::OpenHeadless(200, 60, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  EXPLORE_NEEDS(DefaultTextEngine().MissingFonts().empty(), "standard fonts are not installed");
  TextStyle style;
  style.size = 30;
  style.color = {0, 0, 0, 1};
  TextLayout layout = LayoutText("Hello", style, 200, 60);
  // One glyph per letter; the pixel counts below mean little if the layout came out short.
  ASSERT_EQ(layout.glyphs.size(), 5u);

  AtlasTextures textures;
  textures.Sync(*gpu, DefaultTextEngine().Atlas());
  ASSERT_GE(textures.LayerOfPage(0), 0);
  DrawList list;
  // The projection matches the 200 by 60 picture, one unit to a pixel, so layout coordinates
  // compare directly with pixel positions.
  list.BeginLayer(Mat4::Ortho(0, 200, 0, 60, -1, 1));
  AppendText(list, layout, Mat4::Identity(), textures);
  EXPECT_EQ(list.BatchCount(), 1);  // glyphs of every page batch together
  gpu->Render(list, Color::White());
  Bitmap shot = gpu->ReadPixels();

  int inside = 0, outside = 0;
  const Rect& ink = layout.inkBounds;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      bool dark = shot.Pixel(x, y)[0] < 128;
      // The half puts the point at the pixel's centre: row 0 of 60 is y = 59.5 and row 59 is y =
      // 0.5.
      Vec2 p = {x + 0.5f, shot.height - y - 0.5f};  // picture rows run top down, the box y up
      // One pixel of slack on each side leaves room for the soft edges of glyphs.
      bool in = p.x >= ink.x - 1 && p.x <= ink.x + ink.width + 1 && p.y >= ink.y - 1 && p.y <= ink.y + ink.height + 1;
      if (dark) ++(in ? inside : outside);
    }
  }
  // A blank picture would also have nothing outside the bounds, so a minimum of ink inside is
  // needed as well.
  EXPECT_GT(inside, 150);
  EXPECT_EQ(outside, 0);

  // New glyphs after the first upload reach the texture through the dirty region.
  TextLayout more = LayoutText("Qz", style, 200, 60);
  textures.Sync(*gpu, DefaultTextEngine().Atlas());
  // The list is emptied first, so the dark pixels counted below come from the new text alone.
  list.Clear();
  list.BeginLayer(Mat4::Ortho(0, 200, 0, 60, -1, 1));
  AppendText(list, more, Mat4::Identity(), textures);
  gpu->Render(list, Color::White());
  shot = gpu->ReadPixels();
  int dark = 0;
  // Steps four bytes at a time and so looks at the red byte of each pixel, which is enough for
  // black on white.
  for (size_t i = 0; i < shot.rgba.size(); i += 4) dark += shot.rgba[i] < 128;
  EXPECT_GT(dark, 80);
}

TEST(TextDraw, GlyphsOnEveryPageAndTheWhiteBlockShareOneDrawCall) {
  std::string error;
  std::unique_ptr<Gpu> gpu = Gpu::OpenHeadless(80, 20, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  GlyphAtlas atlas;
  // One solid block serves all three inserts. The largest reads 1020 by 1010 of it, the small ones
  // 10 by 10 with a stride of 10.
  std::vector<uint8_t> ink(1020 * 1020, 255);
  std::optional<AtlasGlyph> first = atlas.Insert(1, 10, 10, ink.data(), 10);
  ASSERT_TRUE(atlas.Insert(2, 1020, 1010, ink.data(), 1020));  // too tall for the rest: on a page of its own
  std::optional<AtlasGlyph> second = atlas.Insert(3, 10, 10, ink.data(), 10);
  ASSERT_TRUE(first && second);
  // The rest of the test depends on the two small glyphs being on different pages.
  ASSERT_EQ(second->page, 1);

  AtlasTextures textures;
  textures.Sync(*gpu, atlas);
  EXPECT_NE(textures.LayerOfPage(0), textures.LayerOfPage(1));
  TextLayout layout;
  constexpr float kPage = GlyphAtlas::kPageSize;
  for (int i = 0; i < 4; ++i) {
    // Pages alternate from glyph to glyph, so a texture for each page would break the batch at
    // every quad.
    const AtlasGlyph& g = i % 2 ? *second : *first;
    GlyphQuad q;
    q.rect = {5.0f + i * 20, 5, 10, 10};
    // The region is drawn in by one texel on each side, 10 becoming 8, so filtering at the edges
    // doesn't mix in what lies around the glyph.
    q.uv = {(g.x + 1) / kPage, (g.y + 1) / kPage, (g.width - 2) / kPage, (g.height - 2) / kPage};
    q.page = g.page;
    q.color = i % 2 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    layout.glyphs.push_back(q);
  }
  DrawList list;
  list.BeginLayer(Mat4::Ortho(0, 80, 0, 20, -1, 1));
  // Set before the rule is added, so that the rule samples the atlas's white block; with the
  // separate white texture it would need a batch of its own.
  list.DrawWhiteFrom(textures.White());
  list.AddRect({30, 0, 20, 1.5f}, Color::White());  // a short rule under the text, untextured
  AppendText(list, layout, Mat4::Identity(), textures);
  EXPECT_EQ(list.BatchCount(), 1);
  gpu->Render(list, Color::Clear());
  EXPECT_EQ(gpu->LastDrawCalls(), 1);
  Bitmap shot = gpu->ReadPixels();
  for (int i = 0; i < 4; ++i) {
    // The middle of each glyph: number 2 spans x from 45 to 55, and its sample is at 50.
    const uint8_t* p = shot.Pixel(10 + i * 20, 10);
    // Even glyphs are red (byte 0) and odd ones blue (byte 2); the other byte must be 0, which
    // also shows that the glyph's tint was used.
    EXPECT_EQ(p[i % 2 ? 2 : 0], 255) << "glyph " << i;
    EXPECT_EQ(p[i % 2 ? 0 : 2], 0) << "glyph " << i;
  }
  // Row 19 is the bottom one, y from 0 to 1, wholly covered by the rule's height of 1.5.
  const uint8_t* rule = shot.Pixel(40, 19);
  EXPECT_EQ(rule[0] + rule[1] + rule[2] + rule[3], 4 * 255) << "the white block draws pure white";
}

TEST(TextDraw, TheFirstPageOfPicturesNeedsNoGrowingAndGrowingKeepsEveryEarlierLayer) {
  std::string error;
  std::unique_ptr<Gpu> gpu = Gpu::OpenHeadless(30, 10, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  GlyphAtlas glyphs;
  AtlasTextures atlas;
  atlas.Sync(*gpu, glyphs);
  const TextureId texture = atlas.Texture();
  EXPECT_EQ(gpu->LayerCount(texture), 2) << "made with room for a page of pictures";
  // Sync gave layer 0 to the glyph page, so this takes the spare layer 1, and the next call has to
  // grow the texture.
  const int first = atlas.AddLayer(*gpu);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(gpu->LayerCount(texture), 2) << "the spare layer, without growing";
  ASSERT_TRUE(gpu->UpdateTexture(texture, 0, 0, Bitmap(4, 4, 0xFF0000FF), false, first));
  const int second = atlas.AddLayer(*gpu);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(gpu->LayerCount(texture), 3);
  EXPECT_EQ(atlas.Texture(), texture) << "grown under the same id";
  ASSERT_TRUE(gpu->UpdateTexture(texture, 0, 0, Bitmap(4, 4, 0x0000FFFF), false, second));

  // The white block (the glyph page), the red picture and the blue one side by side, each still where it was put.
  DrawList list;
  list.BeginLayer(Mat4::Ortho(0, 30, 0, 10, -1, 1));
  // The pictures fill texels 0 to 4, and the quads sample only 1 to 3, clear of the transparent
  // texels beside them.
  constexpr float kTexel = 1.0f / GlyphAtlas::kPageSize;
  const TexturePlace places[3] = {atlas.White(),
                                  {texture, first, {kTexel, kTexel, 2 * kTexel, 2 * kTexel}},
                                  {texture, second, {kTexel, kTexel, 2 * kTexel, 2 * kTexel}}};
  for (int i = 0; i < 3; ++i) {
    Quad q;
    q.corners[0] = {i * 10.0f, 0, 0};
    q.corners[1] = {i * 10.0f + 10, 0, 0};
    q.corners[2] = {i * 10.0f + 10, 10, 0};
    q.corners[3] = {i * 10.0f, 10, 0};
    q.uv = places[i].uv;
    q.texture = places[i].texture;
    q.layer = places[i].layer;
    list.AddQuad(q);
  }
  gpu->Render(list, Color::Clear());
  Bitmap shot = gpu->ReadPixels();
  // Packed with red in the highest byte and alpha in the lowest, the order in which the pixel's
  // bytes are joined below.
  const uint32_t want[3] = {0xFFFFFFFF, 0xFF0000FF, 0x0000FFFF};
  for (int i = 0; i < 3; ++i) {
    const uint8_t* p = shot.Pixel(i * 10 + 5, 5);
    const uint32_t got = (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    EXPECT_EQ(got, want[i]) << "layer " << i;
  }
}

}  // namespace
}  // namespace explore
