#pragma once
// Shared, named assets of a scene's bundle: pictures, sounds and data files. A sprite has identity: two fields that
// name the same picture hold the same sprite.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/gpu_ids.h"

namespace explore {

struct Sprite {
  std::string name;
  std::vector<uint8_t> png;  // encoded pixels, decoded ahead (see `decoded`) or by the renderer when first drawn
  int pixelWidth = 0;        // as packed (twice the design size)
  int pixelHeight = 0;
  float designScale = 2;                                    // pixels per design pixel
  float Width() const { return pixelWidth / designScale; }  // design pixels
  float Height() const { return pixelHeight / designScale; }
  mutable std::optional<TextureId> texture;  // the renderer's texture, once uploaded
  mutable bool decodeFailed = false;
  // `png` decoded ahead of the first draw, on the loading worker: premultiplied RGBA, decodedWidth × decodedHeight,
  // rows top first. The renderer uploads these pixels as they are and lets them go; empty otherwise.
  mutable std::vector<uint8_t> decoded;
  mutable int decodedWidth = 0;
  mutable int decodedHeight = 0;
  // Pixels made at run time, such as a video's frames: straight RGBA, pixelWidth × pixelHeight, rows top first. When
  // set they stand in for `png`, and `frameVersion` grows with each new picture so that renderers upload it again.
  std::vector<uint8_t> frame;
  uint64_t frameVersion = 0;
  mutable uint64_t uploadedVersion = 0;  // the frame that `texture` holds
};
using SpriteRef = std::shared_ptr<const Sprite>;

// A hash of every byte of a file, by which decoded sounds are kept across loads.
inline std::size_t BytesHash(std::span<const uint8_t> bytes) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

struct SoundClip {
  std::string name;
  std::vector<uint8_t> ogg;
  mutable std::shared_ptr<void> decoded;  // the mixer's clip, once decoded
  // BytesHash(ogg), worked out where the sound was read (a loading worker); 0 when not known yet.
  std::size_t oggHash = 0;
};
using SoundRef = std::shared_ptr<const SoundClip>;

struct DataFile {
  std::string name;
  std::string text;
};
using DataRef = std::shared_ptr<const DataFile>;

// A video clip: an Ogg file with a Theora picture track and perhaps a Vorbis sound track, decoded while it plays.
struct VideoClip {
  std::string name;
  std::vector<uint8_t> ogg;
};
using VideoRef = std::shared_ptr<const VideoClip>;

// The assets of the loaded bundles, by the names scenes use ("art/coil.svg", "emoji:light-bulb", "sound:click").
class AssetStore {
 public:
  void AddSprite(std::shared_ptr<Sprite> sprite) { sprites_[sprite->name] = std::move(sprite); }
  void AddSound(std::shared_ptr<SoundClip> sound) { sounds_[sound->name] = std::move(sound); }
  void AddData(std::shared_ptr<DataFile> data) { data_[data->name] = std::move(data); }
  void AddVideo(std::shared_ptr<VideoClip> video) { videos_[video->name] = std::move(video); }
  SpriteRef FindSprite(const std::string& name) const;
  // The store's own sprites (not its fallback's), by name.
  std::vector<SpriteRef> Sprites() const;
  // Every picture directly in a folder of the bundle, in name order ("art/frames/01.svg" before "02.svg", so a
  // sequence numbers its files with as many digits each), the folder's own subfolders left out. The folder is
  // named as a scene names it for the packer to take all of it, "art/frames/"; the final "/" may be left off.
  std::vector<SpriteRef> SpritesInFolder(std::string_view folder) const;
  SoundRef FindSound(const std::string& name) const;
  DataRef FindData(const std::string& name) const;
  VideoRef FindVideo(const std::string& name) const;
  bool Has(const std::string& name) const {
    return sprites_.count(name) || sounds_.count(name) || data_.count(name) || videos_.count(name);
  }
  void Clear();
  // Assets that stay for the whole run (the kit's and the shell's); searched after the scene's own.
  void SetFallback(const AssetStore* fallback) { fallback_ = fallback; }

 private:
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<SoundClip>> sounds_;
  std::map<std::string, std::shared_ptr<DataFile>> data_;
  std::map<std::string, std::shared_ptr<VideoClip>> videos_;
  const AssetStore* fallback_ = nullptr;
};

}  // namespace explore
