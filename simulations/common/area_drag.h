#pragma once
// Dragging scene objects with the pointer inside a rectangle of the screen, as the field labs do: a press casts a 3D
// ray from the main camera and grabs the collider it hits; while held, the object follows the pointer, its picture
// kept inside the area; a release lets go. Presses while a control is selected are ignored. A lab may lift what is
// dragged above the finger, so that the finger does not hide it (less near the area's foot, which it must still
// reach), and may let only rigid bodies be dragged.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {

// The point of the stage's plane (z = 0) under a screen point, as the main camera sees it; zero without a camera.
Vec3 StagePointUnder(Vec2 screen);

// The corners of a stage marked by two user-interface rectangles, as stage points (a missing one reads as zero).
struct StageCorners {
  Vec3 low, high;
};
StageCorners CornersOf(const RectLayout* low, const RectLayout* high);

// How far above the finger a dragged object rides when the finger is `height` above the area's foot: the whole
// `lift` while the finger is at least the lift and the object's half height up, then less in proportion, down to
// none at the foot, so that the object still reaches the bottom of the area.
Vec3 LiftAt(Vec3 lift, float height, float halfHeight);

// Keeps a box of half size (hx, hy) centred at p inside [low, high]; the lower bound is tested first.
Vec2 ClampInside(Vec2 p, Vec2 halfSize, Vec2 low, Vec2 high);

class AreaDrag : public Component {
 public:
  Ref<Object> SnappedElement;
  Ref<RectLayout> LeftBottom;  // user-interface rectangles marking the area's corners
  Ref<RectLayout> RightTop;
  Vec3 LeftBottomPoint;
  Vec3 RightTopPoint;
  Vec3 offset;
  Vec3 lift;                // the dragged object rides this far from where the finger took it (see LiftAt)
  bool bodiesOnly = false;  // only colliders that belong to a rigid body can be grabbed
  Vec2 margin;              // world units kept clear round the picture too, for the labels pinned beside it

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec2 HalfSize(const Object& o) const;
};

}  // namespace explore
