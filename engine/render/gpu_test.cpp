/*
 * Draws small scenes on a headless Gpu and checks the pixels, ids and draw call counts that come
 * back. A pixel test uploads what it needs, records a DrawList, passes it to Render and then calls
 * ReadPixels, which resolves the multisampled target and returns straight alpha with the top row
 * first. World y grows upwards while bitmap rows grow downwards, so at 32 rows bitmap row r shows
 * world y from 31 - r to 32 - r. The fixture opens a new Gpu for each test, so no id, upload or
 * count carries over to the next one. The last test does without the fixture, because failing to
 * open is what it checks.
 */
#include "engine/render/gpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/test_needs.h"
#include "engine/render/gradient.h"
#include "engine/render/shapes.h"

namespace explore {
namespace {

// The sides differ so that a turned target, kH by kW, is a real change of size for Resize. They
// are also small enough for the banded texture test to store x * 4 and y * 8 in a byte: at most 63
// * 4 = 252 and 31 * 8 = 248.
constexpr int kW = 64, kH = 32;

class GpuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    gpu = Gpu::OpenHeadless(kW, kH, &error);
    // The tests use gpu without checking it for null, so a machine that cannot open one has to be
    // dealt with here.
    EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  }
  // World units are pixels, origin at the bottom left.
  static Mat4 PixelView() { return Mat4::Ortho(0, kW, 0, kH, -1, 1); }
  std::unique_ptr<Gpu> gpu;
};

TEST_F(GpuTest, ReadsBackTopRowFirstWithYUp) {
  DrawList list;
  list.BeginLayer(PixelView());
  // A rectangle is x, y, width and height, so this covers world y 0 to 16, which is bitmap rows 16
  // to 31.
  list.AddRect({0, 0, kW, kH / 2.0f}, {1, 0, 0, 1});  // lower half red
  gpu->Render(list, {0, 0, 1, 1});
  Bitmap image = gpu->ReadPixels();
  ASSERT_EQ(image.width, kW);
  ASSERT_EQ(image.height, kH);
  // Row 30 shows world y 1 to 2, inside the red half. If ReadPixels did not turn the rows over,
  // this would read the blue clear colour instead.
  EXPECT_EQ(image.Pixel(5, kH - 2)[0], 255);  // near the bottom: red
  EXPECT_EQ(image.Pixel(5, 1)[2], 255);       // near the top: the clear colour
  EXPECT_EQ(image.Pixel(5, 1)[0], 0);
}

TEST_F(GpuTest, TexturesShowUprightAndUpdateInPlace) {
  // Colours are written as red, green, blue, alpha from the highest byte down, so this is opaque
  // black and setting one red byte is enough to mark a texel.
  Bitmap picture(2, 2, 0x000000FF);
  picture.Pixel(0, 0)[0] = 255;  // top left red
  TextureId texture = gpu->CreateTexture(picture, TextureFilter::Nearest);
  ASSERT_NE(texture, kWhiteTexture);
  DrawList list;
  list.BeginLayer(PixelView());
  list.AddRect({0, 0, kW, kH}, Color::White(), texture);
  gpu->Render(list, Color::Clear());
  Bitmap shot = gpu->ReadPixels();
  // Each texel covers 32 by 16 pixels: row 2 falls in the red top left one, row kH - 3 = 29 in the
  // black one below it.
  EXPECT_EQ(shot.Pixel(2, 2)[0], 255);
  EXPECT_EQ(shot.Pixel(2, kH - 3)[0], 0);

  Bitmap green(1, 1, 0x00FF00FF);
  // Texel positions count from the top left, so (1, 1) is the last texel of the 2 by 2 picture and
  // shows at the bottom right.
  EXPECT_TRUE(gpu->UpdateTexture(texture, 1, 1, green));
  // A patch 1 wide at x = 2 would end at 3, past the width of 2, and is refused.
  EXPECT_FALSE(gpu->UpdateTexture(texture, 2, 1, green));  // out of bounds
  // The same list is drawn again without being rebuilt: it names the texture by id, so it shows
  // the new pixels.
  gpu->Render(list, Color::Clear());
  shot = gpu->ReadPixels();
  EXPECT_EQ(shot.Pixel(kW - 3, kH - 3)[1], 255);  // bottom right now green
  gpu->DestroyTexture(texture);
}

