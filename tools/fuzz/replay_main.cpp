// Runs a fuzz target over its seed inputs outside the fuzzing engine, so every test build checks them. Each seed is
// also tried cut short at several lengths and with single bytes changed, the damage a file most often suffers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr size_t kCuts = 16;   // lengths each seed is cut to
constexpr size_t kFlips = 16;  // single-byte changes each seed gets

std::vector<uint8_t> Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const std::vector<uint8_t>& bytes) { LLVMFuzzerTestOneInput(bytes.data(), bytes.size()); }

void Replay(const std::vector<uint8_t>& seed) {
  Run(seed);
  for (size_t i = 0; i < kCuts && !seed.empty(); ++i)
    Run(std::vector<uint8_t>(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(seed.size() * i / kCuts)));
  for (size_t i = 0; i < kFlips && !seed.empty(); ++i) {
    std::vector<uint8_t> changed = seed;
    size_t at = (seed.size() * (2 * i + 1)) / (2 * kFlips);
    changed[at] = static_cast<uint8_t>(changed[at] ^ (0x5A + i));
    Run(changed);
  }
}

}  // namespace

int main(int argc, char** argv) {
  size_t seeds = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path path = argv[i];
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
      for (auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(path);
    }
    for (auto& file : files) {
      Replay(Read(file));
      ++seeds;
    }
  }
  if (seeds == 0) {
    std::cerr << "no seed inputs found\n";
    return 1;
  }
  std::cout << "replayed " << seeds << " seeds\n";
  return 0;
}
