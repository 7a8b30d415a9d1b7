#pragma once
// Shared helpers of the packer's tests: fixture folders and a fresh output folder per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tools/pack/item_packer.h"

namespace explore::pack {

inline std::filesystem::path TestData() { return EXPLORE_PACK_TESTDATA; }

// The process id keeps runs of the same test apart when several builds test on one machine at once.
inline std::filesystem::path FreshDir(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "explore-pack" /
                              (std::string(test->name()) + "-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline PackOptions FixtureOptions(const std::string& item, const std::filesystem::path& output) {
  PackOptions options;
  options.root = TestData();
  options.itemDir = TestData() / "items" / item;
  options.output = output;
  options.artSetsDir = TestData() / "art-sets";
  options.rsvgConvert = EXPLORE_RSVG_CONVERT;
  options.pngTools = {EXPLORE_PNGQUANT, EXPLORE_ADVPNG};
  options.sox = EXPLORE_SOX;
  options.ffmpeg = EXPLORE_FFMPEG;
  return options;
}

}  // namespace explore::pack
