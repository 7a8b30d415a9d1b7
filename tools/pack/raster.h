#pragma once
// SVG to PNG through rsvg-convert, at twice the picture's design size.
#include <filesystem>
#include <string>

namespace explore::pack {

// Pictures are packed at this multiple of their design size, so they stay sharp on dense screens.
inline constexpr int kDesignScale = 2;

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Rasterises `svgText` (read from `svgName`, named in errors) and returns the PNG bytes.
// Fails when the picture uses an effect that rsvg-convert leaves out.
std::string RasteriseSvg(const std::string& svgText, const std::string& svgName, const std::string& rsvgConvert,
                         const std::filesystem::path& workDir);

// The size recorded in a PNG's header; throws PackError for anything that is not a PNG.
PixelSize PngSize(const std::string& png);

}  // namespace explore::pack
