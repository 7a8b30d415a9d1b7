#include "engine/content/picture_decoding.h"

#include <algorithm>
#include <memory>

#include "engine/render/image.h"

namespace explore {

bool DecodeAhead(const Sprite& sprite) {
  if (!sprite.decoded.empty() || sprite.png.empty()) return false;
  auto image = DecodeImage(sprite.png);
  if (!image) return false;
  PremultiplyAlpha(*image);
  sprite.decodedWidth = image->width;
  sprite.decodedHeight = image->height;
  sprite.decoded = std::move(image->rgba);
  return true;
}

void DecodeAheadOnPool(WorkerPool& pool, std::vector<SpriteRef> sprites, std::size_t budgetBytes,
                       std::function<void()> done) {
  // The header's size stands in for the pixels; a picture without a readable one is left to the renderer.
  std::vector<std::pair<std::size_t, SpriteRef>> chosen;
  std::size_t total = 0;
  for (SpriteRef& sprite : sprites) {
    if (!sprite || !sprite->decoded.empty()) continue;
    auto size = PeekImageSize(sprite->png);
    if (!size || size->first <= 0 || size->second <= 0) continue;
    std::size_t bytes = static_cast<std::size_t>(size->first) * static_cast<std::size_t>(size->second) * 4;
    // A large picture is decoded in bands as it is uploaded, so that it is never held whole beside its texture.
    if (bytes >= kLargePictureBytes || total + bytes > budgetBytes) continue;
    total += bytes;
    chosen.emplace_back(bytes, std::move(sprite));
  }
  if (chosen.empty()) {
    if (done) done();
    return;
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](auto& a, auto& b) { return a.first > b.first; });
  auto left = std::make_shared<std::size_t>(chosen.size());
  auto finish = std::make_shared<std::function<void()>>(std::move(done));
  for (auto& [bytes, sprite] : chosen)
    pool.Run([sprite = sprite] { DecodeAhead(*sprite); },
             [left, finish] {
               if (--*left == 0 && *finish) (*finish)();
             });
}

}  // namespace explore
