/*
 * Sizes a sprite in local units, then turns that size into an upright world-space box.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

COMPONENT(SpriteRenderer,
          FIELDS(sprite, color, flipX, flipY, sortingOrder, size, pixelsPerUnit, pivot, faceCamera, floats));

Vec2 SpriteRenderer::LocalSize() const {
  // Both sides must be positive: {2, 0} falls through to the picture's size, where 200 by 100
  // pixels at 100 per unit give 2 by 1.
  if (size.x > 0 && size.y > 0) return size;
  if (!sprite) return size;
  return {sprite->Width() / pixelsPerUnit, sprite->Height() / pixelsPerUnit};
}

Rect SpriteRenderer::WorldBounds() const {
  Vec2 s = LocalSize();
  Mat4 m = Owner().LocalToWorld();
  // With pivot 0.5 and width 2, the left edge is at -1.
  float lox = -pivot.x * s.x, loy = -pivot.y * s.y;
  Vec3 corners[4] = {m.TransformPoint({lox, loy, 0}), m.TransformPoint({lox + s.x, loy, 0}),
                     m.TransformPoint({lox + s.x, loy + s.y, 0}), m.TransformPoint({lox, loy + s.y, 0})};
  // Rotation or mirroring can make any corner the extreme one, so all four are compared.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace explore