// A destroyed id names nothing from then on, even once another upload takes its place: it neither changes the
// newcomer nor draws it, and destroying it again leaves the newcomer be.
TEST_F(GpuTest, ADestroyedIdNeverReachesTheUploadThatFollowsIt) {
  TextureId gone = gpu->CreateTexture(Bitmap(2, 2, 0xFF0000FF), TextureFilter::Nearest);
  gpu->DestroyTexture(gone);
  TextureId blue = gpu->CreateTexture(Bitmap(2, 2, 0x0000FFFF), TextureFilter::Nearest);
  ASSERT_NE(blue, gone);
  EXPECT_FALSE(gpu->UpdateTexture(gone, 0, 0, Bitmap(1, 1, 0x00FF00FF)));
  gpu->DestroyTexture(gone);
  // The second destroy of the old id must not remove the newcomer. The count also shows that the
  // built-in white texture is not included.
  EXPECT_EQ(gpu->TextureCount(), 1);
  DrawList list;
  list.BeginLayer(PixelView());
  list.AddRect({0, 0, kW / 2.0f, kH}, Color::White(), gone);
  list.AddRect({kW / 2.0f, 0, kW / 2.0f, kH}, Color::White(), blue);
  gpu->Render(list, Color::Clear());
  Bitmap shot = gpu->ReadPixels();
  const uint8_t* left = shot.Pixel(kW / 4, kH / 2);
  EXPECT_EQ(left[0] + left[1] + left[2], 3 * 255) << "the destroyed id draws as white";
  EXPECT_EQ(shot.Pixel(3 * kW / 4, kH / 2)[2], 255);
  EXPECT_EQ(shot.Pixel(3 * kW / 4, kH / 2)[1], 0) << "the newcomer kept its pixels";

  MeshId mesh = gpu->CreateMesh(MakeBox({1, 1, 1}));
  gpu->DestroyMesh(mesh);
  // Mesh ids follow the same rule: a new upload after a destroy gets an id that differs from the
  // old one.
  EXPECT_NE(gpu->CreateMesh(MakeBox({1, 1, 1})), mesh);
}

TEST_F(GpuTest, APictureHandedOverDrawsAsACopiedOneAndIsLeftPremultiplied) {
  // Straight alpha: half-transparent red over black, and an opaque white texel.
  Bitmap picture(2, 1, 0xFFFFFFFF);
  auto* half = picture.Pixel(0, 0);
  half[0] = 255, half[1] = 0, half[2] = 0, half[3] = 128;
  Bitmap handed = picture;
  TextureId copied = gpu->CreateTexture(picture, TextureFilter::Nearest);
  TextureId moved = gpu->CreateTexture(std::move(handed), TextureFilter::Nearest);
  // Reading the bitmap after the move is intended: the overload that takes it over changes its
  // pixels in place. Red becomes 255 * 128 / 255 = 128.
  EXPECT_EQ(handed.Pixel(0, 0)[0], 128) << "premultiplied in place, not copied";
  EXPECT_EQ(picture.Pixel(0, 0)[0], 255) << "a picture lent is left as it was";
  auto draw = [&](TextureId texture) {
    DrawList list;
    list.BeginLayer(PixelView());
    list.AddRect({0, 0, kW, kH}, Color::White(), texture);
    gpu->Render(list, {0, 0, 0, 1});
    return gpu->ReadPixels();
  };
  Bitmap a = draw(copied), b = draw(moved);
  // Half-transparent red over opaque black gives about 128. Multiplying by alpha twice would give
  // about 64, and not at all 255.
  EXPECT_NEAR(a.Pixel(2, 2)[0], 128, 2);
  EXPECT_EQ(a.rgba, b.rgba);
}

