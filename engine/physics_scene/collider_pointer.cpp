/*
 * Turns the frame's pointer input into enter, exit, press, drag, release and tap calls on scene
 * objects. ColliderAt() finds the nearest target by comparing 2D colliders, touch areas and 3D
 * colliders by distance along one camera ray. Pointer() then compares that target with the objects
 * remembered from earlier frames. Those are held as refs, looked up again before use, because
 * handlers may destroy or hide objects at any point.
 */
#include "engine/physics_scene/collider_pointer.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/touch_area.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"

namespace explore {

namespace {

constexpr float kFlatRay = 1e-6f;  // a ray this flat never meets a 2D collider's plane

using Handler = void (Component::*)(const PointerEvent&);

void DeliverTo(Object* target, Handler handler, const char* what, const PointerEvent& e) {
  if (!target) return;
  // The refs are collected before the first call, because a handler may add or remove components
  // and upset a loop over the live list. Each is resolved just before its own call, so a component
  // destroyed by an earlier handler is skipped.
  std::vector<Ref<Component>> components;
  for (auto& c : target->Components()) components.emplace_back(c.get());
  for (auto& r : components)
    if (Component* c = r.Get()) World::Guard(c, what, [&] { (c->*handler)(e); });
}

Vec3 OnFlatPlane(const Camera::Ray& ray) {
  if (std::fabs(ray.direction.z) < kFlatRay) return ray.origin;
  // Solves for z = 0: from z -10 with a direction z of 0.5 the factor is 10 / 0.5 = 20, which
  // lands on the plane. The test above keeps the divisor away from zero.
  return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

}  // namespace

ColliderPointer::Hit ColliderPointer::ColliderAt(Vec2 screen) {
  Camera* camera = Camera::Main();
  if (!camera) return {};
  Camera::Ray ray = camera->ScreenRay(screen);
  Hit best;
  float nearest = std::numeric_limits<float>::infinity();
  if (std::fabs(ray.direction.z) >= kFlatRay) {
    Vec3 onPlane = OnFlatPlane(ray);
    for (Collider2D* c : Physics2D::OverlapPoint(onPlane.XY())) {
      // How far along the ray the collider's depth lies. From z -10 looking along +z, a collider
      // at z 8 gives 18, while one at z -12 gives -2, is behind the start and is skipped.
      float along = (c->Owner().Position().z - ray.origin.z) / ray.direction.z;
      if (along < 0 || along >= nearest) continue;
      nearest = along;
      best = {c, {onPlane.x, onPlane.y, c->Owner().Position().z}};
    }
  }
  // A touch area takes the press from anything deeper; at a collider's own depth the collider under the point comes
  // first, and between touch areas at one depth the nearest centre.
  if (std::fabs(ray.direction.z) >= kFlatRay) {
    float designScale = DesignScale(Screen().size), bestOff = std::numeric_limits<float>::infinity();
    TouchArea* area = nullptr;
    for (TouchArea* t : World::Current().FindAll<TouchArea>()) {
      if (!t->ActiveAndEnabled()) continue;
      Vec3 at = camera->WorldToScreen(t->Owner().Position());
      float off = (at.XY() - screen).Length();
      float along = (t->Owner().Position().z - ray.origin.z) / ray.direction.z;
      // The diameter is scaled to screen pixels and halved: 48 at a scale of 1 reaches 24 pixels
      // from the centre.
      if (off > t->diameter / 2 * designScale || along < 0) continue;
      // A smaller distance wins outright. At equal distance a later area must have its centre
      // closer to the pointer than the area already chosen; if no area is chosen yet, the collider
      // found at that depth keeps its place.
      bool beats = along != nearest ? along < nearest : area ? off < bestOff : best.collider == nullptr;
      if (!beats) continue;
      nearest = along, bestOff = off, area = t;
      Vec3 onPlane = ray.origin + ray.direction * along;
      best = {area, {onPlane.x, onPlane.y, t->Owner().Position().z}};
    }
  }
  RaycastHit hit;
  // The comparison is strict, so a 2D collider or touch area at the same distance stays chosen.
  // When nothing was found, nearest is still infinity and a 3D hit within farClip is taken.
  if (Physics3D::Raycast(ray, camera->farClip, 0xffffffffu, hit) && hit.distance < nearest)
    best = {hit.collider, hit.point};
  return best;
}

void ColliderPointer::Pointer() {
  UiInput* ui = UiInput::Current();
  if (!ui) return;
  const InputState& input = ui->FrameInput();
  Vec2 p = input.position;
  bool blocked = false;
  ui->HitTest(p, nullptr, &blocked);
  bool modal = ui->ModalOpen() || blocked;

  // A modal canvas leaves the hit empty, so the object entered before gets its exit. An object
  // already pressed still gets its drags and release, since those go by pressed_.
  Hit hit = modal ? Hit{} : ColliderAt(p);
  // Held as a reference: a handler may destroy what is under the pointer.
  Ref<Object> under(hit.collider ? &hit.collider->Owner() : nullptr);
  Camera* camera = Camera::Main();
  PointerEvent e;
  e.pointerId = input.touchId;
  e.screen = p;
  e.delta = p - lastAt_;
  e.world = hit.collider ? hit.point : camera ? OnFlatPlane(camera->ScreenRay(p)) : Vec3(p);
  e.pressScreen = pressAt_;

  if (!(under == over_)) {
    // over_ is changed before either handler runs, so it already names the new object whatever
    // they do.
    Ref<Object> old = std::exchange(over_, under);
    if (Object* o = old.Get(); o && o->Active()) DeliverTo(o, &Component::OnPointerExit, "OnPointerExit", e);
    DeliverTo(under.Get(), &Component::OnPointerEnter, "OnPointerEnter", e);
  }

  bool pressedNow = false;
  if (input.down) {
    pressed_ = under;
    pressAt_ = lastAt_ = p;
    e.pressScreen = p;
    e.delta = {};
    dragging_ = false;
    pressedNow = true;
    DeliverTo(under.Get(), &Component::OnPointerPress, "OnPointerPress", e);
  }

  // The frame of the press sends no drag, and neither does the frame of the release.
  if (input.held && !input.up && !pressedNow && pressed_) {
    // Once set, this stays true until the release, even if the pointer comes back to where it was
    // pressed. Drag calls before that arrive with dragging false.
    if ((p - pressAt_).Length() > ui->dragThreshold) dragging_ = true;
    e.dragging = dragging_;
    // A hidden object gets no more drags; its release still comes.
    if (Object* o = pressed_.Get(); o && o->Active()) DeliverTo(o, &Component::OnPointerDrag, "OnPointerDrag", e);
  }

  if (input.up && pressed_) {
    Ref<Object> pressed = std::exchange(pressed_, {});
    e.dragging = dragging_;
    dragging_ = false;
    DeliverTo(pressed.Get(), &Component::OnPointerRelease, "OnPointerRelease", e);
    // The ref is resolved again because the release handler may have destroyed or hidden the
    // object, which then gets no tap.
    if (Object* o = pressed.Get(); o && o == under.Get() && o->Active())
      DeliverTo(o, &Component::OnPointerTap, "OnPointerTap", e);
  }
  lastAt_ = p;
}

// Forgets the objects without sending them an exit or a release.
void ColliderPointer::SceneUnloaded() {
  pressed_.Reset();
  over_.Reset();
  dragging_ = false;
}

}  // namespace explore
