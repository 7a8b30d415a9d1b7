#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace explore {
namespace {

// A texture id as a GPU hands one out, for lists recorded without a GPU.
constexpr TextureId Texture(uint32_t index) { return {index, 1}; }

// Total area covered by the list's sprite triangles (signed areas taken as positive).
float CoveredArea(const DrawList& list) {
  float area = 0;
  const auto& v = list.Vertices();
  const auto& idx = list.Indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const PackedVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(DrawListBatching, AThousandSpritesOfOneTextureAreOneDrawCall) {
  DrawList list;
  for (int i = 0; i < 1000; ++i)
    list.AddRect({float(i % 40) * 10, float(i / 40) * 10, 8, 8}, Color::White(), Texture(3));
  EXPECT_EQ(list.BatchCount(), 1);
  EXPECT_EQ(list.Indices().size(), 6000u);
}

TEST(DrawListBatching, BreaksOnTextureMeshAndLayerChanges) {
  struct Case {
    const char* name;
    void (*fill)(DrawList&);
    int batches;
  };
  const Case cases[] = {
      {"alternating textures",
       [](DrawList& l) {
         for (int i = 0; i < 10; ++i) l.AddRect({0, 0, 1, 1}, Color::White(), Texture(1 + i % 2));
       },
       10},
      {"lines and untextured rects share the white texture",
       [](DrawList& l) {
         Vec2 pts[] = {{0, 0}, {5, 5}, {9, 0}};
         for (int i = 0; i < 10; ++i) {
           l.AddRect({0, 0, 1, 1}, Color::White());
           l.AddPolyline(pts, 2, Color::White());
         }
       },
       1},
      {"a mesh splits the sprites around it",
       [](DrawList& l) {
         l.AddRect({0, 0, 1, 1}, Color::White(), Texture(1));
         l.AddMesh({});
         l.AddRect({0, 0, 1, 1}, Color::White(), Texture(1));
       },
       3},
      {"layers never share a batch",
       [](DrawList& l) {
         l.AddRect({0, 0, 1, 1}, Color::White(), Texture(1));
         l.BeginLayer(Mat4::Identity(), PixelRect{0, 0, 10, 10});
         l.AddRect({0, 0, 1, 1}, Color::White(), Texture(1));
       },
       2},
      {"invisible items add nothing",
       [](DrawList& l) {
         l.AddRect({0, 0, 1, 1}, Color::Clear(), Texture(1));
       },
       0},
  };
  for (const Case& c : cases) {
    DrawList list;
    c.fill(list);
    EXPECT_EQ(list.BatchCount(), c.batches) << c.name;
  }
}

TEST(DrawListBatching, UntexturedItemsDrawFromTheWhiteTexelOfTheAtlasBesideThem) {
  constexpr TextureId kAtlas = Texture(7);
  const TexturePlace white(kAtlas, 0, {0.25f, 0.5f, 0, 0});
  const TexturePlace picture(kAtlas, 2, {0.5f, 0, 0.25f, 0.5f}, {0.51f, 0.01f, 0.23f, 0.48f});
  DrawList list;
  list.BeginLayer(Mat4::Ortho(0, 100, 0, 100, -1, 1));
  list.DrawWhiteFrom(white);
  Vec2 pts[] = {{0, 0}, {5, 5}};
  Vertex fan[3] = {
      {{0, 0, 0}, {0, 0}, Color::White()}, {{1, 0, 0}, {1, 0}, Color::White()}, {{0, 1, 0}, {0, 1}, Color::White()}};
  uint32_t idx[] = {0, 1, 2};
  for (int card = 0; card < 10; ++card) {
    list.AddRect({0, 0, 10, 10}, Color::White());  // the card
    list.AddRect({1, 1, 8, 8}, Color::White(), picture);
    list.AddPolyline(pts, 1, Color::White());
    list.AddTriangles(fan, idx);
    Quad glyph;
    glyph.texture = kAtlas;
    glyph.layer = 1;
    glyph.uv = {0.1f, 0.1f, 0.05f, 0.05f};
    list.AddQuad(glyph);
  }
  EXPECT_EQ(list.BatchCount(), 1);
  ASSERT_EQ(list.Layers()[0].batches[0].texture, kAtlas);
  const auto& v = list.Vertices();
  // The card's corners all sample the white point; the picture's its own rectangle on its layer.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v[i].u, 0.25f);
    EXPECT_EQ(v[i].v, 0.5f);
    EXPECT_EQ(v[i].layer, 0);
  }
  EXPECT_EQ(v[4].u, 0.5f);   // bottom left: the picture's left edge
  EXPECT_EQ(v[4].v, 0.5f);   // and its bottom row
  EXPECT_EQ(v[6].u, 0.75f);  // top right
  EXPECT_EQ(v[6].v, 0.0f);
  EXPECT_EQ(v[4].layer, 2.0f);
  // Its sampling stays inside its own rectangle; the card's is not held in.
  EXPECT_EQ(v[4].minU, 0.51f);
  EXPECT_FLOAT_EQ(v[4].maxV, 0.49f);
  EXPECT_EQ(v[0].maxU, 1.0f);

  // A backdrop over most of the target keeps the plain white texel, which fills faster.
  list.BeginLayer(Mat4::Ortho(0, 100, 0, 100, -1, 1));
  list.AddRect({0, 0, 100, 60}, Color::White());
  list.AddRect({0, 0, 10, 10}, Color::White(), picture);
  list.AddRect({0, 0, 10, 10}, Color::White());  // 1% of the target: folds in
  ASSERT_EQ(list.Layers()[1].batches.size(), 2u);
  EXPECT_EQ(list.Layers()[1].batches[0].texture, kWhiteTexture);
  EXPECT_EQ(list.Layers()[1].batches[1].texture, kAtlas);

  list.Clear();  // forgets the stand-in: untextured items use texture 0 again
  list.AddRect({0, 0, 1, 1}, Color::White());
  EXPECT_EQ(list.Layers()[0].batches[0].texture, kWhiteTexture);
}

TEST(DrawListQuads, PlacesMapPictureCoordinatesIntoTheirRectangle) {
  const TexturePlace place(Texture(3), 1, {0.5f, 0.25f, 0.25f, 0.5f});
  struct Case {
    Rect pictureUv, expected;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {0.5f, 0.25f, 0.25f, 0.5f}},        // the whole picture
      {{1, 0, -1, 1}, {0.75f, 0.25f, -0.25f, 0.5f}},     // flipped across
      {{0, 0.5f, 1, 0.5f}, {0.5f, 0.5f, 0.25f, 0.25f}},  // the lower half, as a vertical fill draws
  };
  for (const Case& c : cases) EXPECT_EQ(place.Map(c.pictureUv), c.expected);
  EXPECT_EQ(TexturePlace(Texture(4)).Map(Rect{0.2f, 0.3f, 0.4f, 0.5f}), (Rect{0.2f, 0.3f, 0.4f, 0.5f}))
      << "a texture of its own";
}