TEST_F(GpuTest, ATextureFilledInBandsDrawsAsOneMadeWhole) {
  Bitmap picture(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t* p = picture.Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(y * 8), p[2] = 90, p[3] = 255;
    }
  TextureId whole = gpu->CreateTexture(picture, TextureFilter::Nearest);
  TextureId banded = gpu->CreateTexture(kW, kH, TextureFilter::Nearest);
  // The bands start at rows 0, 10, 20 and 30. The last one is cut to min(10, 32 - 30) = 2 rows,
  // since a band reaching past the texture would be refused.
  for (int row = 0; row < kH; row += 10) {
    Bitmap band(kW, std::min(10, kH - row));
    // One run of bytes fills the whole band because it is as wide as the picture, so its rows lie
    // one after another in both bitmaps.
    std::copy_n(picture.Pixel(0, row), band.rgba.size(), band.rgba.begin());
    EXPECT_TRUE(gpu->UpdateTexture(banded, 0, row, band));
  }
  auto draw = [&](TextureId texture) {
    DrawList list;
    list.BeginLayer(PixelView());
    list.AddRect({0, 0, kW, kH}, Color::White(), texture);
    gpu->Render(list, Color::Clear());
    return gpu->ReadPixels();
  };
  EXPECT_EQ(draw(whole).rgba, draw(banded).rgba);
  // A size with a zero side makes no texture and yields the white id rather than an error.
  EXPECT_EQ(gpu->CreateTexture(0, 4), kWhiteTexture);
}

TEST_F(GpuTest, AThousandSpritesTakeOneDrawCall) {
  TextureId texture = gpu->CreateTexture(Bitmap(4, 4, 0xFFFFFFFF));
  DrawList list;
  list.BeginLayer(PixelView());
  // The sprites overlap and differ in place, but share one layer and one texture, which is what
  // lets them form a single batch.
  for (int i = 0; i < 1000; ++i) list.AddRect({float(i % 60), float(i % 30), 2, 2}, {0, 1, 0, 1}, texture);
  gpu->Render(list, Color::Clear());
  EXPECT_EQ(gpu->LastDrawCalls(), 1);
  EXPECT_EQ(gpu->LastDrawCalls(), list.BatchCount());
}

// A picture of white ink on a coverage texture draws exactly as on an RGBA one: tinted, enlarged, shrunk, turned.
TEST_F(GpuTest, ACoverageTextureDrawsWhiteInkAsAnRgbaTextureDoes) {
  Bitmap ink(9, 7);
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x) {
      uint8_t* p = ink.Pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      // Gives neighbouring texels very different alphas, such as 0, 37 and 74 along the first row,
      // so that an error in filtering or row layout shows up in the comparison.
      p[3] = static_cast<uint8_t>((x * 37 + y * 91) % 256);
    }
  const TextureId rgba = gpu->CreateTexture(ink);
  const TextureId coverage = gpu->CreateCoverageTexture(ink.width, ink.height);
  ASSERT_NE(coverage, kWhiteTexture);
  ASSERT_TRUE(gpu->UpdateTexture(coverage, 0, 0, ink));
  // The ink is as wide as the texture, so moved by one it would end at 10 of 9 columns.
  EXPECT_FALSE(gpu->UpdateTexture(coverage, 1, 0, ink)) << "out of bounds";
  auto draw = [&](TextureId texture) {
    DrawList list;
    list.BeginLayer(PixelView());
    const struct {
      Vec2 at;
      float scale, degrees;
      Color tint;
    } placings[] = {{{2, 3}, 2.7f, 0, Color::White()},
                    {{30, 1}, 0.6f, 0, {1, 0.5f, 0.2f, 0.8f}},
                    {{44, 6}, 2.2f, 33, {0.3f, 0.9f, 1, 1}}};
    for (const auto& p : placings) {
      Mat4 m = Mat4::Trs({p.at.x, p.at.y, 0}, Quat::AngleAxis(p.degrees, {0, 0, 1}), {p.scale, p.scale, 1});
      Quad q;
      // The corners run from bottom left counterclockwise and are measured in texels, so a scale
      // of 1 would show one texel per pixel.
      q.corners[0] = m.TransformPoint({0, 0, 0});
      q.corners[1] = m.TransformPoint({9, 0, 0});
      q.corners[2] = m.TransformPoint({9, 7, 0});
      q.corners[3] = m.TransformPoint({0, 7, 0});
      q.texture = texture;
      q.color = p.tint;
      list.AddQuad(q);
    }
    gpu->Render(list, {0.1f, 0.2f, 0.3f, 1});
    return gpu->ReadPixels();
  };
  Bitmap expected = draw(rgba);
  Bitmap got = draw(coverage);
  int worst = 0, inked = 0;
  for (size_t i = 0; i < got.rgba.size(); ++i) worst = std::max(worst, std::abs(got.rgba[i] - expected.rgba[i]));
  // The clear colour's red is about 26, so a value above 60 can only come from ink. Without this
  // count, two pictures with nothing drawn would also pass as equal.
  for (size_t i = 0; i < got.rgba.size(); i += 4) inked += expected.rgba[i] > 60;
  EXPECT_EQ(worst, 0) << "largest difference in a channel";
  EXPECT_GT(inked, 100) << "the ink is drawn at all";
}

