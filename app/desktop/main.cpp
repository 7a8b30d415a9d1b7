// explore: the desktop program. It opens a window (or says in one line why it cannot), serves the built store to
// itself on loopback, and runs the frame loop.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/desktop/settings.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/gradient.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
  CLI::App app{"Explore: lessons for school pupils."};
  std::string settingsFile, dataDir, item, size = "1280x720";
  bool hostStdio = false;
  int frames = 0;
  app.add_option("--settings", settingsFile, "Build settings and addresses (JSON)");
  app.add_option("--data-dir", dataDir, "Folder for preferences, saves and the download cache");
  app.add_option("--item", item, "Launch this item once start-up is done, as a host would");
  app.add_flag("--host-stdio", hostStdio, "Talk to a desktop host through standard input and output");
  app.add_option("--size", size, "Window size in points, WxH");
  app.add_option("--frames", frames, "Quit after this many frames (for smoke checks)");
  CLI11_PARSE(app, argc, argv);

  explore::AppSettings settings;
  std::string error;
  if (!settingsFile.empty() && !explore::LoadAppSettings(settingsFile, settings, &error)) {
    std::cerr << "explore: " << error << "\n";
    return 2;
  }
  int width = 1280, height = 720;
  if (!explore::ParseWindowSize(size, width, height)) {
    std::cerr << "explore: --size must look like 1280x720\n";
    return 2;
  }

  // Opening says why it failed in our one line, not twice.
  explore::Log::SetEcho(false);
  auto window = explore::Window::Open({"Explore", width, height, true, true}, &error);
  if (!window) {
    std::cerr << "explore: cannot open a window: " << error << "\n";
    return 1;
  }
  auto gpu = explore::Gpu::OpenWindow(window->Handle(), &error);
  if (!gpu) {
    std::cerr << "explore: no OpenGL ES 3.0: " << error << "\n";
    return 1;
  }
  explore::Log::SetEcho(true);

  explore::World world;
  bool running = true;
  for (int frame = 0; running && (frames == 0 || frame < frames); ++frame) {
    explore::InputEvent event;
    while (window->Poll(event))
      if (event.type == explore::InputEvent::Type::Quit) running = false;
    world.Frame(1 / 60.0f);
    explore::DrawList list;
    float w = static_cast<float>(window->PixelWidth()), h = static_cast<float>(window->PixelHeight());
    list.BeginLayer(explore::Mat4::Ortho(0, w, 0, h, -1, 1));
    explore::AddStageBackdrop(list, {0, 0, w, h});
    gpu->Render(list, explore::Color::Hex("#F3F6FB"));
    gpu->Present();
  }
  return 0;
}
