#pragma once
// Decoded clips kept by their encoded bytes across scene loads. A restart reads the lesson's bundle again and makes
// new sound assets with the same bytes; decoding a music track again costs tens of milliseconds in one frame.
#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/audio/clip.h"

namespace explore {

class ClipCache {
 public:
  // Decoded samples kept at most; the clips used longest ago go first.
  static constexpr size_t kKeptBytes = 24u << 20;

  static ClipCache& Shared();
  // The clip of these bytes, decoded now unless it is kept; null when they do not decode. `oggHash` is BytesHash of
  // the bytes when the caller knows it already (0: worked out here).
  ClipPtr Get(const std::string& name, std::span<const std::uint8_t> ogg, std::size_t oggHash = 0);
  size_t KeptBytes() const { return keptBytes_; }
  void Clear();

 private:
  struct Entry {
    ClipPtr clip;
    size_t bytes = 0;
    uint64_t lastUse = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  size_t keptBytes_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace explore