TEST_F(GpuTest, LayersOfOneTextureDrawInOneCallAndSurviveGrowing) {
  TextureId atlas = gpu->CreateLayeredTexture(4, 4, 1);
  ASSERT_NE(atlas, kWhiteTexture);
  EXPECT_EQ(gpu->LayerCount(atlas), 1);
  EXPECT_TRUE(gpu->UpdateTexture(atlas, 0, 0, Bitmap(4, 4, 0xFF0000FF)));
  // The last argument is the layer. With one layer only index 0 exists, and index 1 is accepted
  // once AddLayers has run.
  EXPECT_FALSE(gpu->UpdateTexture(atlas, 0, 0, Bitmap(4, 4, 0x0000FFFF), false, 1)) << "no such layer yet";
  // The texture grows behind the same id, so the quads below can name atlas for both the old and
  // the new layer.
  ASSERT_TRUE(gpu->AddLayers(atlas, 1));
  EXPECT_EQ(gpu->LayerCount(atlas), 2);
  EXPECT_TRUE(gpu->UpdateTexture(atlas, 0, 0, Bitmap(4, 4, 0x0000FFFF), false, 1));
  EXPECT_FALSE(gpu->AddLayers(gpu->CreateTexture(Bitmap(2, 2)), 1)) << "a plain texture has no layers";

  DrawList list;
  list.BeginLayer(PixelView());
  Quad left, right;
  for (Quad* q : {&left, &right}) {
    float x = q == &left ? 0 : kW / 2.0f;
    q->corners[0] = {x, 0, 0};
    q->corners[1] = {x + kW / 2.0f, 0, 0};
    q->corners[2] = {x + kW / 2.0f, kH, 0};
    q->corners[3] = {x, kH, 0};
    q->texture = atlas;
  }
  // The left quad keeps the default layer 0. The layer belongs to each quad, so two layers still
  // fit in one draw call.
  right.layer = 1;
  list.AddQuad(left);
  list.AddQuad(right);
  gpu->Render(list, Color::Clear());
  EXPECT_EQ(gpu->LastDrawCalls(), 1);
  Bitmap shot = gpu->ReadPixels();
  const uint8_t* red = shot.Pixel(kW / 4, kH / 2);  // layer 0, kept through the growth
  const uint8_t* blue = shot.Pixel(3 * kW / 4, kH / 2);
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(red[2], 0);
  EXPECT_EQ(blue[0], 0);
  EXPECT_EQ(blue[2], 255);
  gpu->DestroyTexture(atlas);
}

TEST_F(GpuTest, ScissorClipsALayer) {
  DrawList list;
  list.BeginLayer(PixelView(), PixelRect{0, 0, kW / 2, kH});
  // The rectangle fills the whole target, so only the scissor can keep the right half black.
  list.AddRect({0, 0, kW, kH}, {1, 1, 1, 1});
  gpu->Render(list, {0, 0, 0, 1});
  Bitmap shot = gpu->ReadPixels();
  EXPECT_EQ(shot.Pixel(kW / 4, kH / 2)[0], 255);
  EXPECT_EQ(shot.Pixel(3 * kW / 4, kH / 2)[0], 0);
}

