#include "engine/model/glb_check.h"

#include <cstring>

#include "engine/core/json.h"

namespace explore {
namespace {

constexpr uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr size_t kHeaderBytes = 12;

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

}  // namespace

bool CheckGlbContainer(std::span<const uint8_t> bytes, std::string* why) {
  auto fail = [why](const char* text) {
    if (why) *why = text;
    return false;
  };
  if (bytes.size() < kHeaderBytes + 8 || std::memcmp(bytes.data(), "glTF", 4) != 0) return fail("no GLB header");
  uint32_t version = ReadU32(bytes, 4), length = ReadU32(bytes, 8);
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
