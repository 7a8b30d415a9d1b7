#include "simulations/physics/convex_lens_ray_diagram/drag_and_drop.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/physics/convex_lens_ray_diagram/lens_simulation.h"
#include "simulations/physics/convex_lens_ray_diagram/stage_plane.h"
#include "simulations/physics/convex_lens_ray_diagram/ui_handler.h"

namespace OpticGeometry {

COMPONENT(DragAndDrop, FIELDS(screenPoint, offset));

using explore::Vec3;

namespace {
constexpr float kKeptInView = 0.6f;  // world units from the stage's edge to the arrow's foot: its half width and more
}  // namespace

void DragAndDrop::OnPointerPress(const explore::PointerEvent& e) {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  screenPoint = camera->WorldToScreen(Owner().Position());
  offset = Owner().Position() - camera->ScreenToWorld({e.screen.x, e.screen.y, screenPoint.z});
}

void DragAndDrop::OnPointerDrag(const explore::PointerEvent& e) {
  LensSimulation* lens = LensSimulation::Instance();
  explore::Camera* camera = explore::Camera::Main();
  if (!lens || !camera || lens->islocked) return;
  Vec3 p = camera->ScreenToWorld({e.screen.x, e.screen.y, screenPoint.z});
  float x = std::clamp(p.x + offset.x, -lens->maximumObjectXDistance, -lens->minimumObjectXDistance);
  // Dragged to the stage's edge, the whole arrow stays in view, however narrow the screen.
  x = std::max(x, std::min(VisibleStage(*camera, 0).left + kKeptInView, -lens->minimumObjectXDistance));
  UIHandler* ui = UIHandler::Instance();
  float y = ui && ui->isLocked ? Owner().Position().y : p.y + offset.y;
  y = std::clamp(y, -lens->objectYBoundary, lens->objectYBoundary);
  Owner().SetPosition({x, y, p.z + offset.z});
}

}  // namespace OpticGeometry