TEST_F(GpuTest, LineEdgesAreSmooth) {
  DrawList list;
  list.BeginLayer(PixelView());
  Vec2 pts[] = {{4, 4}, {60, 28}};  // a slanted line, 6 px wide
  list.AddPolyline(pts, 6, Color::White());
  gpu->Render(list, {0, 0, 0, 1});
  Bitmap shot = gpu->ReadPixels();
  int partial = 0, full = 0;
  for (int i = 0; i < kW * kH; ++i) {
    // White on black has equal channels, so red alone tells how far a pixel is covered.
    uint8_t v = shot.rgba[i * 4];
    if (v == 255) ++full;
    if (v > 20 && v < 235) ++partial;
  }
  // The line is about 61 pixels long and 6 wide, some 366 pixels in all, which leaves ample room
  // above this bound.
  EXPECT_GT(full, 100);
  EXPECT_GT(partial, 40);  // a hard edge would have almost none
}

TEST_F(GpuTest, LitMeshIsShadedAndDepthTested) {
  MeshId sphere = gpu->CreateMesh(MakeSphere(1));
  ASSERT_TRUE(sphere);
  DrawList list;
  // The view pushes the world 5 units along +z, the direction the camera looks, so a sphere at the
  // origin lies well between the planes at 0.1 and 20.
  list.BeginLayer(Mat4::Perspective(40, float(kW) / kH, 0.1f, 20) *
                  Mat4::Trs({0, 0, 5}, Quat::Identity(), Vec3::One()));
  MeshDraw draw;
  draw.mesh = sphere;
  draw.color = {1, 1, 1, 1};
  list.AddMesh(draw);
  gpu->Render(list, {0, 0, 0, 1});
  Bitmap shot = gpu->ReadPixels();
  const uint8_t* lit = shot.Pixel(kW / 2 - 4, kH / 2 - 4);     // faces the light (upper left, near)
  const uint8_t* shadow = shot.Pixel(kW / 2 + 6, kH / 2 + 6);  // turned away
  EXPECT_GT(lit[0], shadow[0] + 30);
  EXPECT_GT(shadow[0], 0);  // ambient keeps the dark side visible
  EXPECT_EQ(shot.Pixel(1, 1)[0], 0);
  EXPECT_EQ(gpu->LastDrawCalls(), 1);
}

TEST_F(GpuTest, AMeshTextureIsTiledAndShifted) {
  // A square facing the camera, its uvs 0..1 from left to right, and a texture red on the left and blue on the right.
  MeshData square;
  square.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  // v is 1 at the bottom corners because texture rows count from the top.
  square.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  square.indices = {0, 1, 2, 0, 2, 3};
  MeshId mesh = gpu->CreateMesh(square);
  Bitmap halves(4, 1, 0x0000FFFF);
  for (int x : {0, 1}) halves.Pixel(x, 0)[0] = 255, halves.Pixel(x, 0)[2] = 0;
  // The filter has to repeat: tiling by 2 takes u up to 2 and the offset takes it up to 1.5, both
  // beyond the picture's edge.
  TextureId texture = gpu->CreateTexture(halves, TextureFilter::SmoothRepeat);
  struct Case {
    Vec2 tiling, offset;
    std::array<bool, 4> red;  // in each quarter across, from the left
  };
  // The colour follows from u * tiling + offset, red while its fraction is below 0.5. With tiling
  // 2 the third quarter's centre gives 0.625 * 2 = 1.25, fraction 0.25, red; with offset 0.5 the
  // first gives 0.125 + 0.5 = 0.625, blue.
  for (const Case& c : {Case{{1, 1}, {}, {true, true, false, false}}, Case{{2, 1}, {}, {true, false, true, false}},
                        Case{{1, 1}, {0.5f, 0}, {false, false, true, true}}}) {
    SCOPED_TRACE(testing::Message() << "tiling " << c.tiling.x << ", offset " << c.offset.x);
    DrawList list;
    list.BeginLayer(Mat4::Ortho(-1, 1, -1, 1, -1, 1));
    MeshDraw draw;
    draw.mesh = mesh;
    draw.texture = texture;
    draw.lit = false;
    draw.tiling = c.tiling;
    draw.offset = c.offset;
    list.AddMesh(draw);
    gpu->Render(list, {0, 0, 0, 1});
    Bitmap shot = gpu->ReadPixels();
    for (int q = 0; q < 4; ++q) {
      // Samples the middle of each quarter, x = 8, 24, 40 and 56, away from the seams where smooth
      // filtering mixes red and blue.
      const uint8_t* p = shot.Pixel(kW * (2 * q + 1) / 8, kH / 2);
      EXPECT_EQ(p[0] > 200 && p[2] < 50, c.red[q]) << "quarter " << q;
    }
  }
}

