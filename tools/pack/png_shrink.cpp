#include "tools/pack/png_shrink.h"

#include <unistd.h>

#include <optional>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/png_pixels.h"
#include "tools/pack/process.h"

namespace explore::pack {
namespace {

namespace fs = std::filesystem;

// pngquant's exit status when the picture cannot reach the quality floor.
constexpr int kQualityTooLow = 99;

// The palette version of `input`, or nothing when it would fall below the floor.
std::optional<std::string> Quantise(const fs::path& input, const fs::path& output, const std::string& name,
                                    const PngTools& tools) {
  fs::remove(output);
  ProcessResult result = RunProcess({tools.pngquant, "--quality", std::to_string(kPaletteQualityFloor) + "-100",
                                     "--strip", "--output", output.string(), "--", input.string()});
  if (result.exitCode == kQualityTooLow) return std::nullopt;
  if (result.exitCode != 0) {
    throw PackError(name + ": " + tools.pngquant + " failed (status " + std::to_string(result.exitCode) +
                    "): " + result.output);
  }
  return ReadFileBytes(output);
}

bool KeepsItsLook(const std::string& original, const std::string& quantised, const std::string& name) {
  return WorstBlockDrift(DecodePngPixels(original, name), DecodePngPixels(quantised, name)) <= kMaxPaletteDrift;
}

}  // namespace

ShrunkPng ShrinkPng(const std::string& png, const std::string& name, const PngTools& tools, const fs::path& workDir) {
  fs::create_directories(workDir);
  std::string stem = "shrink-" + std::to_string(getpid());
  fs::path input = workDir / (stem + ".png");
  fs::path quantisedFile = workDir / (stem + "-palette.png");
  fs::path output = workDir / (stem + "-small.png");
  WriteFileBytes(input, png);

  ShrunkPng shrunk;
  std::optional<std::string> quantised = Quantise(input, quantisedFile, name, tools);
  if (quantised && quantised->size() < png.size() && KeepsItsLook(png, *quantised, name)) shrunk.palette = true;

  // Only the compressed data is made smaller: the quantiser's filters suit a palette best. The recompressor rewrites
  // the file in place, and only when it gains. Its normal level gains nine tenths of what its strongest does, in a
  // tenth of the time that every clean build of the content pays.
  WriteFileBytes(output, shrunk.palette ? *quantised : png);
  RunOrThrow({tools.advpng, "--recompress", "--shrink-normal", "--quiet", output.string()}, name);
  shrunk.png = ReadFileBytes(output);
  for (const fs::path& file : {input, quantisedFile, output}) fs::remove(file);
  return shrunk;
}

}  // namespace explore::pack
