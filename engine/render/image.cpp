/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and bitmaps back into PNG, and answers questions from
 * headers alone. Whole pictures go through DecodeImage, which picks a decoder by signature; PNGs
 * can also be read in bands, where one small bitmap is refilled and handed to a callback. Both
 * libraries report errors by jumping out of their calls in the banded and JPEG paths, so that code
 * sits in helpers whose callers own the buffers and the cleanup. Decoders check the size against a
 * limit before allocating pixels.
 */
#include "engine/render/image.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace explore {
namespace {

constexpr int kMaxDimension = 16384;               // refuses absurd sizes from damaged or hostile files
constexpr png_fixed_point kSrgbFileGamma = 45455;  // a file's gAMA of 1 / 2.2, as sRGB has

// Callers that do not want a reason pass null.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

bool IsPng(std::span<const uint8_t> b) { return b.size() >= 8 && png_sig_cmp(b.data(), 0, 8) == 0; }
bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

std::optional<Bitmap> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
  png_image png;
  // libpng's simplified interface requires the structure zeroed and its version set before the
  // first call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    SetError(error, std::string("bad PNG: ") + png.message);
    return std::nullopt;
  }
  // Checked before the bitmap is allocated: even at the limit, 16384 by 16384, the pixels take 1
  // GiB.
  if (png.width == 0 || png.height == 0 || png.width > kMaxDimension || png.height > kMaxDimension) {
    png_image_free(&png);
    SetError(error, "PNG size out of range");
    return std::nullopt;
  }
  // Asks libpng to convert whatever the file holds to 8-bit RGBA. The row stride of 0 passed below
  // means rows packed without gaps, as Bitmap keeps them.
  png.format = PNG_FORMAT_RGBA;
  Bitmap image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    SetError(error, std::string("bad PNG: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

// A read position in memory for libpng's callback. `at` never passes the end of `bytes`, which
// ReadPngBytes relies on.
struct PngReader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t size) {
  auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
  // Written as a subtraction so that a huge `size` cannot wrap the sum. png_error does not return:
  // it jumps to the setjmp in ReadPngBands.
  if (size > reader->bytes.size() - reader->at) png_error(png, "cut short");
  std::memcpy(out, reader->bytes.data() + reader->at, size);
  reader->at += size;
}

// Replaces libpng's default handler, which prints warnings to stderr.
void QuietPngWarning(png_structp, png_const_charp) {}

// Reads the rows of `bands.rgba` (whole bands, `rows` tall) one band at a time. Kept apart from C++ objects with
// destructors, since a decoding error jumps out of libpng; false for a PNG it does not read.
enum class Banded { Ok, NotBanded, Failed };
Banded ReadPngBands(png_structp png, png_infop info, int bandRows, const std::function<void(int, int)>& start,
                    const std::function<void(int, Bitmap&)>& band, Bitmap& rows, std::vector<png_bytep>& pointers) {
  // An error at any later point lands here, even after some bands have been handed over. `rows`
  // and `pointers` belong to the caller, so the jump skips no destructor of theirs.
  if (setjmp(png_jmpbuf(png))) return Banded::Failed;
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  // Up to 8 bits a sample, any colour type: the packer's pictures are palettes with transparency, which expand
  // to straight RGBA exactly as the whole decoder gives them. Sixteen-bit samples and colour profiles are
  // converted by the whole decoder; so they go there, and so does a gamma other than the usual one.
  bool plain =
      depth <= 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && !png_get_valid(png, info, PNG_INFO_iCCP);
  png_fixed_point gamma = 0;
  if (png_get_gAMA_fixed(png, info, &gamma) && gamma != kSrgbFileGamma) plain = false;
  if (!plain) return Banded::NotBanded;
  if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) return Banded::Failed;
  png_set_expand(png);  // palette to RGB, transparency to alpha, grey below 8 bits to 8
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Only a picture with no alpha of either kind needs a fourth byte added; where there is a tRNS
  // chunk, the expansion above already makes alpha.
  if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Applies the transformations requested so far; only after this does the row size describe the
  // converted rows.
  png_read_update_info(png, info);
  // libpng writes this many bytes through each row pointer, so it must match a Bitmap row exactly.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return Banded::NotBanded;
  start(static_cast<int>(width), static_cast<int>(height));
  // A picture 70 rows high in bands of 32 gives bands of 32, 32 and 6 starting at rows 0, 32 and
  // 64. The bitmap is remade only when the count changes, and the callback sees the same one each
  // time, so it must use the pixels before returning.
  for (png_uint_32 row = 0; row < height; row += static_cast<png_uint_32>(bandRows)) {
    int count = static_cast<int>(std::min<png_uint_32>(static_cast<png_uint_32>(bandRows), height - row));
    if (rows.height != count) rows = Bitmap(static_cast<int>(width), count);
    pointers.resize(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) pointers[static_cast<size_t>(r)] = rows.Pixel(0, r);
    png_read_rows(png, pointers.data(), nullptr, static_cast<png_uint_32>(count));
    band(static_cast<int>(row), rows);
  }
  return Banded::Ok;
}