TEST(DrawListQuads, PremultipliesColourAndMapsTheTopOfTheTextureToTheTop) {
  DrawList list;
  list.AddRect({0, 0, 2, 2}, {1, 0.5f, 0, 0.5f}, Texture(1));
  const auto& v = list.Vertices();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].r, 128);
  EXPECT_EQ(v[0].g, 64);
  EXPECT_EQ(v[0].a, 128);
  EXPECT_EQ(v[0].v, 1.0f);  // bottom-left corner samples the picture's bottom row
  EXPECT_EQ(v[2].v, 0.0f);
}

TEST(DrawListPolyline, CoversLengthTimesWidthWithSoftBorders) {
  DrawList list;
  Vec2 pts[] = {{0, 0}, {10, 0}};
  list.AddPolyline(pts, 2, Color::White());
  EXPECT_NEAR(CoveredArea(list), 20.0f, 1e-3f);
  for (const PackedVertex& v : list.Vertices()) {
    EXPECT_EQ(std::fabs(v.edge), 1.0f);  // every border vertex carries the edge distance
    EXPECT_EQ(std::fabs(v.y), 1.0f);     // half the width either side
  }
}

TEST(DrawListPolyline, ClosedSquareMitersWithoutGapsOrOverlaps) {
  DrawList list;
  Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  list.AddPolyline(square, 2, Color::White(), true);
  // Outer 12×12 minus inner 8×8.
  EXPECT_NEAR(CoveredArea(list), 144.0f - 64.0f, 1e-3f);
}

TEST(DrawListPolyline, HairpinTurnGetsABevelNotASpike) {
  DrawList list;
  Vec2 pts[] = {{0, 0}, {10, 0}, {0, 0.5f}};
  list.AddPolyline(pts, 2, Color::White());
  for (const PackedVertex& v : list.Vertices()) EXPECT_LE(v.x, 11.01f);
}

TEST(DrawListPolyline, SkipsRepeatedAndNonFinitePoints) {
  DrawList list;
  Vec2 pts[] = {{0, 0}, {0, 0}, {NAN, 1}, {10, 0}, {INFINITY, 0}, {10, 0}};
  list.AddPolyline(pts, 2, Color::White());
  EXPECT_NEAR(CoveredArea(list), 20.0f, 1e-3f);

  DrawList empty;
  Vec2 one[] = {{1, 1}, {1, 1}};
  empty.AddPolyline(one, 2, Color::White());
  empty.AddPolyline(pts, 0, Color::White());
  EXPECT_EQ(empty.BatchCount(), 0);
}

