/*
 * Walks the chunks of a GLB file held in memory and decides whether a reader may have it.
 * CheckGlbContainer tests the header, the declared length, the chunk bounds and the JSON, for
 * versions 1 and 2. CheckGlbIndices finds the JSON and binary chunks again and compares the
 * largest index of a primitive with its vertex count. It returns true wherever it cannot tell, so
 * it relies on the container check to refuse a broken structure.
 */
#include "engine/model/glb_check.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/json.h"

namespace explore {
namespace {

constexpr uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr uint32_t kBinChunk = 0x004E4942;   // "BIN\0"
constexpr size_t kHeaderBytes = 12;
// Index component types of glTF 2: unsigned byte, unsigned short, unsigned int.
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125;

// Copies the four bytes because `at` need not be aligned for a uint32_t. The caller must know that
// they lie inside `bytes`.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;  // GLB is little-endian, as is every machine this runs on
}

bool JsonParses(std::span<const uint8_t> bytes, size_t at, size_t length) {
  std::string text(reinterpret_cast<const char*>(bytes.data() + at), length);
  // The chunk may be padded with blanks or zeros.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return Json::Parse(text).has_value();
}

// Trims as JsonParses does, but hands back the tree for the index check to read.
std::optional<Json> ParseChunk(std::span<const uint8_t> bytes, size_t at, size_t length) {
  std::string text(reinterpret_cast<const char*>(bytes.data() + at), length);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return Json::Parse(text);
}

// A whole number in [0, limit], or absent.
std::optional<uint64_t> Count(const Json& v, uint64_t limit) {
  if (!v.IsNumber()) return std::nullopt;
  double n = v.AsNumber();
  // The form !(n >= 0) also turns away NaN. The limit is tested before the cast, since casting a
  // double beyond uint64_t's range is undefined. 2.5 fails because it casts to 2.
  if (!(n >= 0) || n > static_cast<double>(limit) || n != static_cast<double>(static_cast<uint64_t>(n)))
    return std::nullopt;
  return static_cast<uint64_t>(n);
}

// The largest index that an indices accessor holds, read from the binary chunk; absent when the accessor does not
// lie wholly in that chunk (the reader then judges it).
std::optional<uint64_t> LargestIndex(const Json& scene, const Json& accessor, std::span<const uint8_t> bin) {
  // A sparse accessor replaces some of its values from other views, so its own view does not tell
  // the largest.
  if (accessor.Has("sparse")) return std::nullopt;
  auto count = Count(accessor["count"], bin.size());
  auto viewIndex = Count(accessor["bufferView"], 1u << 20);
  if (!count || !viewIndex || *viewIndex >= scene["bufferViews"].Size()) return std::nullopt;
  const Json& view = scene["bufferViews"][static_cast<size_t>(*viewIndex)];
  // A buffer number that does not read as one falls back to 1 and counts as another buffer.
  if (Count(view["buffer"], 1u << 20).value_or(1) != 0) return std::nullopt;  // only the file's own buffer
  int type = static_cast<int>(accessor["componentType"].AsNumber());
  size_t size = type == kUnsignedByte ? 1 : type == kUnsignedShort ? 2 : type == kUnsignedInt ? 4 : 0;
  if (size == 0) return std::nullopt;
  // Without a stride the values are packed. A stride that is no whole number up to 252 becomes 0
  // and fails the size test below.
  uint64_t stride = view.Has("byteStride") ? Count(view["byteStride"], 252).value_or(0) : size;
  uint64_t start =
      Count(view["byteOffset"], bin.size()).value_or(0) + Count(accessor["byteOffset"], bin.size()).value_or(0);
  // A count of 0 has to leave here, or *count - 1 would wrap round.
  if (stride < size || *count == 0) return std::nullopt;
  // The last value needs its own size, not a whole stride: three shorts at stride 4 from byte 8
  // end at 8 + 2 * 4 + 2 = 18.
  uint64_t end = start + (*count - 1) * stride + size;
  // A view with no usable length counts as empty, so the test below gives the accessor up.
  uint64_t viewEnd =
      Count(view["byteOffset"], bin.size()).value_or(0) + Count(view["byteLength"], bin.size()).value_or(0);
  if (end > bin.size() || end > viewEnd) return std::nullopt;
  uint64_t largest = 0;
  for (uint64_t i = 0; i < *count; ++i) {
    const uint8_t* p = bin.data() + start + i * stride;
    uint64_t v = size == 1   ? p[0]
                 : size == 2 ? static_cast<uint64_t>(p[0] | p[1] << 8)
                             : ReadU32(bin, start + i * stride);
    largest = std::max(largest, v);
  }
  return largest;
}

}  // namespace