// `base` must stay the first member: libjpeg knows only a pointer to it, and OnJpegError casts
// that back to the whole structure.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler not return, and its default one ends the process. The text is
// saved first, then control goes back to DecodeJpegInto.
void OnJpegError(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  info->err->format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Kept apart from C++ objects with destructors, since a decoding error jumps out of libjpeg.
bool DecodeJpegInto(std::span<const uint8_t> bytes, Bitmap* image, char* message) {
  jpeg_decompress_struct info;
  JpegErrorManager manager;
  info.err = jpeg_std_error(&manager.base);
  manager.base.error_exit = OnJpegError;
  manager.message[0] = 0;
  // Set before the decompressor is created, so that errors from every call below come here.
  // `message` must have room for JMSG_LENGTH_MAX characters.
  if (setjmp(manager.jump)) {
    std::strcpy(message, manager.message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Must follow jpeg_read_header, which sets a default, and precede the start. This libjpeg-turbo
  // format fills alpha with 255.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  // The output size is known only once decompression has started; nothing has been allocated for
  // the pixels yet.
  if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxDimension ||
      info.output_height > kMaxDimension) {
    std::strcpy(message, "JPEG size out of range");
    jpeg_destroy_decompress(&info);
    return false;
  }
  image->width = static_cast<int>(info.output_width);
  image->height = static_cast<int>(info.output_height);
  image->rgba.assign(static_cast<size_t>(image->width) * image->height * 4, 0);
  // libjpeg advances `output_scanline` itself as rows are read, so it serves as both the loop
  // counter and the row's position.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->rgba.data() + static_cast<size_t>(info.output_scanline) * image->width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Bitmap::Bitmap(int w, int h, uint32_t fill) : width(w), height(h) {
  // A negative side counts as 0 for the buffer, though `width` and `height` keep the values given.
  rgba.resize(static_cast<size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0) * 4);
  if (fill == 0) return;  // resize has cleared it already; a large picture about to be decoded into skips a pass
  // `fill` is 0xRRGGBBAA: 0xFF0000FF gives the bytes 255, 0, 0, 255, opaque red.
  const uint8_t c[4] = {uint8_t(fill >> 24), uint8_t(fill >> 16), uint8_t(fill >> 8), uint8_t(fill)};
  for (size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], c, 4);
}

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes, std::string* error) {
  if (IsPng(bytes)) return DecodePng(bytes, error);
  if (IsJpeg(bytes)) {
    Bitmap image;
    char message[JMSG_LENGTH_MAX] = {0};
    if (!DecodeJpegInto(bytes, &image, message)) {
      SetError(error, std::string("bad JPEG: ") + message);
      return std::nullopt;
    }
    return image;
  }
  SetError(error, "not a PNG or JPEG picture");
  return std::nullopt;
}

bool DecodePngInBands(std::span<const uint8_t> bytes, int bandRows, const std::function<void(int, int)>& start,
                      const std::function<void(int, Bitmap&)>& band) {
  if (!IsPng(bytes) || bandRows <= 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, QuietPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // libpng keeps a pointer to `reader`, so it must live until the reading is over.
  PngReader reader{bytes};
  png_set_read_fn(png, &reader, ReadPngBytes);
  Bitmap rows;
  std::vector<png_bytep> pointers;
  Banded read = ReadPngBands(png, info, bandRows, start, band, rows, pointers);
  // Reached on success and failure alike, since ReadPngBands catches the jumps itself.
  png_destroy_read_struct(&png, &info, nullptr);
  return read == Banded::Ok;
}

std::optional<Bitmap> LoadImageFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "cannot open " + path);
    return std::nullopt;
  }
  // The extra brackets round the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeImage(bytes, error);
}

