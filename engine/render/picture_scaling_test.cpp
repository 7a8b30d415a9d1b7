#include "engine/render/picture_scaling.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

namespace explore {
namespace {

Bitmap Noise(int w, int h, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap image(w, h);
  for (auto& byte : image.rgba) byte = static_cast<uint8_t>(random() & 0xFF);
  return image;
}

// Each channel's sum over the picture, weighted by the area a pixel stands for.
std::array<double, 4> Mass(const Bitmap& image, double pixelArea) {
  std::array<double, 4> mass{};
  for (size_t i = 0; i < image.rgba.size(); ++i) mass[i % 4] += image.rgba[i] * pixelArea;
  return mass;
}

TEST(PictureScaling, HalvingAveragesEachBlockOfFour) {
  Bitmap image(4, 2);
  const uint8_t values[8] = {0, 100, 10, 10, 200, 50, 255, 255};  // red of each pixel, rows top first
  for (int i = 0; i < 8; ++i) image.rgba[i * 4] = values[i];
  Bitmap half = ScalePicture(image, 2, 1);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.Pixel(0, 0)[0], 88);   // (0 + 100 + 200 + 50) / 4 = 87.5
  EXPECT_EQ(half.Pixel(1, 0)[0], 133);  // (10 + 10 + 255 + 255) / 4 = 132.5
}

TEST(PictureScaling, AnyRatioKeepsEachChannelsTotal) {
  const Bitmap image = Noise(97, 61, 7);
  for (auto [w, h] : {std::pair{73, 46}, {48, 30}, {1, 1}, {97, 20}, {13, 61}}) {
    Bitmap small = ScalePicture(image, w, h);
    auto before = Mass(image, 1), after = Mass(small, 97.0 * 61.0 / (w * h));
    for (int c = 0; c < 4; ++c)  // each output pixel rounds by at most half a step
      EXPECT_NEAR(after[c], before[c], 0.5 * 97 * 61) << w << "x" << h << " channel " << c;
  }
  Bitmap flat(30, 20, 0x336699CCu);
  Bitmap small = ScalePicture(flat, 17, 9);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x)
      ASSERT_EQ(std::memcmp(small.Pixel(x, y), flat.Pixel(0, 0), 4), 0) << x << "," << y;
}

TEST(PictureScaling, BandsGiveWhatTheWholePictureGives) {
  const Bitmap image = Noise(150, 203, 3);
  const Bitmap whole = ScalePicture(image, 112, 152);
  Bitmap banded(112, 152);
  int rows = 0;
  AreaScaler scaler(150, 203, 112, 152, [&](int row, Bitmap& band) {
    EXPECT_EQ(row, rows);
    std::copy(band.rgba.begin(), band.rgba.end(), banded.rgba.begin() + static_cast<std::ptrdiff_t>(row) * 112 * 4);
    rows += band.height;
  });
  for (int top = 0; top < image.height; top += 7) {
    Bitmap band(image.width, std::min(7, image.height - top));
    std::copy_n(image.Pixel(0, top), band.rgba.size(), band.rgba.begin());
    scaler.Push(band);
  }
  EXPECT_EQ(rows, 152);
  EXPECT_EQ(banded.rgba, whole.rgba);
}

TEST(PictureScaling, ScaleFollowsTheScreensDensity) {
  struct Case {
    Vec2 screen;
    float designScale, scale;
  } cases[] = {
      {{1280, 720}, 2, 0.75f},  // the design size: half the packed pixels, with headroom
      {{720, 1280}, 2, 0.75f},  // the same, upright
      {{1024, 768}, 2, 0.8f},   // 4:3, its short side against the design's
      {{1920, 1080}, 2, 1},     // dense enough for every packed pixel
      {{1280, 720}, 1, 1},      // packed at the design size already
      {{0, 0}, 2, 1},           // no screen yet
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PictureScaleFor(c.screen, c.designScale), c.scale, 1e-4) << c.screen.x << "x" << c.screen.y;
  EXPECT_EQ(ScaledSide(401, 0.75f), 301);
  EXPECT_EQ(ScaledSide(1, 0.1f), 1);
  EXPECT_EQ(ScaledSide(401, 1), 401);
}

}  // namespace
}  // namespace explore
