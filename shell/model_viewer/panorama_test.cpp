#include "shell/model_viewer/panorama.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/model_viewer/sky_lookup_testing.h"

namespace explore::ModelViewer {
namespace {

using testing::SkySeenAlong;

// A panorama whose every column and row is told apart by its colour: red counts columns, green rows.
Bitmap Gradient(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = b.Pixel(x, y);
      p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 0, p[3] = 255;
    }
  return b;
}

TEST(Panorama, ProjectReadsLongitudeAndLatitude) {
  Bitmap source = Gradient(200, 100);
  // Along +x: just right of the centre column, half way down.
  auto c = Project(source, {1, 0, 0});
  EXPECT_EQ(c[0], static_cast<int>((0.5f + 0.5f * (0.017453292f / 3.1415927f)) * 200));
  EXPECT_EQ(c[1], 50);
  EXPECT_EQ(Project(source, {0, 1, 0})[1], 0);    // the zenith is the top row
  EXPECT_EQ(Project(source, {0, -1, 0})[1], 99);  // the nadir the bottom one
  // A direction that is not a number lands inside the picture.
  auto n = Project(source, {NAN, NAN, NAN});
  EXPECT_LT(n[0], 200);
}

TEST(Panorama, TheFirstViewFacesTheColumnBehindTheModel) {
  // A grey panorama with a red stripe two columns wide where its mapping puts the direction +z: the camera starts on
  // the model's near side looking along +z, so the stripe stands behind the model.
  const int w = 720, h = 360;
  Bitmap source(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = source.Pixel(x, y);
      p[0] = p[1] = p[2] = 128, p[3] = 255;
    }
  // (0.5 + (90° + 1°) / 180° × 0.5) × 720: three quarters of the way across, and one degree on.
  const int mark = 542;
  for (int y = 0; y < h; ++y)
    for (int x = mark - 1; x <= mark; ++x) source.Pixel(x, y)[1] = source.Pixel(x, y)[2] = 0;
  ASSERT_EQ(Project(source, {0, 0, 1})[1], 0) << "the mapping puts the stripe at +z";
  CubeFaces cube;
  for (int f = 0; f < 6; ++f) cube.faces[f] = CreateCubemapTexture(source, 256, f);
  auto red = [](std::array<uint8_t, 4> c) { return c[0] == 128 && c[1] == 0; };
  EXPECT_TRUE(red(SkySeenAlong(cube, {0, 0, 1})));
  // Its quarter column, straight behind the camera, is plain, and so is a view a little to either side.
  EXPECT_FALSE(red(SkySeenAlong(cube, {0, 0, -1})));
  EXPECT_FALSE(red(SkySeenAlong(cube, Vec3{0.1f, 0, 1}.Normalized())));
  EXPECT_FALSE(red(SkySeenAlong(cube, Vec3{-0.1f, 0, 1}.Normalized())));
}

TEST(Panorama, TheSkyReadsOnAsTheCameraTurnsRightAndUp) {
  // Red counts the panorama's columns and green its rows.
  Bitmap source = Gradient(256, 128);
  CubeFaces cube;
  for (int f = 0; f < 6; ++f) cube.faces[f] = CreateCubemapTexture(source, 64, f);
  // Turning right from the first view, a quarter turn in steps, reads later columns of the picture.
  int last = SkySeenAlong(cube, {0, 0, 1})[0];
  for (int degrees = 10; degrees <= 80; degrees += 10) {
    float a = static_cast<float>(degrees) * 3.1415927f / 180;
    int column = SkySeenAlong(cube, {std::sin(a), 0, std::cos(a)})[0];
    EXPECT_GT(column, last) << degrees;
    last = column;
  }
  EXPECT_EQ(SkySeenAlong(cube, {0, 1, 0})[1], 0);                       // the zenith is the top row
  EXPECT_GE(SkySeenAlong(cube, {0, -1, 0})[1], 126);                    // the nadir the bottom one
  EXPECT_LT(SkySeenAlong(cube, Vec3{0, 0.5f, 1}.Normalized())[1], 64);  // above the horizon, the upper half
}

TEST(Panorama, NeighbouringFacesMeetWithoutAStep) {
  // Along every shared edge the last texel of one face and the first of the next look a texel apart, no more.
  const int n = 64;
  float texel = 2.0f / n;
  for (int y = 0; y < n; ++y) {
    Vec3 a = FaceTexelDirection(4, n - 1, y, n);  // +z face, right edge
    Vec3 b = FaceTexelDirection(0, 0, y, n);      // +x face, left edge
    float gap = (a - b).Length();
    EXPECT_LT(gap, texel * 0.9f) << y;
  }
}

TEST(Panorama, DamagedOrOversizedPicturesAreRefused) {
  std::vector<uint8_t> png = EncodePng(Gradient(64, 32));
  auto cut = std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2);
  auto corrupt = png;
  for (size_t i = 40; i < corrupt.size(); i += 5) corrupt[i] ^= 0xA5;
  // A header that claims a huge picture in a few bytes.
  auto huge = png;
  huge[16] = 0, huge[17] = 1, huge[18] = 0, huge[19] = 0;  // width 65536
  std::vector<std::vector<uint8_t>> bad = {
      {}, cut, corrupt, huge, {'<', 'h', 't', 'm', 'l', '>'}, std::vector<uint8_t>(kMaxPanoramaBytes + 1, 0x89)};
  for (auto& bytes : bad) {
    std::string error;
    EXPECT_FALSE(PanoramaToCube(bytes, 16, &error));
    EXPECT_FALSE(error.empty());
  }
  auto good = PanoramaToCube(png, 16, nullptr);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->faces[5].width, 16);
}

}  // namespace
}  // namespace explore::ModelViewer
