#pragma once
// Ogg Vorbis test files, made with the sound tool as the content build makes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace explore {

// A sine of `hertz` at half volume.
inline std::vector<std::uint8_t> SineOgg(int rate, int channels, double seconds, int hertz) {
  auto path = std::filesystem::path(testing::TempDir()) /
              ("sine_" + std::to_string(rate) + "_" + std::to_string(channels) + "_" + std::to_string(hertz) + ".ogg");
  std::string command = "sox -q -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " '" +
                        path.string() + "' synth " + std::to_string(seconds) + " sine " + std::to_string(hertz) +
                        " vol 0.5";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace explore
