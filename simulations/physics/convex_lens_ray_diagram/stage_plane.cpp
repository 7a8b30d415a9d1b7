/*
 * Converts the camera's visible rectangle from corner and size into two opposite corners.
 */
#include "simulations/physics/convex_lens_ray_diagram/stage_plane.h"

namespace OpticGeometry {

View VisibleStage(const explore::Camera& camera, float planeZ) {
  explore::Rect r = camera.ShownStage(planeZ);
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

}  // namespace OpticGeometry
