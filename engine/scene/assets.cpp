// Looking up a scene's assets by name, falling back on the assets kept for the whole run.
#include "engine/scene/assets.h"

namespace explore {

// The store's own sprite wins over a fallback's of the same name. A fallback searches its own
// fallback in turn, so the chain must not lead back to this store; null when no store has the
// name.
SpriteRef AssetStore::FindSprite(const std::string& name) const {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  return fallback_ ? fallback_->FindSprite(name) : nullptr;
}
std::vector<SpriteRef> AssetStore::Sprites() const {
  std::vector<SpriteRef> out;
  out.reserve(sprites_.size());
  for (auto& [name, sprite] : sprites_) out.push_back(sprite);
  return out;
}
std::vector<SpriteRef> AssetStore::SpritesInFolder(std::string_view folder) const {
  std::string prefix(folder);
  if (prefix.empty()) return {};
  // Without the slash, "art/frames" would also match "art/framesOther.svg".
  if (prefix.back() != '/') prefix += '/';
  std::vector<SpriteRef> out;
  // The map is sorted by name, so the names with this prefix lie side by side and the walk can
  // stop at the first one without it.
  for (auto it = sprites_.lower_bound(prefix); it != sprites_.end() && it->first.starts_with(prefix); ++it) {
    // A further slash means a subfolder: "art/frames/wide/03.svg" is passed over.
    if (it->first.find('/', prefix.size()) == std::string::npos) out.push_back(it->second);
  }
  return out;
}
SoundRef AssetStore::FindSound(const std::string& name) const {
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  return fallback_ ? fallback_->FindSound(name) : nullptr;
}
DataRef AssetStore::FindData(const std::string& name) const {
  if (auto it = data_.find(name); it != data_.end()) return it->second;
  return fallback_ ? fallback_->FindData(name) : nullptr;
}
VideoRef AssetStore::FindVideo(const std::string& name) const {
  if (auto it = videos_.find(name); it != videos_.end()) return it->second;
  return fallback_ ? fallback_->FindVideo(name) : nullptr;
}
// The fallback stays set, and a sprite still held through a SpriteRef lives on.
void AssetStore::Clear() {
  sprites_.clear();
  sounds_.clear();
  data_.clear();
  videos_.clear();
}

}  // namespace explore