TEST(DrawListFingerprint, ChangesWithThePictureOnly) {
  auto build = [](Color c, uint32_t texture, bool lit, Vec2 offset = {}) {
    DrawList list;
    list.BeginLayer(Mat4::Ortho(0, 10, 0, 10, -1, 1));
    list.AddRect({1, 1, 2, 2}, c, Texture(texture));
    MeshDraw mesh;
    mesh.mesh = MeshId{1, 1};
    mesh.lit = lit;
    mesh.offset = offset;
    list.AddMesh(mesh);
    return list.Fingerprint();
  };
  const uint64_t base = build(Color::White(), 2, true);
  EXPECT_EQ(build(Color::White(), 2, true), base);
  EXPECT_NE(build({1, 0, 0, 1}, 2, true), base);
  EXPECT_NE(build(Color::White(), 3, true), base);
  EXPECT_NE(build(Color::White(), 2, false), base);
  EXPECT_NE(build(Color::White(), 2, true, {0.5f, 0}), base) << "a mesh texture's shift is a new picture";

  // Vertices are hashed eight bytes at a time: two changes in the top bits of their words (here the signs of the
  // first and third corners' heights) must not cancel out.
  auto quad = [](float first, float third) {
    DrawList list;
    Quad q;
    q.corners[0] = {0, first, 0};
    q.corners[1] = {1, 0, 0};
    q.corners[2] = {1, third, 0};
    q.corners[3] = {0, 1, 0};
    list.AddQuad(q);
    return list.Fingerprint();
  };
  EXPECT_NE(quad(2, 3), quad(-2, -3));
  EXPECT_NE(quad(2, 3), quad(3, 2));
}

TEST(DrawListTriangles, DropsTrianglesThatIndexPastTheVertices) {
  DrawList list;
  Vertex v[3] = {{{0, 0, 0}, {}, Color::White()}, {{1, 0, 0}, {}, Color::White()}, {{0, 1, 0}, {}, Color::White()}};
  uint32_t idx[] = {0, 1, 2, 0, 1, 7};
  list.AddTriangles(v, idx);
  EXPECT_EQ(list.Indices().size(), 3u);
}

// A fan of many thin triangles, as a rounded rectangle or a disc is drawn: what it covers is the sum of its
// triangles, so a large one keeps the plain white texel although each triangle alone is small.
TEST(DrawListTriangles, AFansShareOfTheTargetIsItsWholeArea) {
  const TexturePlace white(Texture(7), 0, {0.25f, 0.5f, 0, 0});
  auto drawnFrom = [&](float radius) {
    constexpr int kRim = 64;
    std::vector<Vertex> v{{{50, 50, 0}, {0.5f, 0.5f}, Color::White()}};
    std::vector<uint32_t> idx;
    for (int i = 0; i < kRim; ++i) {
      float a = 2 * kPi * i / kRim;
      v.push_back({{50 + radius * std::cos(a), 50 + radius * std::sin(a), 0}, {0.5f, 0.5f}, Color::White()});
      idx.insert(idx.end(), {0u, 1u + i, 1u + (i + 1) % kRim});
    }
    DrawList list;
    list.BeginLayer(Mat4::Ortho(0, 100, 0, 100, -1, 1));
    list.DrawWhiteFrom(white);
    list.AddTriangles(v, idx);
    return list.Layers()[0].batches.at(0).texture;
  };
  EXPECT_EQ(drawnFrom(30), kWhiteTexture);  // about 28% of the target; each triangle under 0.5%
  EXPECT_EQ(drawnFrom(8), Texture(7));      // about 2%: folds in with the atlas
}

TEST(DrawListTriangles, EachVertexKeepsItsOwnColour) {
  DrawList list;
  const Color red{1, 0, 0, 1}, halfBlue{0, 0, 1, 0.5f};
  Vertex v[4] = {{{0, 0, 0}, {}, red}, {{1, 0, 0}, {}, red}, {{0, 1, 0}, {}, halfBlue}, {{1, 1, 0}, {}, red}};
  uint32_t idx[] = {0, 1, 2, 1, 3, 2};
  list.AddTriangles(v, idx);
  ASSERT_EQ(list.Vertices().size(), 4u);
  const int expected[4][4] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 128, 128}, {255, 0, 0, 255}};
  for (int i = 0; i < 4; ++i) {
    const PackedVertex& p = list.Vertices()[i];
    EXPECT_EQ((std::array<int, 4>{p.r, p.g, p.b, p.a}),
              (std::array<int, 4>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
        << i;
  }
}

// The scene renderer empties one list and builds each frame into it again: that must draw what a new list would.
TEST(DrawListClear, AListBuiltAgainAfterClearingEqualsANewOne) {
  auto build = [](DrawList& list, float x) {
    list.BeginLayer(Mat4::Ortho(0, 100, 0, 100, -1, 1), PixelRect{0, 0, 50, 50});
    list.DrawWhiteFrom(TexturePlace(Texture(7), 0, {0.25f, 0.5f, 0, 0}));
    list.AddRect({x, 0, 10, 10}, {0, 1, 0, 1});
    Vec2 pts[] = {{0, 0}, {x, 5}};
    list.AddPolyline(pts, 1, Color::White());
  };
  DrawList reused;
  build(reused, 40);
  reused.AddRect({0, 0, 90, 90}, Color::White(), TexturePlace(Texture(3)));
  reused.Clear();
  build(reused, 20);
  DrawList fresh;
  build(fresh, 20);
  EXPECT_EQ(reused.Fingerprint(), fresh.Fingerprint());
  EXPECT_EQ(reused.Vertices().size(), fresh.Vertices().size());
  EXPECT_EQ(reused.BatchCount(), fresh.BatchCount());
}

}  // namespace
}  // namespace explore
