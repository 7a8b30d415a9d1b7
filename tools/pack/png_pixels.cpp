/*
 * Decodes PNGs to RGBA and measures how far two pictures differ, block by block instead of pixel
 * by pixel. WorstBlockDrift lays the same grid over both, has BlockMean average each block, and
 * keeps the largest gap found in a single channel.
 */
#include "tools/pack/png_pixels.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

constexpr int kChannels = 4;

// The block's mean colour with red, green and blue weighted by alpha, as they are blended on screen.
void BlockMean(const RgbaPixels& pixels, int left, int top, int right, int bottom, double mean[kChannels]) {
  std::fill(mean, mean + kChannels, 0.0);
  for (int y = top; y < bottom; ++y) {
    const uint8_t* p = pixels.rgba.data() + (static_cast<size_t>(y) * pixels.width + left) * kChannels;
    for (int x = left; x < right; ++x, p += kChannels) {
      // A red of 200 at alpha 51 adds 200 * 0.2 = 40; at alpha 0 it adds nothing, so colour under
      // clear pixels has no weight.
      double alpha = p[3] / 255.0;
      for (int c = 0; c < 3; ++c) mean[c] += p[c] * alpha;
      mean[3] += p[3];
    }
  }
  // Divided by the pixels really in the block, so one cut off at the picture's edge counts in
  // full. The block must not be empty.
  double count = static_cast<double>(right - left) * (bottom - top);
  for (int c = 0; c < kChannels; ++c) mean[c] /= count;
}

}  // namespace

RgbaPixels DecodePngPixels(const std::string& png, const std::string& name) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    throw PackError(name + ": not a readable PNG: " + image.message);
  }
  // Set between the two read calls: it makes libpng expand palette and grey pictures to the same
  // four channels, and PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_RGBA;
  RgbaPixels pixels;
  pixels.width = static_cast<int>(image.width);
  pixels.height = static_cast<int>(image.height);
  pixels.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    throw PackError(name + ": not a readable PNG: " + message);
  }
  return pixels;
}

double WorstBlockDrift(const RgbaPixels& before, const RgbaPixels& after) {
  if (before.width != after.width || before.height != after.height) return std::numeric_limits<double>::infinity();
  double worst = 0;
  for (int top = 0; top < before.height; top += kDriftBlock) {
    int bottom = std::min(top + kDriftBlock, before.height);
    for (int left = 0; left < before.width; left += kDriftBlock) {
      int right = std::min(left + kDriftBlock, before.width);
      double a[kChannels], b[kChannels];
      BlockMean(before, left, top, right, bottom, a);
      BlockMean(after, left, top, right, bottom, b);
      for (int c = 0; c < kChannels; ++c) worst = std::max(worst, std::abs(a[c] - b[c]));
    }
  }
  return worst;
}

}  // namespace explore::pack
