/*
 * Checks that a picture decoded early, by DecodeAhead or on a worker pool, reaches the screen with
 * the same pixels as one decoded at its first draw. The drawing tests make two sprites from the
 * same bytes, decode one ahead, draw both through one renderer and compare what the GPU reads
 * back. The pool test looks at which sprites hold pixels afterwards and how often the callback
 * ran.
 */
#include "engine/content/picture_decoding.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/test_needs.h"
#include "engine/net/test_http_server.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/render/picture_scaling.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/screen.h"

namespace explore {
namespace {

constexpr int kSide = 8;

// A picture with every kind of pixel: clear, opaque, half seen, and colours that premultiplying rounds.
std::vector<uint8_t> MixedPng(int side = kSide) {
  Bitmap image(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<uint8_t>(40 * x + 3);
      p[1] = static_cast<uint8_t>(255 - 30 * y);
      p[2] = static_cast<uint8_t>(17 * (x + y));
      // The left column is clear and the rest of the top row opaque; elsewhere alpha varies, so x
      // = 3, y = 2 gets 36 * 2 + 3 = 75.
      p[3] = static_cast<uint8_t>(x == 0 ? 0 : y == 0 ? 255 : 36 * y + x);
    }
  return EncodePng(image);
}

std::shared_ptr<Sprite> PictureFile(const std::string& name, std::vector<uint8_t> png, int side = kSide) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->png = std::move(png);
  // The sides come from the caller, not from the bytes: the backdrop in the pool test says 8 by 8
  // here while its PNG is 1100 by 1000.
  sprite->pixelWidth = sprite->pixelHeight = side;
  return sprite;
}

// What a sprite looks like drawn over the whole screen.
Bitmap Drawn(Gpu& gpu, SceneRenderer& renderer, const Sprite& sprite, float side = kSide) {
  DrawList list;
  list.BeginLayer(Mat4::Ortho(0, side, 0, side, -1, 1));
  list.AddRect({0, 0, side, side}, Color::White(), renderer.TextureFor(sprite));
  gpu.Render(list, {0.2f, 0.4f, 0.6f, 1});
  return gpu.ReadPixels();
}

TEST(PictureDecoding, APictureDecodedAheadDrawsAsOneDecodedAtItsFirstDraw) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(kSide, kSide, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  auto atDraw = PictureFile("art/a.svg", MixedPng());
  auto ahead = PictureFile("art/b.svg", MixedPng());
  ASSERT_TRUE(DecodeAhead(*ahead));
  EXPECT_EQ(ahead->decodedWidth, kSide);
  EXPECT_EQ(ahead->decodedHeight, kSide);
  EXPECT_FALSE(DecodeAhead(*ahead)) << "pixels already held are not decoded again";

  Bitmap expected = Drawn(*gpu, renderer, *atDraw);
  EXPECT_EQ(Drawn(*gpu, renderer, *ahead).rgba, expected.rgba);
  EXPECT_TRUE(ahead->decoded.empty()) << "the pixels are let go once uploaded";
  EXPECT_EQ(Drawn(*gpu, renderer, *ahead).rgba, expected.rgba) << "and the texture stays";
}

// Pixels decoded ahead are made smaller for the screen on the worker; the renderer uploads them as they are rather
// than making them smaller again.
TEST(PictureDecoding, APictureDecodedAheadForTheScreenIsNotMadeSmallerTwice) {
  constexpr int kPacked = 40;
  std::string error;
  auto gpu = Gpu::OpenHeadless(kPacked, kPacked, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  // The screen size outlives this test, so the old one is kept here and put back at the end.
  const Vec2 screen = Screen().size;
  SetScreen({1280, 720});
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  auto atDraw = PictureFile("art/a.svg", MixedPng(kPacked), kPacked);
  auto ahead = PictureFile("art/b.svg", MixedPng(kPacked), kPacked);
  // The scale depends on the screen, so SetScreen has to come first: at 1280 by 720 a side of 40
  // becomes 40 * 0.75 = 30.
  ASSERT_TRUE(DecodeAhead(*ahead, PictureScaleFor(Screen().size, ahead->designScale)));
  EXPECT_EQ(ahead->decodedWidth, 30) << "three quarters of each side at the design size";

  Bitmap expected = Drawn(*gpu, renderer, *atDraw, kPacked);
  EXPECT_EQ(Drawn(*gpu, renderer, *ahead, kPacked).rgba, expected.rgba);
  constexpr float kPage = 1024;
  // The uv width is a share of the page, 30 / 1024 or about 0.0293; a second shrinking would leave
  // about 22.5 pixels instead of 30.
  EXPECT_NEAR(renderer.TextureFor(*ahead).uv.width * kPage, 30, 0.01);
  SetScreen(screen);
}

TEST(PictureDecoding, DamagedBytesAreLeftForTheRendererToReport) {
  auto broken = PictureFile("art/broken.svg", {0x89, 'P', 'N', 'G', 1, 2, 3});
  EXPECT_FALSE(DecodeAhead(*broken));
  EXPECT_TRUE(broken->decoded.empty());
  // A failed early decode leaves no mark on the sprite, so its first draw can still try the bytes.
  EXPECT_FALSE(broken->decodeFailed);
}

TEST(PictureDecoding, ThePoolDecodesWhatFitsTheBudgetThenCallsOnce) {
  WorkerPool pool(2);
  auto big = PictureFile("art/big.svg", MixedPng(32));
  auto small = PictureFile("art/small.svg", MixedPng());
  auto broken = PictureFile("art/broken.svg", {1, 2, 3});
  auto tooMuch = PictureFile("art/later.svg", MixedPng(32));
  // The budget holds the big picture and the small one, not a second big one.
  size_t budget = 32 * 32 * 4 + kSide * kSide * 4;
  int calls = 0;
  // The broken file and the null entry must neither hold up the small picture nor keep the
  // callback from coming.
  DecodeAheadOnPool(pool, {big, broken, small, tooMuch, nullptr}, budget, {}, [&] {
    ++calls;
    EXPECT_FALSE(big->decoded.empty()) << "every job has ended before the call";
    EXPECT_FALSE(small->decoded.empty());
  });
  EXPECT_EQ(calls, 0) << "the call waits for the workers";
  ASSERT_TRUE(testing::PollUntil(pool, [&] { return calls > 0; }));
  // Waits until the pool has no work left, so that a second callback would show in the count
  // below.
  EXPECT_TRUE(testing::PollUntil(pool, [&] { return pool.Idle(); }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(big->decoded.size(), 32u * 32 * 4);
  EXPECT_TRUE(broken->decoded.empty());
  EXPECT_TRUE(tooMuch->decoded.empty()) << "past the budget a picture waits for its first draw";

  // A backdrop large enough to be uploaded in bands is left for its first draw, whatever the budget.
  auto backdrop = PictureFile("art/backdrop.svg", EncodePng(Bitmap(1100, 1000, 0x336699FF)));
  int once = 0;
  DecodeAheadOnPool(pool, {backdrop}, kDecodeAheadBytes, {}, [&] { ++once; });
  EXPECT_TRUE(testing::PollUntil(pool, [&] { return once > 0; }));
  EXPECT_TRUE(backdrop->decoded.empty());

  int none = 0;
  // Nothing polls the pool between this call and the check, so the callback has to run before
  // DecodeAheadOnPool returns.
  DecodeAheadOnPool(pool, {}, budget, {}, [&] { ++none; });
  EXPECT_EQ(none, 1) << "with nothing to decode the call comes at once";
}

}  // namespace
}  // namespace explore
