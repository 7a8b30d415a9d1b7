/*
 * Works out a graphic's final colour channel by channel on every call; the group's alpha scales
 * only opacity, not red, green or blue.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace explore {

Color Graphic::DrawnColor() const {
  float groupAlpha = GroupStateOf(Owner()).alpha;
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

RectLayout* Graphic::Layout() const { return Owner().Get<RectLayout>(); }

}  // namespace explore
