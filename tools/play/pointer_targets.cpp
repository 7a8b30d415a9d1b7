/*
 * Turns the text of a pointer command into a place on the screen, and a point in the world back
 * into such text. A target is read either as a pixel pair or as an object, whose box and centre
 * are then measured. Texts count y down from the top edge and screen positions count it up from
 * the bottom, so each conversion between them needs the screen's height.
 */
#include "tools/play/pointer_targets.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"

namespace explore {

// Gives nullopt without a comma or when either half is no number. On a 720 px high screen "100,20"
// becomes (100, 700).
std::optional<Vec2> ParsePixels(const std::string& text, float screenHeight) {
  size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  auto x = ParseNumber(text.substr(0, comma)), y = ParseNumber(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vec2{static_cast<float>(*x), screenHeight - static_cast<float>(*y)};
}

// A hidden object found by name or path does not end the search: the label texts are tried next.
// The text must match exactly, and the first match in visiting order wins.
Object* FindTarget(const World& world, const std::string& target) {
  if (Object* o = world.Find(target); o && o->Active()) return o;
  Object* byText = nullptr;
  world.Visit([&](Object& o) {
    if (byText || !o.Active()) return;
    auto* label = o.Get<Label>();
    if (label && label->ActiveAndEnabled() && label->Text() == target) byText = &o;
  });
  if (!byText) return nullptr;
  // A word on a button means the button.
  for (Object* up = byText; up; up = up->Parent())
    if (up->Get<Control>()) return up;
  return byText;
}

// Nullopt means only that the box needed a main camera and there was none.
std::optional<Rect> ScreenBox(const Object& o) {
  // Where a canvas element is drawn, turned or mirrored as it may be.
  if (auto* r = o.Get<RectLayout>(); r && r->OwningCanvas())
    return r->OwningCanvas()->mode == CanvasMode::World ? r->ScreenRect() : DrawnRect(o);
  Camera* cam = Camera::Main();
  if (!cam) return std::nullopt;
  if (auto* s = o.Get<SpriteRenderer>()) {
    Rect w = s->WorldBounds();
    Vec3 a = cam->WorldToScreen({w.x, w.y, o.Position().z});
    Vec3 b = cam->WorldToScreen({w.x + w.width, w.y + w.height, o.Position().z});
    // A turned camera can swap the two corners on the screen, so the smaller coordinate and the
    // absolute size keep the box upright.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  Vec3 p = cam->WorldToScreen(o.Position());
  // With neither canvas nor sprite the box has no size, but its centre still gives a place to
  // point at.
  return Rect{p.x, p.y, 0, 0};
}

std::optional<Vec2> ScreenCentre(const Object& o) {
  auto box = ScreenBox(o);
  if (!box) return std::nullopt;
  return box->Center();
}

// A point at screen height 700 on a 720 px screen, with offset.y 5, gives y = 720 - 700 + 5 = 25.
// Without a main camera the world's x and y are taken as screen pixels.
std::string PixelsOf(Vec3 world, float screenHeight, Vec2 offset) {
  Camera* cam = Camera::Main();
  Vec3 s = cam ? cam->WorldToScreen(world) : world;
  return std::to_string(s.x + offset.x) + "," + std::to_string(screenHeight - s.y + offset.y);
}

}  // namespace explore