// Flat frames draw without a depth buffer; the first frame with meshes gets one, and depth still hides what is behind.
TEST_F(GpuTest, MeshesAfterFlatFramesStillHideWhatIsBehind) {
  DrawList flat;
  flat.AddRect({-1, -1, 2, 2}, {0, 1, 0, 1});
  gpu->Render(flat, {0, 0, 0, 1});
  // Reading back leaves the resolve framebuffer bound for drawing, so the next Render also has to
  // find its way back to the multisampled one, where EnsureDepth attaches the depth buffer.
  EXPECT_EQ(gpu->ReadPixels().Pixel(kW / 2, kH / 2)[1], 255);

  MeshId sphere = gpu->CreateMesh(MakeSphere(1));
  DrawList list;
  list.BeginLayer(Mat4::Perspective(40, float(kW) / kH, 0.1f, 20) *
                  Mat4::Trs({0, 0, 5}, Quat::Identity(), Vec3::One()));
  MeshDraw near;
  near.mesh = sphere;
  near.color = {1, 0, 0, 1};
  near.lit = false;
  // With the view's shift of 5 this sphere's centre is 4 units away. The blue one is 6 away and
  // three times as large, so without a depth test it would cover the red at the centre.
  near.model = Mat4::Trs({0, 0, -1}, Quat::Identity(), Vec3::One() * 0.5f);
  MeshDraw far = near;
  far.color = {0, 0, 1, 1};
  far.model = Mat4::Trs({0, 0, 1}, Quat::Identity(), Vec3::One() * 1.5f);
  list.AddMesh(near);
  list.AddMesh(far);  // drawn later, but behind
  gpu->Render(list, {0, 0, 0, 1});
  Bitmap shot = gpu->ReadPixels();
  const uint8_t* centre = shot.Pixel(kW / 2, kH / 2);
  EXPECT_GT(centre[0], 200);
  EXPECT_LT(centre[2], 50);
}

// Faces in the order +x, -x, +y, -y, +z, -z, each filled with its own colour; the +z face red on its first
// columns and blue on the rest.
std::array<Bitmap, 6> CubeFacesForTest() {
  // The fifth entry is only a placeholder: the loop below writes every pixel of the +z face.
  const uint32_t colours[6] = {0x00FF00FF, 0xFFFF00FF, 0xFFFFFFFF, 0x000000FF, 0, 0xFF00FFFF};
  std::array<Bitmap, 6> faces;
  for (int f = 0; f < 6; ++f) faces[f] = Bitmap(8, 8, colours[f]);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = faces[4].Pixel(x, y);
      p[0] = x < 4 ? 255 : 0, p[1] = 0, p[2] = x < 4 ? 0 : 255, p[3] = 255;
    }
  return faces;
}

