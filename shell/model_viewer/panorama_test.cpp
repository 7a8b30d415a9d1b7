#include "shell/model_viewer/panorama.h"

#include <gtest/gtest.h>

#include <cmath>

namespace explore::ModelViewer {
namespace {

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

TEST(Panorama, FaceTexelsLookFromTheirCorner) {
  Vec3 d = FaceTexelDirection(0, 0, 0, 256);
  Vec3 corner = Vec3{1, 1, -1}.Normalized();
  EXPECT_NEAR(d.x, corner.x, 0.01f);
  EXPECT_NEAR(d.y, corner.y, 0.01f);
  EXPECT_NEAR(d.z, corner.z, 0.01f);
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

TEST(Panorama, TheSkySeenByTheCameraIsNotMirrored) {
  // The cube is sampled along a world direction as faces are laid out here: the picture's column grows to the
  // right of a viewer who looks along +z (x right, y up) and turns right.
  Bitmap source = Gradient(256, 128);
  CubeFaces cube;
  for (int f = 0; f < 6; ++f) cube.faces[f] = CreateCubemapTexture(source, 64, f);
  // The +z face seen from inside by a viewer looking along +z is laid out (by cube-map rules) with its first
  // column on the viewer's left. Left to right must read increasing columns of the panorama.
  const Bitmap& front = cube.faces[4];
  int left = front.Pixel(8, 32)[0], right = front.Pixel(56, 32)[0];
  EXPECT_LT(left, right);
  // And top to bottom, increasing rows.
  EXPECT_LT(front.Pixel(32, 8)[1], front.Pixel(32, 56)[1]);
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
