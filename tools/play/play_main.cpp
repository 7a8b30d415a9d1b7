// explore-play: the headless player behind one command a line, read from a script or standard input.
// It stops with a non-zero status and the line's number when a command fails.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/desktop/settings.h"
#include "engine/core/format.h"
#include "tools/play/player.h"
#include "tools/play/script.h"

int main(int argc, char** argv) {
  CLI::App app{"Runs Explore without a window, one command a line."};
  bool list = false;
  std::string settings, dataDir, size = "1280x720", script;
  uint64_t seed = 1;
  app.add_flag("--list", list, "Print every item key");
  app.add_option("--settings", settings, "Build settings and addresses (JSON), as explore takes them");
  app.add_option("--data-dir", dataDir, "Data folder (a fresh temporary one by default)");
  app.add_option("--size", size, "Screen size, WxH");
  app.add_option("--seed", seed, "Seed of the random source");
  app.add_option("script", script, "Script file (standard input by default)");
  CLI11_PARSE(app, argc, argv);

  explore::PlayerOptions options;
  options.seed = seed;
  options.dataDir = dataDir;
  if (!explore::ParseSize(size, options.width, options.height)) {
    std::cerr << "explore-play: --size must look like 1280x720\n";
    return 2;
  }
  if (!settings.empty()) {
    // A store build plays headless too: its host messages are what the script's "messages" prints.
    explore::AppSettings build;
    std::string error;
    if (!explore::LoadAppSettings(settings, build, &error)) {
      std::cerr << "explore-play: " << error << "\n";
      return 2;
    }
    options.shell = explore::ToShellSettings(build);
    if (options.shell.contentEndpoint.empty() != options.shell.configAddress.empty()) {
      std::cerr << "explore-play: contentEndpoint and configAddress go together\n";
      return 2;
    }
  }
  explore::Log::SetEcho(false);
  try {
    explore::Player player(options);
    if (list) {
      for (auto& key : player.Keys()) std::cout << key << "\n";
      return 0;
    }
    std::ifstream file;
    if (!script.empty()) {
      file.open(script);
      if (!file) {
        std::cerr << "explore-play: cannot read " << script << "\n";
        return 2;
      }
    }
    std::istream& in = script.empty() ? std::cin : file;
    return explore::RunScript(player, in, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "explore-play: " << e.what() << "\n";
    return 1;
  }
}
