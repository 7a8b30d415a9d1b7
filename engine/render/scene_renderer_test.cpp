#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/gpu.h"
#include "engine/render/image.h"

namespace explore {
namespace {

std::shared_ptr<Sprite> PictureFile(const std::string& name, const std::vector<uint8_t>& png) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->png = png;
  sprite->pixelWidth = sprite->pixelHeight = 4;
  return sprite;
}

TEST(SceneRenderer, ARestartFindsItsPicturesUploadedAndLaterScenesLetThemGo) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(32, 32, &error);
  if (!gpu) GTEST_SKIP() << "no headless GPU: " << error;
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  Bitmap red(4, 4);
  for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
  auto png = EncodePng(red);

  auto ball = PictureFile("art/ball.svg", png);
  int id = renderer.TextureFor(*ball);
  int uploaded = gpu->TextureCount();
  renderer.SceneUnloaded();
  // The restarted scene reads its bundle again: new sprites with the same files.
  auto again = PictureFile("art/ball.svg", png);
  EXPECT_EQ(renderer.TextureFor(*again), id);
  EXPECT_NE(renderer.TextureFor(*PictureFile("art/other.svg", png)), id) << "another file is its own picture";
  EXPECT_EQ(gpu->TextureCount(), uploaded + 1);

  renderer.SceneUnloaded();  // to a scene that shows neither
  EXPECT_EQ(gpu->TextureCount(), uploaded + 1) << "kept past one more scene";
  renderer.SceneUnloaded();
  EXPECT_EQ(gpu->TextureCount(), uploaded + 1) << "and past a second";
  renderer.SceneUnloaded();
  EXPECT_EQ(gpu->TextureCount(), uploaded - 1);
}

TEST(SceneRenderer, ALessonOpenedAgainFromTheBrowserFindsItsPicturesAndAnotherLessonDoesNotAddToThem) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(32, 32, &error);
  if (!gpu) GTEST_SKIP() << "no headless GPU: " << error;
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  auto png = [](uint32_t colour) { return EncodePng(Bitmap(4, 4, colour)); };
  int before = gpu->TextureCount();

  int backdrop = renderer.TextureFor(*PictureFile("art/backdrop.svg", png(0xFF0000FF)));  // the lesson
  renderer.SceneUnloaded();
  renderer.TextureFor(*PictureFile("art/menu.svg", png(0x00FF00FF)));  // the browser
  renderer.SceneUnloaded();
  EXPECT_EQ(renderer.TextureFor(*PictureFile("art/backdrop.svg", png(0xFF0000FF))), backdrop)
      << "the lesson opened again uploads nothing";
  EXPECT_EQ(gpu->TextureCount(), before + 2);

  renderer.SceneUnloaded();  // the browser again
  renderer.TextureFor(*PictureFile("art/menu.svg", png(0x00FF00FF)));
  renderer.SceneUnloaded();  // another lesson
  EXPECT_EQ(gpu->TextureCount(), before + 2) << "both kept until the new lesson uploads";
  renderer.TextureFor(*PictureFile("art/other.svg", png(0x0000FFFF)));
  EXPECT_EQ(gpu->TextureCount(), before + 2) << "the older lesson's picture went before the new one came";
  renderer.ForgetLeftPictures();
  EXPECT_EQ(gpu->TextureCount(), before + 1) << "the browser's picture goes; the one on screen stays";
}

}  // namespace
}  // namespace explore
