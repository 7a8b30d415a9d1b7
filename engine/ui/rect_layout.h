#pragma once
// Where an element sits on its canvas: anchors in the parent's rectangle, a pivot, an offset and a size delta, all in
// design pixels. The rectangle on the screen comes from the parent's, so it follows any screen shape.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace explore {

class Canvas;

// Anchor box, pivot and offsets: the one rule for placing a rectangle inside its parent. `scale` turns design pixels
// into screen pixels.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
};
Rect PlaceRect(Rect parent, const Placement& p, float scale);

class RectLayout : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // In screen pixels from the bottom left (for a world canvas, in world units). Computed from the parents now.
  Rect ScreenRect() const;
  // Width and height in design pixels.
  Vec2 Size() const;
  // Sets the size delta so the rectangle has this size in design pixels, whatever the anchors.
  void SetSize(Vec2 size);
  // Fixed size at a point of the parent: both anchors at `anchor`.
  void Pin(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent, inset by `inset` design pixels on every side.
  void Stretch(float inset = 0);

  // The anchored position that would put this element's pivot on a screen point (pixels from the bottom left), for
  // an element whose two anchors are one point of its parent: how a dragged card follows the finger.
  Vec2 AnchoredAt(Vec2 screen) const;

  // The canvas this element is drawn on; null outside any canvas.
  Canvas* OwningCanvas() const;
  // Screen pixels per design pixel.
  float Scale() const;

  Placement GetPlacement() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
};

}  // namespace explore
