#include "engine/render/camera.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace explore {

COMPONENT(Camera, FIELDS(orthographic, size, fieldOfView, nearClip, farClip, stage, background, depth));

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* c : World::Current().FindAll<Camera>()) {
    if (!c->ActiveAndEnabled()) continue;
    if (c->Owner().Tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

Vec2 Camera::ScreenSize() const { return Screen().size; }

float Camera::EffectiveSize() const {
  if (stage.x <= 0 || stage.y <= 0) return size;
  Vec2 screen = ScreenSize();
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  // Enough height for the stage's height, and for its width at this screen's shape.
  return std::max(stage.y / 2, stage.x / 2 / aspect);
}

Mat4 Camera::View() const {
  // World to camera: the inverse of the camera's pose, without its scale.
  Object& o = Owner();
  return Mat4::Trs(o.Position(), o.Rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::Projection() const {
  Vec2 screen = ScreenSize();
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  if (orthographic) {
    float h = EffectiveSize();
    return Mat4::Ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
  }
  return Mat4::Perspective(fieldOfView, aspect, nearClip, farClip);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  Vec2 size = ScreenSize();
  float nx = size.x > 0 ? screen.x / size.x * 2 - 1 : 0;
  float ny = size.y > 0 ? screen.y / size.y * 2 - 1 : 0;
  if (orthographic) {
    Mat4 inv = ViewProjection().Inverse();
    Vec3 p = inv.TransformPoint({nx, ny, 0});
    // Move along the view direction to the requested distance from the camera.
    Vec3 forward = Owner().Forward();
    Vec3 eye = Owner().Position();
    float along = Dot(p - eye, forward);
    return p + forward * (screen.z - along);
  }
  Ray r = ScreenRay({screen.x, screen.y});
  float cosine = Dot(r.direction, Owner().Forward());
  return r.origin + r.direction * (cosine != 0 ? screen.z / cosine : screen.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  Vec3 ndc = ViewProjection().TransformPoint(world);
  Vec2 size = ScreenSize();
  float distance = Dot(world - Owner().Position(), Owner().Forward());
  return {(ndc.x + 1) / 2 * size.x, (ndc.y + 1) / 2 * size.y, distance};
}

Camera::Ray Camera::ScreenRay(Vec2 screen) const {
  Vec2 size = ScreenSize();
  float nx = size.x > 0 ? screen.x / size.x * 2 - 1 : 0;
  float ny = size.y > 0 ? screen.y / size.y * 2 - 1 : 0;
  Mat4 inv = ViewProjection().Inverse();
  Vec3 nearPoint = inv.TransformPoint({nx, ny, -1});
  Vec3 farPoint = inv.TransformPoint({nx, ny, 1});
  return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace explore
