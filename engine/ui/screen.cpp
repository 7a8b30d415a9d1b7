/*
 * Keeps the one screen record that SetScreen writes and Screen() reads, along with the rectangle
 * helpers that clip and compare areas.
 */
#include "engine/ui/screen.h"

#include <algorithm>

namespace explore {

namespace {
ScreenInfo& MutableScreen() {
  static ScreenInfo screen;
  return screen;
}
}  // namespace

const ScreenInfo& Screen() { return MutableScreen(); }

// On a 1280 by 720 screen a safe area of {-10, 0, 1300, 700} is stored as {0, 0, 1280, 700}.
void SetScreen(Vec2 size, Rect safeArea) {
  ScreenInfo& s = MutableScreen();
  s.size = size;
  Rect whole{0, 0, size.x, size.y};
  s.safeArea = safeArea.width <= 0 || safeArea.height <= 0 ? whole : Intersect(whole, safeArea);
}

// Spans 0 to 10 and 20 to 25 give x0 = 20 and x1 = 10; the clamp turns that -10 into a width of 0.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ContainsRect(Rect outer, Rect inner) {
  // A hair of slack, so a rectangle placed exactly on the edge counts as inside.
  constexpr float kSlack = 0.01f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

}  // namespace explore
