/*
 * Shares decoded clips between equal sounds and bounds the memory they take. Get returns a kept
 * clip or decodes one, then drops the least recently used entries until the new one fits.
 */
#include "engine/audio/clip_cache.h"

#include "engine/scene/assets.h"

namespace explore {
namespace {

// The name, the length and a hash of every byte: two sounds that share all three are the same file.
std::string KeyOf(const std::string& name, std::span<const std::uint8_t> ogg, std::size_t hash) {
  // A hash of 0 means none was supplied, so it is computed from the bytes.
  if (hash == 0) hash = BytesHash(ogg);
  return name + '\0' + std::to_string(ogg.size()) + ':' + std::to_string(hash);
}

size_t SampleBytes(const Clip& clip) { return clip.Samples().size() * sizeof(float); }

}  // namespace

ClipCache& ClipCache::Shared() {
  static ClipCache cache;
  return cache;
}

ClipPtr ClipCache::Get(const std::string& name, std::span<const std::uint8_t> ogg, std::size_t oggHash) {
  std::string key = KeyOf(name, ogg, oggHash);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.clip;
  }
  ClipPtr clip = Clip::FromOgg(name, ogg);
  if (!clip) return nullptr;
  size_t bytes = SampleBytes(*clip);
  // A clip larger than the whole budget is returned unkept; making room would empty the cache in
  // vain.
  if (bytes > kKeptBytes) return clip;
  while (keptBytes_ + bytes > kKeptBytes && !entries_.empty()) {
    auto oldest = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    keptBytes_ -= oldest->second.bytes;
    // Clips still held elsewhere live on, since the cache drops only its own share.
    entries_.erase(oldest);
  }
  entries_.emplace(std::move(key), Entry{clip, bytes, ++uses_});
  keptBytes_ += bytes;
  return clip;
}

void ClipCache::Clear() {
  entries_.clear();
  keptBytes_ = 0;
}

}  // namespace explore
