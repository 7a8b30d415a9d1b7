#include "simulations/physics/convex_lens_ray_diagram/stage_plane.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace OpticGeometry {

using explore::Vec3;

namespace {
Vec3 OnPlane(const explore::Camera& camera, explore::Vec2 screen, float planeZ) {
  explore::Camera::Ray ray = camera.ScreenRay(screen);
  if (ray.direction.z == 0) return ray.origin;
  return ray.origin + ray.direction * ((planeZ - ray.origin.z) / ray.direction.z);
}
}  // namespace

View VisibleStage(const explore::Camera& camera, float planeZ) {
  explore::Rect r = camera.ViewportPixels();
  Vec3 low = OnPlane(camera, {r.x, r.y}, planeZ), high = OnPlane(camera, {r.x + r.width, r.y + r.height}, planeZ);
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
}

}  // namespace OpticGeometry
