#pragma once
// The part of the stage plane that the main camera's perspective view shows.
#include "engine/render/camera.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"

namespace OpticGeometry {

// The upright rectangle of the stage plane z = planeZ that the camera's viewport shows, as the ray drawings' view.
View VisibleStage(const explore::Camera& camera, float planeZ);

}  // namespace OpticGeometry
