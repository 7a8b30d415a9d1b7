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
  EXPECT_EQ(gpu->TextureCount(), uploaded + 1) << "kept for one more scene";
  renderer.SceneUnloaded();
  EXPECT_EQ(gpu->TextureCount(), uploaded - 1);
}

}  // namespace
}  // namespace explore