bool CheckGlbIndices(std::span<const uint8_t> bytes, std::string* why) {
  if (bytes.size() < kHeaderBytes + 8 || ReadU32(bytes, 4) != 2) return true;
  // The declared length may pass the bytes at hand; the smaller of the two keeps the reads inside.
  size_t length = std::min<size_t>(ReadU32(bytes, 8), bytes.size());
  std::optional<Json> scene;
  std::span<const uint8_t> bin;
  // at + 8 <= length also keeps length - at - 8 from wrapping below zero.
  for (size_t at = kHeaderBytes; at + 8 <= length;) {
    uint32_t chunkLength = ReadU32(bytes, at), chunkType = ReadU32(bytes, at + 4);
    if (chunkLength > length - at - 8) break;
    if (chunkType == kJsonChunk && !scene) scene = ParseChunk(bytes, at + 8, chunkLength);
    if (chunkType == kBinChunk && bin.empty()) bin = bytes.subspan(at + 8, chunkLength);
    at += 8 + static_cast<size_t>(chunkLength);
  }
  if (!scene) return true;
  const Json& accessors = (*scene)["accessors"];
  for (const Json& mesh : (*scene)["meshes"].ElementsRef())
    for (const Json& primitive : mesh["primitives"].ElementsRef()) {
      auto indices = Count(primitive["indices"], accessors.Size());
      auto positions = Count(primitive["attributes"]["POSITION"], accessors.Size());
      // Count lets a value equal to the list's size through, so the upper end is tested again
      // here.
      if (!indices || !positions || *indices >= accessors.Size() || *positions >= accessors.Size()) continue;
      auto vertices = Count(accessors[static_cast<size_t>(*positions)]["count"], UINT32_MAX);
      auto largest = LargestIndex(*scene, accessors[static_cast<size_t>(*indices)], bin);
      // Indices start at 0: a mesh of 24 vertices may name 23 at most, and 24 is refused.
      if (vertices && largest && *largest >= *vertices) {
        if (why) *why = "a triangle names a vertex beyond its mesh's " + std::to_string(*vertices);
        return false;
      }
    }
  return true;
}

bool CheckGlbContainer(std::span<const uint8_t> bytes, std::string* why) {
  auto fail = [why](const char* text) {
    if (why) *why = text;
    return false;
  };
  if (bytes.size() < kHeaderBytes + 8 || std::memcmp(bytes.data(), "glTF", 4) != 0) return fail("no GLB header");
  uint32_t version = ReadU32(bytes, 4), length = ReadU32(bytes, 8);
  // The lower bound covers the 20 bytes read below and keeps length - 20 from wrapping. Bytes
  // after the declared length are cut off and not looked at.
  if (length > bytes.size() || length < kHeaderBytes + 8) return fail("the file is shorter than its header says");
  std::span<const uint8_t> file = bytes.first(length);
  if (version == 1) {
    // The first version: content length and format, then the scene's JSON.
    uint32_t contentLength = ReadU32(file, 12), contentFormat = ReadU32(file, 16);
    if (contentFormat != 0 || contentLength > length - 20) return fail("the scene block passes the file's end");
    if (!JsonParses(file, 20, contentLength)) return fail("the scene's JSON does not parse");
    return true;
  }
  if (version != 2) return fail("unknown GLB version");
  size_t at = kHeaderBytes;
  bool first = true;
  // A chunk is stepped over only once it is known to fit, so `at` does not pass length and length
  // - at stays valid. With length 40 and at 12, a chunk may carry up to 20 bytes.
  while (at < length) {
    if (length - at < 8) return fail("a chunk header is cut");
    uint32_t chunkLength = ReadU32(file, at), chunkType = ReadU32(file, at + 4);
    if (chunkLength > length - at - 8) return fail("a chunk passes the file's end");
    if (first) {
      if (chunkType != kJsonChunk) return fail("the first chunk is not JSON");
      if (!JsonParses(file, at + 8, chunkLength)) return fail("the scene's JSON does not parse");
      first = false;
    }
    at += 8 + static_cast<size_t>(chunkLength);
  }
  if (first) return fail("the file has no chunks");
  return true;
}

}  // namespace explore
