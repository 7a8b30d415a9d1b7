/*
 * Scrolls by changing the content's anchoredPosition and nothing else. Bounds are measured on
 * screen rectangles, in screen pixels, while anchoredPosition is in design pixels, so each
 * correction is divided by the view's scale (or by 1 when that is not positive). A press stores
 * the starting point, drags place the content relative to it with resistance past the ends, and
 * once the drag is over OnLateFrame eases it back. The wheel stops hard at the ends instead.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {

COMPONENT(ScrollView, FIELDS(interactable, hitPadding, content, horizontal, vertical));

// With a view from 0 to 100, content of 300 starting at -250 ends at 50 and must move +50. Content
// of 40 starting at 0 moves +60 with `fromTop`, so that its top meets the view's. Larger content
// can leave a gap at one end only, so the order of the last two tests does not matter.
float ScrollCorrection(float cMin, float cSize, float vMin, float vSize, bool fromTop) {
  float cMax = cMin + cSize, vMax = vMin + vSize;
  if (cSize <= vSize) return fromTop ? vMax - cMax : vMin - cMin;
  if (cMin > vMin) return vMin - cMin;
  if (cMax < vMax) return vMax - cMax;
  return 0;
}

// The shown part grows ever more slowly and stays below the view's size: a pull of 100 in a view
// of 100 shows about 35. The sign of the pull is kept.
float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  constexpr float kStiffness = 0.55f;
  float shown = (1 - 1 / (std::fabs(overshoot) * kStiffness / viewSize + 1)) * viewSize;
  return overshoot < 0 ? -shown : shown;
}

Vec2 ScrollView::Correction() const {
  RectLayout* view = Layout();
  RectLayout* c = content.Get();
  if (!view || !c) return {};
  Rect v = view->ScreenRect(), r = c->ScreenRect();
  return {horizontal ? ScrollCorrection(r.x, r.width, v.x, v.width, false) : 0,
          vertical ? ScrollCorrection(r.y, r.height, v.y, v.height, true) : 0};
}

namespace {
// A content's place in its range along one axis: 0 with its low end at the view's low end, 1 with its high end at the
// view's high end; `empty` for a content no larger than the view.
float RangePosition(float cMin, float cSize, float vMin, float vSize, float empty) {
  // Content of 300 starting at -50 in a view from 0 to 100 has a range of 200 and stands at 50 /
  // 200 = 0.25. The negated test also sends a NaN range to `empty`.
  float range = cSize - vSize;
  if (!(range > 0)) return empty;
  return Clamp01((vMin - cMin) / range);
}

// The content's move, in screen pixels, that takes it to `position` in its range.
float MoveToPosition(float cMin, float cSize, float vMin, float vSize, float position) {
  float range = cSize - vSize;
  if (!(range > 0)) return 0;
  return (vMin - Clamp01(position) * range) - cMin;
}
}  // namespace

float ScrollView::VerticalPosition() const {
  RectLayout* view = Layout();
  RectLayout* c = content.Get();
  if (!view || !c) return 1;
  Rect v = view->ScreenRect(), r = c->ScreenRect();
  return RangePosition(r.y, r.height, v.y, v.height, 1);
}

float ScrollView::HorizontalPosition() const {
  RectLayout* view = Layout();
  RectLayout* c = content.Get();
  if (!view || !c) return 0;
  Rect v = view->ScreenRect(), r = c->ScreenRect();
  return RangePosition(r.x, r.width, v.x, v.width, 0);
}

void ScrollView::SetVerticalPosition(float position) {
  RectLayout* view = Layout();
  RectLayout* c = content.Get();
  if (!view || !c) return;
  Rect v = view->ScreenRect(), r = c->ScreenRect();
  float s = view->Scale();
  c->anchoredPosition.y += MoveToPosition(r.y, r.height, v.y, v.height, position) / (s > 0 ? s : 1);
}

void ScrollView::SetHorizontalPosition(float position) {
  RectLayout* view = Layout();
  RectLayout* c = content.Get();
  if (!view || !c) return;
  Rect v = view->ScreenRect(), r = c->ScreenRect();
  float s = view->Scale();
  c->anchoredPosition.x += MoveToPosition(r.x, r.width, v.x, v.width, position) / (s > 0 ? s : 1);
}

void ScrollView::OnUiPress(const PointerEvent& e) {
  if (!content) return;
  dragging_ = true;
  startOffset_ = content->anchoredPosition;
  startPointer_ = e.screen;
}

// Works from the stored start rather than from the last position, so the resistance added by one
// drag event does not build up in the next.
void ScrollView::OnUiDrag(const PointerEvent& e) {
  RectLayout* c = content.Get();
  RectLayout* view = Layout();
  if (!c || !view) return;
  float s = view->Scale();
  Vec2 moved = (e.screen - startPointer_) / (s > 0 ? s : 1);
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  c->anchoredPosition = startOffset_ + moved;
  // Past an end, show only part of the pull.
  Vec2 fix = Correction() / (s > 0 ? s : 1);
  // The content now stands at the full pull, and `fix` would take it all the way back. Subtracting
  // the rubber band leaves that part visible: a fix of -100 in a view of 100 moves it by about
  // -65.
  Vec2 size = view->Size();
  c->anchoredPosition += Vec2{fix.x - RubberBand(fix.x, size.x), fix.y - RubberBand(fix.y, size.y)};
}

void ScrollView::OnUiScroll(Vec2 wheel) {
  RectLayout* c = content.Get();
  RectLayout* view = Layout();
  if (!c || !view) return;
  // Wheel up shows what lies above: the content moves down.
  if (vertical) c->anchoredPosition.y -= wheel.y * kWheelStep;
  if (horizontal) c->anchoredPosition.x += wheel.x * kWheelStep;
  float s = view->Scale();
  c->anchoredPosition += Correction() / (s > 0 ? s : 1);
}

// Waits while a drag is on, as it would otherwise pull against the finger. The share depends on
// the frame's time, so the speed is the same at any frame rate: 0.1 s covers about 63% of the way,
// 1/60 s about 15%. Without the snap a small remainder would be left each time.
void ScrollView::OnLateFrame() {
  RectLayout* c = content.Get();
  RectLayout* view = Layout();
  if (dragging_ || !c || !view) return;
  Vec2 fix = Correction();
  if (fix.x == 0 && fix.y == 0) return;
  float s = view->Scale();
  float dt = Time::UnscaledDelta();
  float share = 1 - std::exp(-dt / kSpringBackTime);
  constexpr float kSnap = 0.5f;  // screen pixels: close enough to land
  Vec2 step = fix.Length() <= kSnap ? fix : fix * share;
  c->anchoredPosition += step / (s > 0 ? s : 1);
}

}  // namespace explore
