#pragma once
// A bitmap in memory: 8-bit RGBA, rows top first, straight (not premultiplied) alpha unless a caller says so. (The UI
// component that shows a sprite on a canvas is `Image`; this is the pixel buffer.)
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace explore {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fillRgba = 0);
  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
  const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// Decodes PNG or JPEG bytes (told apart by their signature). Absent, with a reason in *error, for anything else.
std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);
// The width and height a PNG or JPEG header declares, read without decoding, so a caller can refuse a picture
// too large for its purpose before memory is spent on it. Absent when the header is not there.
std::optional<std::pair<int, int>> PeekImageSize(std::span<const uint8_t> bytes);
std::optional<Bitmap> LoadImageFile(const std::string& path, std::string* error = nullptr);

// A picture whose decoded pixels take this much or more is decoded in bands as it is uploaded, and never held whole:
// a lesson's backdrops would otherwise be held twice over, decoded and as textures.
constexpr std::size_t kLargePictureBytes = 4u << 20;

// Decodes a PNG a band of rows at a time, for a picture too large to hold decoded beside its texture: `start` gets
// the size first, then `band` each band (its first row from the top, and its pixels, `bandRows` rows or the rest).
// The pixels are those DecodeImage gives. False, having called nothing or only `start`, for a PNG this cannot read
// in bands (interlaced, 16 bits a sample, or with a colour space of its own) or one that does not decode:
// decode it whole then.
bool DecodePngInBands(std::span<const uint8_t> bytes, int bandRows,
                      const std::function<void(int width, int height)>& start,
                      const std::function<void(int row, Bitmap& band)>& band);

// True for a palette PNG whose every colour that is not wholly transparent is white: its pixels are white ink, with
// the coverage in alpha (a star field, a glow), so a coverage texture holds it whole. Read from the palette alone.
bool IsWhiteInkPng(std::span<const uint8_t> bytes);

// An 8-bit RGBA PNG. Empty on failure.
std::vector<uint8_t> EncodePng(const Bitmap& image);
bool SavePng(const Bitmap& image, const std::string& path, std::string* error = nullptr);

// Multiplies colour by alpha in place, as the drawing layer expects of texture data.
void PremultiplyAlpha(Bitmap& image);

}  // namespace explore
