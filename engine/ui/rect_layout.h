#pragma once
// Where an element sits on its canvas: anchors in the parent's rectangle, a pivot, an offset and a size delta, all in
// design pixels. The rectangle on the screen comes from the parent's, so it follows any screen shape. The rectangle
// is upright and sized by the scales' sizes; rotations and mirroring then turn it where it is drawn
// (drawn_frame.h).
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

// What placing an element takes from above it: the rectangle it is placed in, the nearest canvas at or above its
// parent and that canvas's scale, and the local scales of the objects from its parent up to that canvas. A pass over
// a whole canvas carries this down, so each element is placed once instead of working out all its parents again.
struct PlacementContext {
  Rect parentRect;
  Canvas* canvas = nullptr;
  float canvasScale = 1;
  Vec2 chainScale{1, 1};
};
// The context of the children of `o`, whose own context is `own` and whose rectangle (when it has one) is `rect`.
PlacementContext ChildContext(const Object& o, const PlacementContext& own, const Rect* rect);

class RectLayout : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // In screen pixels from the bottom left (for a world canvas, in world units). Computed from the parents now.
  Rect ScreenRect() const;
  // The same, from the context of the parent.
  Rect ScreenRectIn(const PlacementContext& context) const;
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
  float ScaleIn(const PlacementContext& context) const;

  Placement GetPlacement() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }

  // Where the last layout pass over the canvases put this element: its rectangle, its scale and whether a mask
  // clips it, with that pass's number (see LayoutPass). Only true until anything moves again: the canvas
  // drawer reads it right after its own pass instead of placing every element a second time.
  struct Placed {
    Rect rect;
    float scale = 1;
    bool masked = false;  // a mask at or above it clips it (see ClipOf)
    uint64_t pass = 0;
    Mat4 frame;  // from its rectangle to where it is drawn on the canvas (see FrameOnCanvas in drawn_frame.h)
  };
  const Placed& LastPlaced() const { return placed_; }
  void SetPlaced(const Placed& placed) { placed_ = placed; }

 private:
  Placed placed_;
};

}  // namespace explore
