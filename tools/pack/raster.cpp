/*
 * Turns SVG text into PNG bytes by writing it to a work folder, running the converter on that file
 * and reading the result back. The temporary names carry the process id, so processes running side
 * by side can share the folder. PngSize reads the dimensions from the header without decoding the
 * picture.
 */
#include "tools/pack/raster.h"

#include <unistd.h>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/process.h"

namespace explore::pack {
namespace {

// rsvg-convert silently drops every element that uses these; a picture that needs them must be drawn otherwise.
constexpr const char* kUnsupportedElements[] = {"feDropShadow"};

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type; the height
// is the next four bytes.
constexpr size_t kIhdrWidthOffset = 16;

int ReadBigEndian32(const std::string& bytes, size_t offset) {
  int value = 0;
  // Without the cast a byte of 0x80 or more could be sign-extended and spoil the sum. Bytes 00 00
  // 02 80 give 640.
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

}  // namespace

std::string RasteriseSvg(const std::string& svgText, const std::string& svgName, const std::string& rsvgConvert,
                         const std::filesystem::path& workDir) {
  for (const char* element : kUnsupportedElements) {
    if (svgText.find(element) != std::string::npos) {
      throw PackError(svgName + " uses " + element +
                      ", which the rasteriser drops; draw the shadow as a blurred, offset copy instead");
    }
  }
  std::filesystem::create_directories(workDir);
  std::string stem = "raster-" + std::to_string(getpid());
  std::filesystem::path input = workDir / (stem + ".svg");
  std::filesystem::path output = workDir / (stem + ".png");
  WriteFileBytes(input, svgText);
  RunOrThrow({rsvgConvert, "--zoom", std::to_string(kDesignScale), "--format", "png", "--output", output.string(),
              input.string()},
             svgName);
  std::string png = ReadFileBytes(output);
  std::filesystem::remove(input);
  std::filesystem::remove(output);
  PngSize(png);  // a PNG without a header is the rasteriser's fault, reported here rather than at run time
  return png;
}

PixelSize PngSize(const std::string& png) {
  // The length is tested first, so both four-byte reads below stay inside the string.
  if (png.size() < kIhdrWidthOffset + 8 || png.compare(0, 8, reinterpret_cast<const char*>(kPngSignature), 8) != 0) {
    throw PackError("not a PNG picture");
  }
  return {ReadBigEndian32(png, kIhdrWidthOffset), ReadBigEndian32(png, kIhdrWidthOffset + 4)};
}

}  // namespace explore::pack
