/*
 * Works out a canvas's scale and rectangle, and what an element inherits from the objects above
 * it. Each answer comes from walking the parent chain at the time of the call, with nothing cached
 * here. A nested canvas takes its scale from the canvas above, while group state and mask clipping
 * start at the object itself and combine up to the root.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"

namespace explore {

COMPONENT(Canvas, FIELDS(mode, sortOrder, overrideSorting, modal, referenceResolution, match));
COMPONENT(CanvasGroup, FIELDS(alpha, interactable, blocksPointer));
COMPONENT(Mask);
COMPONENT(SafeArea);

float CanvasScale(Vec2 screen, Vec2 reference, ScaleMatch match) {
  if (screen.y > screen.x && reference.x > reference.y) reference = {reference.y, reference.x};
  // Tested before the divisions; an unusable reference means no scaling.
  if (reference.x <= 0 || reference.y <= 0) return 1;
  float byWidth = screen.x / reference.x, byHeight = screen.y / reference.y;
  switch (match) {
    case ScaleMatch::Width:
      return byWidth;
    case ScaleMatch::Height:
      return byHeight;
    case ScaleMatch::Fit:
      break;
  }
  return std::min(byWidth, byHeight);
}

// With a 960×720 reference, a 1280×720 screen gives min(1.33, 1) = 1.
float DesignScale(Vec2 screen) { return CanvasScale(screen, kNarrowestLandscape, ScaleMatch::Fit); }

Canvas* Canvas::ParentCanvas() const {
  for (Object* o = Owner().Parent(); o; o = o->Parent())
    if (auto* c = o->Get<Canvas>()) return c;
  return nullptr;
}

bool Canvas::IsLayerRoot() const { return overrideSorting || !ParentCanvas(); }

float Canvas::Scale() const {
  // The parent comes first, so a nested canvas's own mode, reference and match have no effect on
  // scale.
  if (Canvas* parent = ParentCanvas()) return parent->Scale();
  if (mode == CanvasMode::World) return 1;
  return CanvasScale(Screen().size, referenceResolution, match);
}

Rect Canvas::RootRect() const {
  if (ParentCanvas()) {
    if (auto* r = Owner().Get<RectLayout>()) return r->ScreenRect();
    return ParentCanvas()->RootRect();
  }
  if (mode == CanvasMode::World) {
    // A world canvas is its rectangle's size in world units, centred on the object by its pivot.
    Placement p = Owner().Get<RectLayout>() ? Owner().Get<RectLayout>()->GetPlacement() : Placement{};
    Vec3 at = Owner().Position();
    Vec3 s = Owner().LossyScale();
    // A mirrored object has a negative scale; the size must stay positive.
    float w = p.sizeDelta.x * std::fabs(s.x), h = p.sizeDelta.y * std::fabs(s.y);
    return {at.x - w * p.pivot.x, at.y - h * p.pivot.y, w, h};
  }
  return {0, 0, Screen().size.x, Screen().size.y};
}

GroupState GroupStateOf(const Object& o) {
  GroupState g;
  for (const Object* at = &o; at; at = at->Parent()) {
    auto* group = at->Get<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    // Alphas multiply: two nested groups at 0.5 give 0.25.
    g.alpha *= Clamp01(group->alpha);
    g.interactable = g.interactable && group->interactable;
    g.blocksPointer = g.blocksPointer && group->blocksPointer;
  }
  return g;
}

MaskClip ClipOf(const Object& o) {
  MaskClip clip;
  for (const Object* at = &o; at; at = at->Parent()) {
    auto* mask = at->Get<Mask>();
    auto* rect = at->Get<RectLayout>();
    if (!mask || !mask->Enabled() || !rect) continue;
    Rect r = rect->ScreenRect();
    // The first mask sets the rectangle outright, since the default one stands for no clip and
    // must not be intersected.
    clip.rect = clip.clipped ? Intersect(clip.rect, r) : r;
    clip.clipped = true;
  }
  return clip;
}

}  // namespace explore
