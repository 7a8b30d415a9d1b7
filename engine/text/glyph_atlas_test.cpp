/*
 * Checks packing, padding, dirty regions and the white block through the atlas's public calls. The
 * first test fills more than one page and compares the glyphs that share a page pair by pair; the
 * second reads the white block texel by texel. The bitmaps use coverage 200 and 90, which differ
 * from both empty (0) and white (255).
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(GlyphAtlas, PacksWithoutOverlapAndTracksDirtyRegions) {
  GlyphAtlas atlas;
  std::vector<uint8_t> bitmap(40 * 30, 200);
  std::vector<AtlasGlyph> placed;
  for (uint64_t key = 0; key < 900; ++key) {
    std::optional<AtlasGlyph> g = atlas.Insert(key, 40, 30, bitmap.data(), 40);
    ASSERT_TRUE(g);
    placed.push_back(*g);
  }
  EXPECT_GT(atlas.PageCount(), 1);  // 900 glyphs of 42×32 do not fit one page
  for (size_t a = 0; a < placed.size(); ++a) {
    for (size_t b = a + 1; b < placed.size(); ++b) {
      const AtlasGlyph &p = placed[a], &q = placed[b];
      if (p.page != q.page) continue;
      // Apart means that one ends at or before the other's start on either axis. Touching edges
      // pass, so this says nothing of the padding.
      bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
      ASSERT_TRUE(apart) << a << " " << b;
    }
  }
  const AtlasGlyph& first = placed.front();
  // The region starts one pixel up and left of the glyph, so (1, 1) is the glyph's first pixel and
  // (0, 0) is padding.
  Bitmap drawn = atlas.PagePixels(0, {first.x - 1, first.y - 1, 2, 2});
  EXPECT_EQ(drawn.Pixel(1, 1)[3], 200) << "the glyph";
  EXPECT_EQ(drawn.Pixel(0, 0)[3], 0) << "its padding";
  EXPECT_TRUE(atlas.PagePixels(0, {GlyphAtlas::kPageSize - 1, 0, 2, 1}).Empty()) << "past the page's edge";
  EXPECT_EQ(atlas.Find(5)->x, placed[5].x);

  std::optional<PixelRect> dirty = atlas.TakeDirty(0);
  ASSERT_TRUE(dirty);
  EXPECT_LE(dirty->x, first.x);
  EXPECT_FALSE(atlas.TakeDirty(0));  // taken

  // With padding the box is 1026 wide, so it is refused before the bitmap is read; the buffer's
  // 1200 bytes would not cover 1024 by 4.
  EXPECT_FALSE(atlas.Insert(9999, GlyphAtlas::kPageSize, 4, bitmap.data(), 4));
}

TEST(GlyphAtlas, TheFirstPageKeepsABlockOfWhiteThatNoGlyphCovers) {
  GlyphAtlas atlas;
  std::vector<uint8_t> ink(10 * 10, 90);
  // A glyph goes in before White() is first called, so the block must already have come with the
  // page.
  std::optional<AtlasGlyph> glyph = atlas.Insert(1, 10, 10, ink.data(), 10);
  ASSERT_TRUE(glyph);
  AtlasGlyph white = atlas.White();
  EXPECT_EQ(white.page, 0);
  EXPECT_EQ(atlas.PageCount(), 1) << "made with the first page, not a page of its own";
  ASSERT_GE(white.width, 2);
  ASSERT_GE(white.height, 2);
  // Every texel of the block is opaque white (premultiplied), so smooth sampling anywhere inside gives white.
  for (int y = white.y; y < white.y + white.height; ++y)
    for (int x = white.x; x < white.x + white.width; ++x)
      for (int c = 0; c < 4; ++c) ASSERT_EQ(atlas.PagePixels(0, {x, y, 1, 1}).Pixel(0, 0)[c], 255);
  bool apart = glyph->x >= white.x + white.width + 1 || white.x >= glyph->x + glyph->width + 1 ||
               glyph->y >= white.y + white.height + 1 || white.y >= glyph->y + glyph->height + 1;
  EXPECT_TRUE(apart) << "at least one empty texel between them";
  EXPECT_EQ(atlas.White().x, white.x) << "one block, made once";
}

}  // namespace
}  // namespace explore
