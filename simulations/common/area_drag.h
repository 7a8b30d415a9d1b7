#pragma once
// Dragging scene objects with the pointer inside a rectangle of the screen, as the field labs do: a press casts a 3D
// ray from the main camera and grabs the collider it hits; while held, the object follows the pointer, its picture
// kept inside the area; a release lets go. Presses while a control is selected are ignored.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {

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

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 PointerWorld(Vec2 screen) const;
  Vec2 HalfSize(const Object& o) const;
};

}  // namespace explore
