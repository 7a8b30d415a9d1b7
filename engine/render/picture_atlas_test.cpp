#include "engine/render/picture_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/test_needs.h"
#include "engine/render/gpu.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_draw.h"

namespace explore {
namespace {

bool Apart(const ShelfPacker::Spot& a, const ShelfPacker::Spot& b) {
  return a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
         b.y + b.height <= a.y;
}

TEST(ShelfPacker, PlacesWithoutOverlapInsideThePageAndRefusesWhatCannotFit) {
  ShelfPacker packer(256);
  std::vector<ShelfPacker::Spot> spots;
  uint32_t seed = 7;
  auto next = [&](int range) {
    seed = seed * 1664525u + 1013904223u;
    return 1 + static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int i = 0; i < 300; ++i) {
    std::optional<ShelfPacker::Spot> s = packer.Place(next(90), next(90));
    ASSERT_TRUE(s);
    EXPECT_GE(s->x, 0);
    EXPECT_GE(s->y, 0);
    EXPECT_LE(s->x + s->width, 256);
    EXPECT_LE(s->y + s->height, 256);
    for (const auto& other : spots) ASSERT_TRUE(Apart(*s, other)) << i;
    spots.push_back(*s);
  }
  EXPECT_GT(packer.PageCount(), 1);
  EXPECT_EQ(packer.LiveCount(), 300);
  EXPECT_FALSE(packer.Place(257, 4));
  EXPECT_FALSE(packer.Place(4, 0));
}

TEST(ShelfPacker, ReleasedRoomIsUsedAgain) {
  ShelfPacker packer(256);
  auto fill = [&] {
    std::vector<ShelfPacker::Spot> spots;
    for (int i = 0; i < 24; ++i) spots.push_back(*packer.Place(60 + i % 3, 40 + (i % 4) * 5));
    return spots;
  };
  // Scene after scene packs its pictures and lets the last one's go: the pages stay as many as one scene needs.
  std::vector<ShelfPacker::Spot> before = fill();
  const int pages = packer.PageCount();
  for (int round = 0; round < 10; ++round) {
    std::vector<ShelfPacker::Spot> now = fill();
    for (const auto& s : before) packer.Release(s);
    for (const auto& s : now)
      for (const auto& t : now)
        if (&s != &t) {
          ASSERT_TRUE(Apart(s, t));
        }
    before = now;
  }
  EXPECT_LE(packer.PageCount(), 2 * pages);
  for (const auto& s : before) packer.Release(s);
  EXPECT_EQ(packer.LiveCount(), 0);
  packer.Release(before.front());  // twice: nothing happens
  EXPECT_EQ(packer.LiveCount(), 0);
  // Everything given back: a picture as tall as the page fits the first page again.
  std::optional<ShelfPacker::Spot> whole = packer.Place(256, 256);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->page, 0);
}

TEST(PictureAtlas, TakesOnlySmallPicturesAndRepeatsTheirEdgesAroundThem) {
  struct Case {
    int width, height;
    bool fits;
  };
  for (const Case& c :
       {Case{96, 96, true}, Case{512, 200, true}, Case{513, 10, false}, Case{10, 600, false}, Case{0, 10, false}})
    EXPECT_EQ(PictureAtlas::Fits(c.width, c.height), c.fits) << c.width << "x" << c.height;

  Bitmap picture(2, 1);
  uint8_t* left = picture.Pixel(0, 0);
  left[0] = 200, left[3] = 128;  // half-transparent red
  uint8_t* right = picture.Pixel(1, 0);
  right[2] = right[3] = 255;             // blue
  Bitmap cell = WithGutter(picture, 3);  // a gutter wider than the atlas's, to see it repeat
  ASSERT_EQ(cell.width, 8);
  ASSERT_EQ(cell.height, 7);
  for (int y = 0; y < cell.height; ++y) {
    EXPECT_EQ(cell.Pixel(0, y)[0], 200);
    EXPECT_EQ(cell.Pixel(0, y)[3], 128);
    EXPECT_EQ(cell.Pixel(3, y)[0], 200);
    EXPECT_EQ(cell.Pixel(4, y)[2], 255);
    EXPECT_EQ(cell.Pixel(7, y)[2], 255);
  }
}

// A picture drawn from the atlas looks as it does from a texture of its own: same smooth filtering, and no colour
// from its neighbours at its edges, at its own size, shrunk, enlarged, turned and shrunk to a speck.
TEST(PictureAtlas, APackedPictureDrawsAsItsOwnTextureWouldWithoutBleeding) {
  constexpr int kW = 160, kH = 60;
  std::string error;
  auto gpu = Gpu::OpenHeadless(kW, kH, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  Bitmap picture(12, 10);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      uint8_t* p = picture.Pixel(x, y);
      bool edge = x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1;
      p[0] = edge ? 250 : static_cast<uint8_t>(x * 20);
      p[1] = edge ? 40 : static_cast<uint8_t>(y * 25);
      p[2] = 60;
      p[3] = x < 3 && y < 3 ? 90 : 255;  // a see-through corner
    }
  Bitmap neighbour(12, 10, 0x00FF00FF);  // bright green, packed on every side

  GlyphAtlas glyphs;
  AtlasTextures atlas;
  atlas.Sync(*gpu, glyphs);
  PictureAtlas pictures;
  std::vector<PictureAtlas::Picture> packed;
  Bitmap premultiplied = picture;  // as the loading workers hand pictures over
  PremultiplyAlpha(premultiplied);
  for (int i = 0; i < 9; ++i) {
    auto p = pictures.Add(*gpu, atlas, i == 4 ? premultiplied : neighbour);
    ASSERT_TRUE(p);
    packed.push_back(*p);
  }
  const TexturePlace inAtlas = packed[4].place;
  EXPECT_EQ(inAtlas.texture, atlas.Texture());
  const TexturePlace own = gpu->CreateTexture(picture);

  struct Placing {
    Vec2 at;
    float scale, degrees;
  };
  // The last ones are specks, as a particle is when it shrinks away: their pixels all sample far outside them.
  const Placing placings[] = {{{4, 4}, 1, 0},
                              {{20.3f, 6.6f}, 0.5f, 0},
                              {{30.5f, 2.25f}, 3.3f, 0},
                              {{80.2f, 10.7f}, 2, 17},
                              {{120.6f, 30.1f}, 0.3f, 0},
                              {{130.1f, 8.4f}, 1.5f, -40},
                              {{150.3f, 50.6f}, 0.08f, 0},
                              {{140.7f, 52.2f}, 0.03f, 30}};
  auto draw = [&](const TexturePlace& place) {
    DrawList list;
    list.BeginLayer(Mat4::Ortho(0, kW, 0, kH, -1, 1));
    for (const Placing& p : placings) {
      Mat4 m = Mat4::Trs({p.at.x, p.at.y, 0}, Quat::AngleAxis(p.degrees, {0, 0, 1}), {p.scale, p.scale, 1});
      Quad q;
      q.corners[0] = m.TransformPoint({0, 0, 0});
      q.corners[1] = m.TransformPoint({12, 0, 0});
      q.corners[2] = m.TransformPoint({12, 10, 0});
      q.corners[3] = m.TransformPoint({0, 10, 0});
      q.uv = place.Map(Rect{0, 0, 1, 1});
      q.texture = place.texture;
      q.layer = place.layer;
      q.limit = place.limit;
      list.AddQuad(q);
    }
    gpu->Render(list, {0.2f, 0.2f, 0.2f, 1});
    return gpu->ReadPixels();
  };
  Bitmap expected = draw(own);
  Bitmap got = draw(inAtlas);
  int worst = 0;
  for (size_t i = 0; i < got.rgba.size(); ++i) worst = std::max(worst, std::abs(got.rgba[i] - expected.rgba[i]));
  EXPECT_LE(worst, 1) << "largest difference in a channel";

  for (const auto& p : packed) pictures.Remove(p);
  EXPECT_EQ(pictures.Count(), 0);
  EXPECT_FALSE(pictures.Add(*gpu, atlas, Bitmap(600, 20))) << "large pictures keep textures of their own";
}

// A scene's pictures reserved up front are then added without growing the atlas texture (growing holds the old and
// the new texture at once); pictures that another scene leaves free their room for the reservation.
TEST(PictureAtlas, ReservedPagesTakeTheScenesPicturesWithoutGrowing) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(16, 16, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  GlyphAtlas glyphs;
  AtlasTextures atlas;
  atlas.Sync(*gpu, glyphs);
  PictureAtlas pictures;
  auto old = pictures.Add(*gpu, atlas, Bitmap(500, 500));  // fills its page's first shelf
  ASSERT_TRUE(old);
  const int before = gpu->LayerCount(atlas.Texture());

  // Four 400-pixel pictures fill a page: eight take the old one's page and one more once it goes (two beside it).
  std::vector<std::pair<int, int>> sizes(8, {400, 400});
  sizes.push_back({600, 20});  // too large for the atlas: not counted
  pictures.Reserve(*gpu, atlas, sizes, {*old});
  EXPECT_EQ(gpu->LayerCount(atlas.Texture()), before + 1);
  pictures.Reserve(*gpu, atlas, sizes, {*old});
  EXPECT_EQ(gpu->LayerCount(atlas.Texture()), before + 1) << "reserving again adds nothing";

  pictures.Remove(*old);
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(pictures.Add(*gpu, atlas, Bitmap(400, 400)));
  EXPECT_EQ(gpu->LayerCount(atlas.Texture()), before + 1) << "the pictures fit the reserved layers";
  pictures.Reserve(*gpu, atlas, sizes, {});
  EXPECT_EQ(gpu->LayerCount(atlas.Texture()), before + 3) << "eight more take two more pages";
}

}  // namespace
}  // namespace explore
