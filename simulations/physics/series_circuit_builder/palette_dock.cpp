/*
 * Late in each frame the strip is set against the shown board's left edge, and the palette limit
 * follows its right-hand edge.
 */
#include "simulations/physics/series_circuit_builder/palette_dock.h"

#include "engine/render/camera.h"
#include "simulations/physics/series_circuit_builder/input_handler.h"

namespace ElectricCurrent {

COMPONENT(PaletteDock, FIELDS(halfWidth, inset, limit));

void PaletteDock::Place() {
  auto* camera = explore::Camera::Main();
  if (!camera) return;
  float x = MiddleFor(camera->ShownStage().x);
  explore::Vec3 p = Owner().Position();
  if (p.x != x) Owner().SetPosition({x, p.y, p.z});
  if (limit) {
    explore::Vec3 l = limit->Position();
    // With x -8 and halfWidth 1.2 the marker goes to -6.8 / 0.075, about -90.67, which
    // kPaletteLimitScale turns back into -6.8.
    limit->SetPosition({(x + halfWidth) / kPaletteLimitScale, l.y, l.z});
  }
}

}  // namespace ElectricCurrent
