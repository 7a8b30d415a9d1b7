#include "engine/render/camera.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace explore {

COMPONENT(Camera, FIELDS(orthographic, size, fieldOfView, nearClip, farClip, stage, stageFocus, background, depth));

namespace {
Camera* FindMain(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.FindAll<Camera>()) {
    if (!c->ActiveAndEnabled()) continue;
    if (c->Owner().Tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}
}  // namespace

Camera* Camera::Main() {
  // Asked many times a frame (every pinned label, every drag); the answer changes only with the scene's structure.
  static const World* world = nullptr;
  static uint64_t version = 0;
  static Ref<Camera> found;
  static bool none = false;
  const World& current = World::Current();
  if (world == &current && version == StructureVersion() && (none || found)) return found.Get();
  Camera* main = FindMain(current);
  world = &current;
  version = StructureVersion();
  found = main ? Ref<Camera>(main) : Ref<Camera>();
  none = main == nullptr;
  return main;
}

Rect Camera::ViewportPixels() const {
  if (viewport.width > 0 && viewport.height > 0) return viewport;
  return {0, 0, Screen().size.x, Screen().size.y};
}

Mat4 Camera::ScreenViewProjection() const {
  Rect r = ViewportPixels();
  Vec2 screen = Screen().size;
  if (screen.x <= 0 || screen.y <= 0) return ViewProjection();
  // Clip space of the viewport, placed inside the screen's clip space.
  float sx = r.width / screen.x, sy = r.height / screen.y;
  float tx = (r.x + r.width / 2) / screen.x * 2 - 1, ty = (r.y + r.height / 2) / screen.y * 2 - 1;
  Mat4 place = Mat4::Trs({tx, ty, 0}, Quat::Identity(), {sx, sy, 1});
  return place * ViewProjection();
}

float Camera::EffectiveSize() const {
  Rect screen = ViewportPixels();
  return SizeAt(screen.height > 0 ? screen.width / screen.height : 1);
}

float Camera::SizeAt(float aspect) const {
  if (stage.x <= 0 || stage.y <= 0) return size;
  if (!(aspect > 0)) aspect = 1;
  // Enough height for the stage's height, and for its width at this screen's shape.
  float whole = std::max(stage.y / 2, stage.x / 2 / aspect);
  if (stageFocus.x <= 0 || stageFocus.y <= 0) return whole;
  // On a narrow screen, the stage's full height as long as the focus still fits across; never more than the whole.
  float focused = std::max(stageFocus.y / 2, stageFocus.x / 2 / aspect);
  return std::min(whole, std::max(focused, stage.y / 2));
}

Mat4 Camera::View() const {
  // World to camera: the inverse of the camera's pose, without its scale.
  Object& o = Owner();
  return Mat4::Trs(o.Position(), o.Rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::Projection() const {
  Rect screen = ViewportPixels();
  float aspect = screen.height > 0 ? screen.width / screen.height : 1;
  if (orthographic) {
    float h = EffectiveSize();
    return Mat4::Ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
  }
  return Mat4::Perspective(fieldOfView, aspect, nearClip, farClip);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  Rect r = ViewportPixels();
  float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
  float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
  if (orthographic) {
    Mat4 inv = ViewProjection().Inverse();
    Vec3 p = inv.TransformPoint({nx, ny, 0});
    // Move along the view direction to the requested distance from the camera.
    Vec3 forward = Owner().Forward();
    Vec3 eye = Owner().Position();
    float along = Dot(p - eye, forward);
    return p + forward * (screen.z - along);
  }
  // Every ray of a perspective view leaves the eye, and the distance is measured from it along the view, as
  // WorldToScreen gives it: from the ray's near-plane point it would land a near plane's depth too far.
  Ray ray = ScreenRay({screen.x, screen.y});
  float cosine = Dot(ray.direction, Owner().Forward());
  return Owner().Position() + ray.direction * (cosine != 0 ? screen.z / cosine : screen.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  Vec3 ndc = ViewProjection().TransformPoint(world);
  Rect r = ViewportPixels();
  float distance = Dot(world - Owner().Position(), Owner().Forward());
  return {r.x + (ndc.x + 1) / 2 * r.width, r.y + (ndc.y + 1) / 2 * r.height, distance};
}

Vec3 Camera::ScreenToStage(Vec2 screen, float planeZ) const {
  Vec3 p = ScreenToWorld({screen.x, screen.y, planeZ - Owner().Position().z});
  p.z = planeZ;
  return p;
}

Rect Camera::ShownStage(float planeZ) const {
  Rect r = ViewportPixels();
  Vec3 low = ScreenToStage({r.x, r.y}, planeZ);
  Vec3 high = ScreenToStage({r.x + r.width, r.y + r.height}, planeZ);
  float left = std::min(low.x, high.x), bottom = std::min(low.y, high.y);
  return {left, bottom, std::max(low.x, high.x) - left, std::max(low.y, high.y) - bottom};
}

Camera::Ray Camera::ScreenRay(Vec2 screen) const {
  Rect r = ViewportPixels();
  float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
  float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
  Mat4 inv = ViewProjection().Inverse();
  Vec3 nearPoint = inv.TransformPoint({nx, ny, -1});
  Vec3 farPoint = inv.TransformPoint({nx, ny, 1});
  return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace explore
