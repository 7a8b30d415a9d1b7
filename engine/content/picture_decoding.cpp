/*
 * Decodes pictures on pool workers before they are drawn, within a memory budget.
 * DecodeAheadOnPool picks sprites by the size in their headers and queues one DecodeAhead job for
 * each, which fills the sprite's decoded pixels.
 */
#include "engine/content/picture_decoding.h"

#include <algorithm>
#include <memory>

#include "engine/render/image.h"
#include "engine/render/picture_scaling.h"

namespace explore {

bool DecodeAhead(const Sprite& sprite, float scale) {
  if (!sprite.decoded.empty() || sprite.png.empty()) return false;
  auto image = DecodeImage(sprite.png);
  if (!image) return false;
  // Done before scaling, so that the colour of transparent pixels does not bleed into the edges.
  PremultiplyAlpha(*image);
  const int width = ScaledSide(image->width, scale), height = ScaledSide(image->height, scale);
  // Pictures are only ever made smaller; a scale of 1 or more keeps them as decoded.
  if (width < image->width || height < image->height) image = ScalePicture(*image, width, height);
  sprite.decodedWidth = image->width;
  sprite.decodedHeight = image->height;
  sprite.decoded = std::move(image->rgba);
  return true;
}

void DecodeAheadOnPool(WorkerPool& pool, std::vector<SpriteRef> sprites, std::size_t budgetBytes, Vec2 screen,
                       std::function<void()> done) {
  // The header's size stands in for the pixels; a picture without a readable one is left to the renderer.
  struct Chosen {
    std::size_t bytes;
    float scale;
    SpriteRef sprite;
  };
  std::vector<Chosen> chosen;
  std::size_t total = 0;
  for (SpriteRef& sprite : sprites) {
    if (!sprite || !sprite->decoded.empty()) continue;
    auto size = PeekImageSize(sprite->png);
    if (!size || size->first <= 0 || size->second <= 0) continue;
    std::size_t bytes = static_cast<std::size_t>(size->first) * static_cast<std::size_t>(size->second) * 4;
    // A large picture is decoded in bands as it is uploaded, so that it is never held whole beside its texture.
    if (bytes >= kLargePictureBytes) continue;
    const float scale = PictureScaleFor(screen, sprite->designScale);
    // The budget counts the scaled size: 1000 by 800 pixels at scale 0.5 count as 500 * 400 * 4 =
    // 800,000 bytes, not 3,200,000.
    const std::size_t held = static_cast<std::size_t>(ScaledSide(size->first, scale)) *
                             static_cast<std::size_t>(ScaledSide(size->second, scale)) * 4;
    // Skips this picture only; a smaller one later in the list may still fit.
    if (total + held > budgetBytes) continue;
    total += held;
    chosen.emplace_back(Chosen{held, scale, std::move(sprite)});
  }
  if (chosen.empty()) {
    // With nothing to decode, `done` runs inside this call.
    if (done) done();
    return;
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](auto& a, auto& b) { return a.bytes > b.bytes; });
  auto left = std::make_shared<std::size_t>(chosen.size());
  auto finish = std::make_shared<std::function<void()>>(std::move(done));
  for (Chosen& c : chosen)
    pool.Run([sprite = std::move(c.sprite), scale = c.scale] { DecodeAhead(*sprite, scale); },
             [left, finish] {
               // A failed decode counts as ended too, so `done` is still reached.
               if (--*left == 0 && *finish) (*finish)();
             });
}

}  // namespace explore
