/*
 * Each Apply projects the target through the main camera and turns the screen point into an
 * anchored position inside the parent's rectangle.
 */
#include "kit/follow_world.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace explore::kit {

COMPONENT(FollowWorld, FIELDS(target, frontWhenMoving));

namespace {
// The rectangle an element is placed in: its parent's, in screen pixels.
std::optional<Rect> ParentRect(const Object& o) {
  Object* parent = o.Parent();
  if (!parent) return std::nullopt;
  if (auto* r = parent->Get<RectLayout>()) return r->ScreenRect();
  if (auto* c = parent->Get<Canvas>()) return c->RootRect();
  return std::nullopt;
}
}  // namespace

void FollowWorld::Apply() {
  auto* rect = Owner().Get<RectLayout>();
  Camera* camera = Camera::Main();
  auto parent = ParentRect(Owner());
  if (!target || !rect || !camera || !parent) return;
  Vec3 at = target->Position();
  Vec3 screen = camera->WorldToScreen(at);
  float scale = rect->Scale();
  if (scale <= 0) return;
  rect->anchorMin = rect->anchorMax = {0, 0};
  // Pixels from the parent's origin become layout units: screen x 300, parent x 100 and scale 2
  // give 100.
  rect->anchoredPosition = {(screen.x - parent->x) / scale, (screen.y - parent->y) / scale};
  // The first placement is not a move, as last_ holds nothing yet. Parent() is non-null here
  // because ParentRect found a rectangle.
  if (frontWhenMoving && placed_ && !(at == last_)) Owner().SetSiblingIndex(Owner().Parent()->ChildCount() - 1);
  last_ = at;
  placed_ = true;
}

}  // namespace explore::kit
