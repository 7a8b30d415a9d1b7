#include "engine/render/window.h"

#include <gtest/gtest.h>

#include "engine/render/gpu.h"

// SDL's session bus connection lives until exit by design; the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace explore {
namespace {

// Needs a display; skips cleanly without one.
TEST(Window, DrawsReadsBackAndTurnsBetweenPortraitAndLandscape) {
  std::string error;
  WindowOptions options;
  options.width = 320;
  options.height = 180;
  std::unique_ptr<Window> window = Window::Open(options, &error);
  if (!window) GTEST_SKIP() << error;
  std::unique_ptr<Gpu> gpu = Gpu::OpenWindow(window->Handle(), &error);
  if (!gpu) GTEST_SKIP() << error;
  EXPECT_EQ(gpu->Width(), window->PixelWidth());

  DrawList list;
  list.BeginLayer(Mat4::Ortho(0, 1, 0, 1, -1, 1));
  list.AddRect({0, 0, 0.5f, 1}, {1, 0, 0, 1});
  gpu->Render(list, {0, 0, 1, 1});
  Bitmap shot = gpu->ReadPixels();
  EXPECT_EQ(shot.Pixel(2, 2)[0], 255);
  EXPECT_EQ(shot.Pixel(shot.width - 3, 2)[2], 255);
  gpu->Present();

  EXPECT_FALSE(window->Portrait());
  window->SetPortrait(true);
  InputEvent event;
  for (int i = 0; i < 20 && window->Wait(event, 20);) ++i;
  EXPECT_TRUE(window->Portrait());
  gpu->Render(list, {0, 0, 1, 1});
  EXPECT_GT(gpu->Height(), gpu->Width());  // the target follows the window
}

// A turn fits the display from the size asked for: a portrait window squeezed by the display's height grows back to
// the wider landscape size, and turning again gives the same sizes.
TEST(Window, TurningBackAndForthKeepsItsSize) {
  std::string error;
  WindowOptions options;
  options.width = 1600;
  options.height = 800;
  std::unique_ptr<Window> window = Window::Open(options, &error);
  if (!window) GTEST_SKIP() << error;
  auto turn = [&](bool portrait) {
    window->SetPortrait(portrait);
    InputEvent event;
    for (int i = 0; i < 20 && window->Wait(event, 20);) ++i;
    return std::pair(window->PixelWidth(), window->PixelHeight());
  };
  auto portrait = turn(true);
  auto landscape = turn(false);
  EXPECT_EQ(turn(true), portrait);
  EXPECT_EQ(turn(false), landscape);
  if (portrait.second < options.width) {
    EXPECT_GT(landscape.first, portrait.second);
  }
}

}  // namespace
}  // namespace explore
