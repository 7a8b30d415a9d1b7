// explore-bench: opens each item from a warm cache at its design size, drives it with a seeded monkey and prints what
// it cost, one tab-separated row an item. With --rounds it instead opens and leaves every item that many times and
// prints the resident memory after each round.
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/content/bundle.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "tools/bench/bench_figures.h"
#include "tools/play/player.h"

namespace {

using explore::Player;
using explore::bench::ItemFigures;

constexpr double kMemoryTolerance = 0.05;  // the last round may hold this much more than the second
constexpr const char* kClipExtension = ".ogv";
constexpr float kSettleSeconds = 0.5f;  // how long each item runs in a memory round

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The item's bundle in the store, and whether it carries a clip.
void ReadBundle(const std::filesystem::path& store, const std::string& key, ItemFigures& figures) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(store, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() != key + ".bundle") continue;
    figures.bundleKib = static_cast<double>(std::filesystem::file_size(it->path(), ec)) / 1024;
    if (auto bundle = explore::Bundle::FromFile(it->path()))
      for (const std::string& name : bundle->Names())
        if (name.ends_with(kClipExtension)) figures.hasVideo = true;
    return;
  }
}

ItemFigures Measure(Player& player, const std::string& key, int frames, const std::filesystem::path& store,
                    uint64_t seed, double slowMs) {
  ItemFigures figures;
  figures.key = key;
  // The first open fills the download cache; the measured one opens from it, as a lesson's first open in a session
  // does: without the pictures the first open left uploaded.
  player.Open(key);
  player.Leave();
  player.ForgetLeftPictures();
  // Each item's monkey starts from the seed, so its row is the same measured alone or after any other item.
  player.Seed(seed);

  std::vector<double> logic, whole;
  int drawCalls = 0;
  // The open ends with the first picture of the item's scene finished on the GPU; Open() itself runs a frame more.
  std::optional<double> firstPicture;
  auto start = std::chrono::steady_clock::now();
  player.ObserveFrames([&](const explore::FrameSample&) {
    if (!firstPicture && player.GetWorld().SceneName() == key) firstPicture = MillisecondsSince(start);
  });
  player.Open(key);
  figures.openMs = firstPicture.value_or(MillisecondsSince(start));

  player.ObserveFrames([&](const explore::FrameSample& sample) {
    // A slow frame is told with what it did that others did not: the sounds it started and the scene it showed.
    if (slowMs > 0) {
      std::vector<std::string> sounds = player.Sounds();
      if (sample.logicMs > slowMs) {
        std::cerr << key << " frame " << whole.size() << ": logic " << explore::FormatFixed(sample.logicMs, 2)
                  << " ms in " << player.GetWorld().SceneName();
        for (const std::string& sound : sounds) std::cerr << ", sound " << sound;
        std::cerr << "\n";
      }
    }
    logic.push_back(sample.logicMs);
    whole.push_back(sample.frameMs);
    drawCalls = std::max(drawCalls, sample.drawCalls);
  });
  while (static_cast<int>(whole.size()) < frames) player.Monkey(1);
  player.ObserveFrames(nullptr);
  player.Leave();

  figures.logicP99Ms = explore::bench::Percentile(logic, 0.99);
  figures.frameP50Ms = explore::bench::Percentile(whole, 0.5);
  figures.drawCalls = drawCalls;
  ReadBundle(store, key, figures);
  return figures;
}

int MemoryRounds(Player& player, const std::vector<std::string>& keys, int rounds) {
  std::vector<double> resident;
  std::cout << "round\tresident_mib\n";
  for (int round = 1; round <= rounds; ++round) {
    for (const std::string& key : keys) {
      player.Open(key);
      player.Wait(kSettleSeconds);
      player.Leave();
      player.ForgetLog();
    }
    resident.push_back(explore::bench::ResidentMib().value_or(0));
    std::cout << round << "\t" << explore::FormatFixed(resident.back(), 1) << "\n" << std::flush;
  }
  bool settled = explore::bench::MemorySettled(resident, kMemoryTolerance);
  std::cerr << (settled ? "memory settled" : "memory grew by more than 5% after the second round") << "\n";
  return settled ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Measures what opening and playing each item costs."};
  std::vector<std::string> keys;
  int frames = 600, rounds = 0;
  double slowMs = 0;
  uint64_t seed = 1;
  app.add_option("keys", keys, "Items to measure (all by default)");
  app.add_option("--frames", frames, "Drawn frames the monkey plays in each item");
  app.add_option("--seed", seed, "Seed of the monkey");
  app.add_option("--slow", slowMs, "Tell each frame whose logic takes longer than this many milliseconds");
  app.add_option("--rounds", rounds, "Open and leave every item this many times and report memory instead");
  CLI11_PARSE(app, argc, argv);

  explore::Log::SetEcho(false);
  explore::PlayerOptions options;
  options.seed = seed;
  options.drawEveryFrame = true;
  try {
    Player player(options);
    if (!player.WaitForStartup()) {
      std::cerr << "explore-bench: start-up failed\n";
      return 1;
    }
    if (keys.empty()) keys = player.Keys();
    if (rounds > 0) return MemoryRounds(player, keys, rounds);

    std::filesystem::path store = explore::DefaultStoreFolder();
    std::vector<ItemFigures> measured;
    std::cout << explore::bench::kHeader << "\n";
    int failures = 0;
    for (const std::string& key : keys) {
      try {
        measured.push_back(Measure(player, key, frames, store, seed, slowMs));
        std::cout << explore::bench::Row(measured.back()) << "\n" << std::flush;
      } catch (const std::exception& e) {
        ++failures;
        std::cerr << key << ": " << e.what() << "\n";
        player.Leave();
      }
    }
    for (const std::string& line : explore::bench::Summary(measured)) std::cerr << line << "\n";
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "explore-bench: " << e.what() << "\n";
    return 1;
  }
}
