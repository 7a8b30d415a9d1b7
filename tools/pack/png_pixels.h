#pragma once
// A packed picture's pixels, for checking that a smaller encoding of it still looks the same.
#include <cstdint>
#include <string>
#include <vector>

namespace explore::pack {

struct RgbaPixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // straight (not premultiplied) alpha, rows from the top
};

// Throws PackError naming `name` when `png` is not a readable PNG.
RgbaPixels DecodePngPixels(const std::string& png, const std::string& name);

// Side of the square blocks whose mean colours `WorstBlockDrift` compares, in pixels.
inline constexpr int kDriftBlock = 8;

// The largest change, in 8-bit levels, of the mean premultiplied red, green, blue or alpha of any block. Dither noise
// keeps a block's mean, so this stays small; banded or blotchy gradients move whole blocks. Pictures of different
// sizes differ without bound.
double WorstBlockDrift(const RgbaPixels& before, const RgbaPixels& after);

}  // namespace explore::pack
