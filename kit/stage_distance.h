#pragma once
// Keeps a perspective camera at the distance from the stage plane (z = 0) at which a view `fieldOfView` degrees
// high shows the camera's stage as a flat lab's camera would: the whole stage at every screen shape, or its focus
// on a narrow one (see Camera::stage and stageFocus). The camera's own field of view may then change, as a zoom
// does: the view narrows or widens about the stage's middle, from the same place.
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace explore::kit {

class StageDistance : public Component {
 public:
  Ref<Camera> camera;
  float fieldOfView = 60;  // degrees: the view that fits the stage

  void OnCreate() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();
  // The distance at which a view of that height (degrees) shows this half-height of the stage plane.
  static float DistanceFor(float halfHeight, float fieldOfView);
};

}  // namespace explore::kit