TEST_F(GpuTest, TheSkyShowsTheFaceAheadWithItsFirstColumnsOnTheLeft) {
  auto faces = CubeFacesForTest();
  CubeMapId cube = gpu->CreateCubeMap({&faces[0], &faces[1], &faces[2], &faces[3], &faces[4], &faces[5]});
  ASSERT_TRUE(cube);
  auto look = [&](Quat turn) {
    // A camera at the origin turned by `turn`, looking along its +z: the view is the inverse turn.
    Mat4 viewProjection = Mat4::Perspective(60, float(kW) / kH, 0.1f, 10) * Mat4::Trs({}, turn.Inverse(), Vec3::One());
    DrawList list;
    list.BeginLayer(viewProjection);
    // The sky gets the inverse of the layer's own matrix, which leads from a place on the screen
    // back to a direction in the world.
    list.SetSky({cube, viewProjection.Inverse(), 1});
    gpu->Render(list, {0, 0, 0, 1});
    return gpu->ReadPixels();
  };
  // Looking along +z (x to the right): the +z face, its first columns on the left.
  Bitmap ahead = look(Quat::Identity());
  EXPECT_EQ(ahead.Pixel(kW / 4, kH / 2)[0], 255);
  EXPECT_EQ(ahead.Pixel(3 * kW / 4, kH / 2)[2], 255);
  // Turned right, along +x: the +x face; turned left, along -x: the -x face.
  EXPECT_EQ(look(Quat::AngleAxis(90, Vec3::Up())).Pixel(kW / 2, kH / 2)[1], 255);
  Bitmap left = look(Quat::AngleAxis(-90, Vec3::Up()));
  // The -x face is yellow, so red and green must both be full; green alone would be the +x face.
  EXPECT_EQ(left.Pixel(kW / 2, kH / 2)[0], 255);
  EXPECT_EQ(left.Pixel(kW / 2, kH / 2)[1], 255);
  EXPECT_EQ(gpu->LastDrawCalls(), 1);
  gpu->DestroyCubeMap(cube);
  // Faces that do not match make no cube map.
  faces[2] = Bitmap(4, 4);
  // One face of 4 by 4 among faces of 8 by 8 is enough for the whole set to be refused with an
  // empty id.
  EXPECT_EQ(gpu->CreateCubeMap({&faces[0], &faces[1], &faces[2], &faces[3], &faces[4], &faces[5]}), CubeMapId{});
}

TEST_F(GpuTest, AResizedTargetKeepsItsPictures) {
  Bitmap red(1, 1, 0xFF0000FF);
  TextureId texture = gpu->CreateTexture(red);
  // The 64 by 32 buffers become the spare ones and new ones of 32 by 64 are made.
  ASSERT_TRUE(gpu->Resize(kH, kW)) << "a turned screen";
  EXPECT_EQ(gpu->Width(), kH);
  EXPECT_EQ(gpu->Height(), kW);
  DrawList list;
  list.BeginLayer(Mat4::Ortho(0, kH, 0, kW, -1, 1));
  list.AddRect({0, 0, kH, kW}, Color::White(), texture);
  gpu->Render(list, {0, 0, 1, 1});
  Bitmap shot = gpu->ReadPixels();
  ASSERT_EQ(shot.width, kH);
  ASSERT_EQ(shot.height, kW);
  // Row 63 does not exist in the old target of 32 rows, so drawing still limited to the old size
  // would miss this pixel.
  EXPECT_EQ(shot.Pixel(kH - 1, kW - 1)[0], 255) << "the whole new target is drawn, with the old upload";
  EXPECT_EQ(shot.Pixel(0, 0)[2], 0);

  // The size matches the spare set, so Resize swaps the two sets and allocates nothing.
  ASSERT_TRUE(gpu->Resize(kW, kH)) << "turned back, onto the buffers it had";
  DrawList half;
  half.BeginLayer(PixelView());
  half.AddRect({0, 0, kW / 2.0f, kH}, Color::White(), texture);
  gpu->Render(half, {0, 0, 1, 1});
  shot = gpu->ReadPixels();
  ASSERT_EQ(shot.width, kW);
  EXPECT_EQ(shot.Pixel(1, 1)[0], 255);
  EXPECT_EQ(shot.Pixel(kW - 2, 1)[2], 255) << "the other half is cleared, not left from before";
  EXPECT_TRUE(gpu->Resize(kH, kW));
  // Swapping clears the resolved flag, so this read resolves the set now in use, even with no
  // Render in between.
  EXPECT_EQ(gpu->ReadPixels().width, kH);

  std::string error;
  // A size of 0 is refused before any buffer is swapped or released, which is why the target can
  // still be drawn and read below.
  EXPECT_FALSE(gpu->Resize(0, 5, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(gpu->Width(), kH) << "a refused size keeps the old one";
  gpu->Render(list, {0, 0, 1, 1});
  EXPECT_EQ(gpu->ReadPixels().Pixel(1, 1)[0], 255);
}

TEST(GpuOpen, RefusesASizeItCannotMake) {
  std::string error;
  EXPECT_EQ(Gpu::OpenHeadless(0, 10, &error), nullptr);
  EXPECT_FALSE(error.empty());
  // Emptied so that the next check proves the second call wrote a reason of its own.
  error.clear();
  EXPECT_EQ(Gpu::OpenWindow(nullptr, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace explore
