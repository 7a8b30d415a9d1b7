#pragma once
// The screen the canvases fill: its size in pixels and the safe area inside it, both from the bottom left. The window
// or the headless player sets them; tests set them to the shape they want.
#include "engine/core/math.h"

namespace explore {

struct ScreenInfo {
  Vec2 size{1280, 720};
  Rect safeArea{0, 0, 1280, 720};
};

const ScreenInfo& Screen();
// The safe area is clipped to the screen; an empty one means the whole screen.
void SetScreen(Vec2 size, Rect safeArea = {});

// The overlap of two rectangles; zero-sized when they do not meet.
Rect Intersect(Rect a, Rect b);
bool ContainsRect(Rect outer, Rect inner);

}  // namespace explore
