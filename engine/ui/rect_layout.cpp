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

namespace {
Rect ScreenBox() { return {0, 0, Screen().size.x, Screen().size.y}; }

// The rectangle a canvas's children are placed in, or the screen: where an element without a rectangle puts its own.
Rect BoxOf(const Object& o, const Rect* rect) {
  if (rect) return *rect;
  if (auto* c = o.Get<Canvas>()) return c->RootRect();
  return ScreenBox();
}

// The context of an element's parent, worked out from the root.
PlacementContext ContextAbove(const Object* parent) {
  PlacementContext context;
  if (!parent) {
    context.parentRect = ScreenBox();
    return context;
  }
  auto* p = parent->Get<RectLayout>();
  Rect rect = p ? p->ScreenRect() : Rect{};
  context.parentRect = BoxOf(*parent, p ? &rect : nullptr);
  for (const Object* o = parent; o; o = o->Parent())
    if (auto* c = o->Get<Canvas>()) {
      context.canvas = c;
      break;
    }
  context.canvasScale = context.canvas ? context.canvas->Scale() : 1.0f;
  context.chainScale = ChainScale(parent);
  return context;
}
}  // namespace

PlacementContext ChildContext(const Object& o, const PlacementContext& own, const Rect* rect) {
  PlacementContext child;
  child.parentRect = BoxOf(o, rect);
  if (auto* c = o.Get<Canvas>()) {
    child.canvas = c;
    child.canvasScale = c->Scale();
    child.chainScale = {1, 1};
  } else {
    child.canvas = own.canvas;
    child.canvasScale = own.canvasScale;
    Vec3 l = o.LocalScale();
    child.chainScale = {own.chainScale.x * std::abs(l.x), own.chainScale.y * std::abs(l.y)};
  }
  return child;
}

Canvas* RectLayout::OwningCanvas() const {
  for (Object* o = &Owner(); o; o = o->Parent())
    if (auto* c = o->Get<Canvas>()) return c;
  return nullptr;
}

float RectLayout::Scale() const {
  Canvas* c = OwningCanvas();
  return (c ? c->Scale() : 1.0f) * ChainScale(&Owner()).x;
}

float RectLayout::ScaleIn(const PlacementContext& context) const {
  if (auto* own = Owner().Get<Canvas>()) return own->Scale();
  return context.canvasScale * context.chainScale.x * std::abs(Owner().LocalScale().x);
}

Rect RectLayout::ScreenRect() const {
  // A canvas's own rectangle is the canvas's.
  if (auto* canvas = Owner().Get<Canvas>(); canvas && canvas->IsLayerRoot() && !canvas->ParentCanvas())
    return canvas->RootRect();
  return ScreenRectIn(ContextAbove(Owner().Parent()));
}

Rect RectLayout::ScreenRectIn(const PlacementContext& context) const {
  if (auto* canvas = Owner().Get<Canvas>(); canvas && canvas->IsLayerRoot() && !canvas->ParentCanvas())
    return canvas->RootRect();
  const Rect& parentRect = context.parentRect;
  if (Owner().Get<SafeArea>()) return Intersect(parentRect, Screen().safeArea);
  Canvas* own = Owner().Get<Canvas>();
  float canvasScale = own ? own->Scale() : context.canvasScale;
  Vec2 inherited = context.chainScale * canvasScale;
  Rect r = Place(parentRect, GetPlacement(), inherited);
  // The object's own scale works about its pivot.
  Vec3 scale = Owner().LocalScale();
  if (scale.x == 1 && scale.y == 1) return r;
  float sx = std::abs(scale.x), sy = std::abs(scale.y);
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
