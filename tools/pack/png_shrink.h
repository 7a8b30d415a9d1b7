#pragma once
// Makes a rasterised picture smaller without changing how it looks: quantised to a palette where that keeps its
// look, then stored with the smallest lossless PNG encoding. The same picture always gives the same bytes.
#include <filesystem>
#include <string>

namespace explore::pack {

struct PngTools {
  std::string pngquant = "pngquant";  // palette quantiser
  std::string advpng = "advpng";      // lossless recompressor
};

// pngquant's quality floor, on its scale to 100: a picture that would score lower stays full colour.
inline constexpr int kPaletteQualityFloor = 90;
// How far, in 8-bit levels, the mean colour of any block may move when the picture is quantised. pngquant's score
// is a mean over the whole picture, so a glow on a large clear area can band and still pass it: today's art moves by
// at most 3, while a glow quantised to 32 colours, plainly blotchy, moves by 7.
inline constexpr double kMaxPaletteDrift = 4.0;

struct ShrunkPng {
  std::string png;
  bool palette = false;  // false when the picture stayed full colour
};

// `name` is the picture's source, named in errors. Files are written in `workDir`.
ShrunkPng ShrinkPng(const std::string& png, const std::string& name, const PngTools& tools,
                    const std::filesystem::path& workDir);

}  // namespace explore::pack
