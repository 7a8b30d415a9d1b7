#pragma once
// Pictures decoded ahead of their first draw. A lesson's backdrops are megapixel PNGs: decoding them in the frame
// that first draws them stopped an open or a restart for a hundred milliseconds. The loading worker decodes them
// instead, beside the bundle's unpacking, and the renderer only uploads what it finds in `Sprite::decoded`.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/net/worker_pool.h"
#include "engine/scene/assets.h"

namespace explore {

// Decoded pixels held ahead of drawing, at most, for one lesson; pictures past it are decoded when first drawn.
// Pixels decoded ahead stay until their picture is first drawn, which for a lesson's hidden parts (another source,
// an animation's frames) may be never: this bounds what they add to peak memory. A backdrop and a first screen's
// pictures fit well within it.
constexpr std::size_t kDecodeAheadBytes = 16u << 20;

// Decodes the sprite's PNG or JPEG into `decoded`, premultiplied and made smaller by `scale` on each side (see
// PictureScaleFor). False, leaving the sprite as it was, when the bytes do not decode (the renderer then reports it
// when the picture is first drawn) or when it holds pixels already.
bool DecodeAhead(const Sprite& sprite, float scale = 1);

// Decodes the sprites that fit within `budgetBytes` (in the order given, counted at the size they are held), one
// job each on the pool's workers, the largest first so that the workers finish together, each at the size a screen
// of `screen` pixels needs; `done` runs on the pool's Poll() once every job has ended. A sprite must not be drawn
// until then.
void DecodeAheadOnPool(WorkerPool& pool, std::vector<SpriteRef> sprites, std::size_t budgetBytes, Vec2 screen,
                       std::function<void()> done);

}  // namespace explore
