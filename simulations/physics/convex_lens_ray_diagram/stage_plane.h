#pragma once
// Points of the stage under the pointer, through the main camera's perspective.
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"

namespace OpticGeometry {

// The point under a screen point at a depth from the camera's eye, along its view (as WorldToScreen gives the
// depth). The camera's own ScreenToWorld measures a perspective depth from the near plane, so that a point turned
// to the screen and back comes out a near-plane's depth behind the stage and off to the side.
explore::Vec3 PointAtDepth(const explore::Camera& camera, explore::Vec2 screen, float depth);
// The upright rectangle of the stage plane z = planeZ that the camera's viewport shows.
View VisibleStage(const explore::Camera& camera, float planeZ);

}  // namespace OpticGeometry
