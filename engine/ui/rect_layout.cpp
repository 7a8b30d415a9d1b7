#include "engine/ui/rect_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace explore {

COMPONENT(RectLayout, FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta));

namespace {
Rect Place(Rect parent, const Placement& p, Vec2 scale) {
  float ax0 = parent.x + p.anchorMin.x * parent.width, ax1 = parent.x + p.anchorMax.x * parent.width;
  float ay0 = parent.y + p.anchorMin.y * parent.height, ay1 = parent.y + p.anchorMax.y * parent.height;
  float w = (ax1 - ax0) + p.sizeDelta.x * scale.x;
  float h = (ay1 - ay0) + p.sizeDelta.y * scale.y;
  float px = ax0 + (ax1 - ax0) * p.pivot.x + p.anchoredPosition.x * scale.x;
  float py = ay0 + (ay1 - ay0) * p.pivot.y + p.anchoredPosition.y * scale.y;
  return {px - w * p.pivot.x, py - h * p.pivot.y, w, h};
}

// The local scales of an element's object and its parents, up to its canvas: a card growing in grows all on it.
// Mirroring is not a thing rectangles do, so only the size of a scale counts.
Vec2 ChainScale(const Object* o) {
  Vec2 s{1, 1};
  for (; o && !o->Get<Canvas>(); o = o->Parent()) {
    Vec3 l = o->LocalScale();
    s = {s.x * std::abs(l.x), s.y * std::abs(l.y)};
  }
  return s;
}
}  // namespace

Rect PlaceRect(Rect parent, const Placement& p, float scale) { return Place(parent, p, {scale, scale}); }

Canvas* RectLayout::OwningCanvas() const {
  for (Object* o = &Owner(); o; o = o->Parent())
    if (auto* c = o->Get<Canvas>()) return c;
  return nullptr;
}

float RectLayout::Scale() const {
  Canvas* c = OwningCanvas();
  return (c ? c->Scale() : 1.0f) * ChainScale(&Owner()).x;
}

Rect RectLayout::ScreenRect() const {
  // A canvas's own rectangle is the canvas's.
  if (auto* canvas = Owner().Get<Canvas>(); canvas && canvas->IsLayerRoot() && !canvas->ParentCanvas())
    return canvas->RootRect();
  Object* parent = Owner().Parent();
  Rect parentRect;
  if (parent) {
    if (auto* p = parent->Get<RectLayout>())
      parentRect = p->ScreenRect();
    else if (auto* c = parent->Get<Canvas>())
      parentRect = c->RootRect();
    else
      parentRect = {0, 0, Screen().size.x, Screen().size.y};
  } else {
    parentRect = {0, 0, Screen().size.x, Screen().size.y};
  }
  if (Owner().Get<SafeArea>()) return Intersect(parentRect, Screen().safeArea);
  Canvas* canvas = OwningCanvas();
  float canvasScale = canvas ? canvas->Scale() : 1.0f;
  Vec2 inherited = ChainScale(parent) * canvasScale;
  Rect r = Place(parentRect, GetPlacement(), inherited);
  // The object's own scale works about its pivot.
  Vec3 own = Owner().LocalScale();
  if (own.x == 1 && own.y == 1) return r;
  float sx = std::abs(own.x), sy = std::abs(own.y);
  float px = r.x + r.width * pivot.x, py = r.y + r.height * pivot.y;
  return {px - r.width * sx * pivot.x, py - r.height * sy * pivot.y, r.width * sx, r.height * sy};
}

Vec2 RectLayout::AnchoredAt(Vec2 screen) const {
  // Where the pivot is now and where the same anchored position puts it per design pixel: the move is linear.
  Rect now = ScreenRect();
  Vec2 pivotAt{now.x + now.width * pivot.x, now.y + now.height * pivot.y};
  Vec3 own = Owner().LocalScale();
  float perPixel = Scale() / std::max(1e-6f, std::abs(own.x));  // the parents' scale, without the element's own
  if (perPixel <= 0) return anchoredPosition;
  return anchoredPosition + (screen - pivotAt) / perPixel;
}

Vec2 RectLayout::Size() const {
  Rect r = ScreenRect();
  float s = Scale();
  return s > 0 ? Vec2{r.width / s, r.height / s} : Vec2{};
}

void RectLayout::SetSize(Vec2 size) {
  Vec2 now = Size();
  sizeDelta += size - now;
}

void RectLayout::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectLayout::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {};
  sizeDelta = {-2 * inset, -2 * inset};
}

}  // namespace explore