std::vector<uint8_t> EncodePng(const Bitmap& image) {
  if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer, this call only works out the size; the second writes, and `size` then holds
  // the bytes really used.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return {};
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

bool SavePng(const Bitmap& image, const std::string& path, std::string* error) {
  // Encoded before the file is opened, so a picture that cannot be encoded leaves an existing file
  // untouched.
  std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) {
    SetError(error, "cannot encode an empty picture");
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    SetError(error, "cannot write " + path);
    return false;
  }
  return true;
}

void PremultiplyAlpha(Bitmap& image) {
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    if (a == 255) continue;  // most of a picture is opaque or clear: those pixels need no arithmetic
    if (a == 0) {
      image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 0;
      continue;
    }
    // Adding 127 rounds to nearest: 255 at alpha 128 gives 32767 / 255 = 128.
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255);
  }
}

bool IsWhiteInkPng(std::span<const uint8_t> bytes) {
  // The signature takes 8 bytes and the IHDR chunk 25, which makes the fixed offsets below valid;
  // the colour type is at 8 + 8 + 9 = 25.
  if (!IsPng(bytes) || bytes.size() < 33) return false;
  auto be32 = [&](size_t at) {
    return (static_cast<uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
  };
  constexpr uint8_t kPaletteType = 3;
  if (std::memcmp(&bytes[12], "IHDR", 4) != 0 || bytes[25] != kPaletteType) return false;
  std::span<const uint8_t> palette, alpha;
  // The palette and its transparency come before the first image data.
  for (size_t at = 8; at + 8 <= bytes.size();) {
    const size_t length = be32(at);
    // The loop condition guarantees `at + 8` is within the bytes, so the subtraction cannot wrap.
    // A chunk that claims more than is left means a damaged file.
    if (length > bytes.size() - at - 8) return false;
    std::span<const uint8_t> data = bytes.subspan(at + 8, length);
    if (std::memcmp(&bytes[at + 4], "PLTE", 4) == 0) palette = data;
    if (std::memcmp(&bytes[at + 4], "tRNS", 4) == 0) alpha = data;
    if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) break;
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum.
    at += 12 + length;
  }
  if (palette.empty() || palette.size() % 3 != 0) return false;
  for (size_t i = 0; i < palette.size() / 3; ++i) {
    // tRNS may be shorter than the palette; colours beyond its end are opaque, and so must be
    // white.
    const bool clear = i < alpha.size() && alpha[i] == 0;
    if (!clear && (palette[3 * i] != 255 || palette[3 * i + 1] != 255 || palette[3 * i + 2] != 255)) return false;
  }
  return true;
}

std::optional<std::pair<int, int>> PeekImageSize(std::span<const uint8_t> bytes) {
  auto be16 = [&](size_t at) { return (bytes[at] << 8) | bytes[at + 1]; };
  auto be32 = [&](size_t at) {
    return (static_cast<uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
  };
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 24 && std::equal(kPng, kPng + 8, bytes.begin()) && std::memcmp(&bytes[12], "IHDR", 4) == 0) {
    uint32_t w = be32(16), h = be32(20);
    // Larger values would not fit in an int. No other limit is applied, and a size of 0 is passed
    // on as declared.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
  }
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    uint8_t marker = bytes[at + 1];
    // A marker may be preceded by any number of 0xFF fill bytes; step over them one at a time.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    size_t length = be16(at + 2);
    // The frame headers carry the size. The three codes left out fall in the same range but start
    // other kinds of segment.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      // Height comes before width: bytes 04 38 07 80 from `at + 5` give 1920 by 1080.
      return std::pair<int, int>(be16(at + 7), be16(at + 5));
    }
    // The length counts its own two bytes but not the marker, so anything below 2 is malformed. A
    // segment at 2 with length 16 puts the next at 20.
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace explore
