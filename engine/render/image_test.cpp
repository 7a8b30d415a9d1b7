/*
 * Makes small pictures in memory, sends them through the PNG and JPEG code and compares the bytes
 * that come back. Checker and EncodeGreyJpeg supply the inputs, and EncodeAs rewrites a picture as
 * a PNG in a layout the caller picks. The band tests take DecodeImage as their reference, so the
 * band reader must give the same RGBA bytes as a whole decode. Damaged input, the white palette
 * check and the rounding of premultiplied alpha are tested apart from that. The round trip test
 * also writes one file to the temporary directory and removes it.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

namespace explore {
namespace {

// Red follows x and green follows y, so a swapped row or column shows up as a wrong byte, and a 7
// by 5 picture has 35 different colours. Alpha falls from 255 to 195 across seven columns, which
// keeps transparency in play. Past x = 6 the red value no longer fits a byte: 7 * 40 = 280 wraps
// to 24.
Bitmap Checker(int w, int h) {
  Bitmap image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 40);
      p[1] = static_cast<uint8_t>(y * 40);
      p[2] = (x + y) % 2 ? 255 : 0;
      p[3] = static_cast<uint8_t>(255 - x * 10);
    }
  return image;
}

// Gives a JPEG of one flat grey by writing the same row until libjpeg has counted image_height
// lines. The default libjpeg error handler ends the process on a fatal error, so there is no
// failure value to test for.
std::vector<uint8_t> EncodeGreyJpeg(int w, int h, uint8_t level) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output itself and grows it as needed; out and size
  // get their final values when compression finishes.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so in_color_space has to be set before this
  // call, and the quality after it, or the defaults would replace it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Three equal samples a pixel make the RGB row grey.
  std::vector<uint8_t> row(static_cast<size_t>(w) * 3, level);
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  // The copy must come after jpeg_finish_compress, which flushes the last bytes and sets size, and
  // before the free below. Destroying the compressor does not release this buffer.
  std::vector<uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  free(out);
  return bytes;
}

TEST(Bitmap, PngRoundTripKeepsEveryPixelAndRowOrder) {
  Bitmap original = Checker(7, 5);
  std::vector<uint8_t> png = EncodePng(original);
  ASSERT_FALSE(png.empty());
  std::optional<Bitmap> back = DecodeImage(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 7);
  EXPECT_EQ(back->height, 5);
  // PNG is lossless, so the bytes must match exactly, including the colour of partly transparent
  // pixels. Premultiplying on the way out or in would break this.
  EXPECT_EQ(back->rgba, original.rgba);

  auto path = std::filesystem::temp_directory_path() / "explore_image_test.png";
  ASSERT_TRUE(SavePng(original, path.string()));
  std::optional<Bitmap> loaded = LoadImageFile(path.string());
  // The file goes before the checks on the result, so a failed load does not leave it behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->rgba, original.rgba);
}

TEST(Bitmap, APngReadInBandsGivesTheWholeDecodersPixels) {
  std::vector<uint8_t> png = EncodePng(Checker(7, 5));
  Bitmap whole = *DecodeImage(png);
  Bitmap joined;
  std::vector<std::pair<int, int>> bands;  // first row, rows
  // The size callback has to run before the first band, since it allocates the picture that the
  // bands are copied into.
  bool read = DecodePngInBands(
      png, 2, [&](int w, int h) { joined = Bitmap(w, h); },
      [&](int row, Bitmap& band) {
        bands.emplace_back(row, band.height);
        // A band of another width would put its rows out of line in the copy below. ASSERT leaves
        // just this lambda, so the reader carries on, but the test is still marked as failed.
        ASSERT_EQ(band.width, joined.width);
        // Rows are packed without gaps, so a whole band copies in one go from the start of its
        // first row.
        std::copy(band.rgba.begin(), band.rgba.end(), joined.Pixel(0, row));
      });
  ASSERT_TRUE(read);
  // Five rows in bands of two: rows 0 and 1, rows 2 and 3, then row 4 alone. The last band is
  // shorter and not padded.
  EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}, {4, 1}}));
  EXPECT_EQ(joined.rgba, whole.rgba);

  // What it cannot read it leaves to the whole decoder, having started nothing, or at most the size.
  bool started = false;
  auto never = [](int, Bitmap&) { ADD_FAILURE() << "no band from a picture it cannot read"; };
  EXPECT_FALSE(DecodePngInBands(
      EncodeGreyJpeg(4, 4, 128), 2, [&](int, int) { started = true; }, never));
  EXPECT_FALSE(started);
  // Half the file still holds a valid signature and header, so the size callback may run before
  // the data gives out; what counts here is the false result.
  std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  EXPECT_FALSE(DecodePngInBands(
      cut, 64, [](int, int) {}, [](int, Bitmap&) {}));
}

// The picture written as a PNG of another layout: a palette (with transparency) or grey, with or without alpha.
std::vector<uint8_t> EncodeAs(const Bitmap& picture, png_uint_32 format) {
  png_image png;
  // libpng's simplified interface needs the structure zeroed, with the version set, before its
  // first use.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(picture.width);
  png.height = static_cast<png_uint_32>(picture.height);
  png.format = format;
  std::vector<uint8_t> pixels, palette;
  if (format & PNG_FORMAT_FLAG_COLORMAP) {
    // Maps the four bytes of a pixel to its place in the palette. Places are stored in a byte, so
    // the picture may have at most 256 different colours.
    std::map<uint32_t, uint8_t> index;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
      uint32_t c;
      std::memcpy(&c, &picture.rgba[i], 4);
      // The size is read before the insertion, so a new colour gets the next free place: the first
      // gets 0, the second 1. For a colour already there emplace changes nothing and gives back
      // its old place, and the palette does not grow.
      auto [it, added] = index.emplace(c, static_cast<uint8_t>(index.size()));
      if (added) palette.insert(palette.end(), &picture.rgba[i], &picture.rgba[i] + 4);
      pixels.push_back(it->second);
    }
    png.colormap_entries = static_cast<png_uint_32>(index.size());
  } else {
    // libpng converts the picture to the wanted layout as it reads the picture's RGBA encoding back.
    std::vector<uint8_t> rgbaPng = EncodePng(picture);
    png_image in;
    std::memset(&in, 0, sizeof in);
    in.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&in, rgbaPng.data(), rgbaPng.size())) return {};
    // Reading the header fills in the file's own format, so the wanted one must be set after that
    // and before PNG_IMAGE_SIZE, which works out the buffer from it.
    in.format = format;
    // The new bytes are zero. With no background given, libpng blends onto what the buffer holds
    // when the wanted format drops alpha, so transparent pixels darken towards black.
    pixels.resize(PNG_IMAGE_SIZE(in));
    if (!png_image_finish_read(&in, nullptr, pixels.data(), 0, nullptr)) return {};
  }
  png_alloc_size_t size = 0;
  const void* colormap = palette.empty() ? nullptr : palette.data();
  // A null buffer makes this call report the space needed; the second call writes the bytes and
  // sets size to the length used.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, colormap)) return {};
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, colormap)) return {};
  bytes.resize(size);
  return bytes;
}

TEST(Bitmap, PalettesAndGreyPngsReadInBandsAsTheWholeDecoderReadsThem) {
  // Three colours pack four pixels a byte; the checker has 35 colours, a byte a pixel; both have transparency.
  Bitmap few(9, 5, 0x2040C0FF);
  // One pixel in each column is replaced: half transparent red in odd columns, fully clear in even
  // ones. With the fill that makes three colours.
  for (int x = 0; x < 9; ++x) std::memcpy(few.Pixel(x, x % 5), x % 2 ? "\xFF\x00\x00\x80" : "\x00\x00\x00\x00", 4);
  const struct {
    const char* name;
    Bitmap picture;
    png_uint_32 format;
  } cases[] = {
      {"palette of 35 with alpha", Checker(7, 5), PNG_FORMAT_RGBA_COLORMAP},
      {"palette of 3 with alpha", few, PNG_FORMAT_RGBA_COLORMAP},
      {"grey", Checker(7, 5), PNG_FORMAT_GRAY},
      {"grey and alpha", Checker(7, 5), PNG_FORMAT_GA},
      {"RGB", Checker(7, 5), PNG_FORMAT_RGB},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> png = EncodeAs(c.picture, c.format);
    ASSERT_FALSE(png.empty()) << c.name;
    Bitmap whole = *DecodeImage(png);
    Bitmap joined;
    // Bands of two rows over five make the reader keep its palette and row position from one band
    // to the next.
    bool read = DecodePngInBands(
        png, 2, [&](int w, int h) { joined = Bitmap(w, h); },
        [&](int row, Bitmap& band) { std::copy(band.rgba.begin(), band.rgba.end(), joined.Pixel(0, row)); });
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(joined.width, whole.width) << c.name;
    EXPECT_EQ(joined.rgba, whole.rgba) << c.name;
  }
}

TEST(Bitmap, WhiteInkIsToldFromThePaletteAlone) {
  Bitmap stars(6, 4);  // transparent black around white dots of several strengths
  // One dot a column, strong at even x and weak at odd x, so the palette holds clear black and two
  // strengths of white. The expected true shows that the colour of a fully clear entry does not
  // count.
  for (int x = 0; x < 6; ++x) std::memcpy(stars.Pixel(x, x % 4), x % 2 ? "\xFF\xFF\xFF\x40" : "\xFF\xFF\xFF\xFF", 4);
  Bitmap tinted = stars;
  // This pixel was clear before, so the change adds one palette entry, with green at 254. Even at
  // alpha 16 it must turn the answer to false.
  std::memcpy(tinted.Pixel(5, 3), "\xFF\xFE\xFF\x10", 4);  // one faint pixel off white
  // The full colour PNG and the JPEG hold white pictures too, yet expect false, because they carry
  // no palette to judge by.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool ink;
  } cases[] = {
      {"white dots on clear", EncodeAs(stars, PNG_FORMAT_RGBA_COLORMAP), true},
      {"one entry off white", EncodeAs(tinted, PNG_FORMAT_RGBA_COLORMAP), false},
      {"a coloured palette", EncodeAs(Checker(7, 5), PNG_FORMAT_RGBA_COLORMAP), false},
      {"white dots in full colour", EncodePng(stars), false},
      {"a JPEG", EncodeGreyJpeg(4, 4, 255), false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWhiteInkPng(c.bytes), c.ink) << c.name;
    // Cut anywhere, it reads no further than the bytes there are.
    for (size_t cut = 0; cut < c.bytes.size(); cut += 7) IsWhiteInkPng(std::span<const uint8_t>(c.bytes.data(), cut));
  }
}

TEST(Bitmap, DecodesJpegAsOpaqueRgba) {
  std::vector<uint8_t> jpeg = EncodeGreyJpeg(16, 8, 128);
  std::optional<Bitmap> image = DecodeImage(jpeg);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 8);
  const uint8_t* p = image->Pixel(3, 4);
  // JPEG is lossy, so the grey may come back a few levels off. Alpha is exact, since the format
  // stores none and the decoder fills it in.
  EXPECT_NEAR(p[0], 128, 3);
  EXPECT_EQ(p[3], 255);
}

TEST(Bitmap, RefusesDamagedOrUnknownBytesWithAReason) {
  std::vector<uint8_t> png = EncodePng(Checker(4, 4));
  std::vector<uint8_t> jpeg = EncodeGreyJpeg(8, 8, 10);
  // Twenty bytes of the JPEG cover the start marker and the JFIF header, so the picture's size has
  // not been reached.
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {'h', 'e', 'l', 'l', 'o'},
      std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2),
      std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20),
  };
  for (const auto& bytes : bad) {
    std::string error;
    EXPECT_FALSE(DecodeImage(bytes, &error)) << bytes.size();
    EXPECT_FALSE(error.empty());
  }
}

TEST(Bitmap, PremultiplyScalesColourByAlpha) {
  // The colour reads as red, green, blue, alpha from the high byte down. With alpha 128, red gives
  // (255 * 128 + 127) / 255 = 128, green 64 and blue 32.
  Bitmap image(1, 1, 0xFF804080);
  PremultiplyAlpha(image);
  EXPECT_EQ(image.rgba, (std::vector<uint8_t>{128, 64, 32, 128}));
  // Clear and opaque pixels take a short way; every alpha must still round as the formula does.
  Bitmap all(256, 3);
  for (int a = 0; a < 256; ++a)
    for (int row = 0; row < 3; ++row) {
      // Each column has its own alpha from 0 to 255, and the three rows vary red and green. Blue
      // equals alpha, so the products also cover a range of squares.
      uint8_t* p = all.Pixel(a, row);
      p[0] = static_cast<uint8_t>(255 - row * 100);
      p[1] = static_cast<uint8_t>(row * 77 + 1);
      p[2] = static_cast<uint8_t>(a);
      p[3] = static_cast<uint8_t>(a);
    }
  // PremultiplyAlpha works in place, so the straight values are kept for the formula below.
  Bitmap straight = all;
  PremultiplyAlpha(all);
  for (size_t i = 0; i < all.rgba.size(); ++i) {
    // Setting the two low bits of a byte's index gives the alpha byte of the same pixel: for bytes
    // 4 to 7 that is 7.
    unsigned a = straight.rgba[i | 3];
    // Adding 127 rounds to the nearest whole number: 155 at alpha 128 gives 19967 / 255 = 78.
    // Alpha itself must stay as it was.
    unsigned want = (i & 3) == 3 ? a : (straight.rgba[i] * a + 127) / 255;
    ASSERT_EQ(all.rgba[i], want) << "byte " << i;
  }
}

}  // namespace
}  // namespace explore
