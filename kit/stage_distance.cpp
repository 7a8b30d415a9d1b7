/*
 * Places a perspective camera on the negative z side of the stage plane, keeping its x and y.
 */
#include "kit/stage_distance.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore::kit {

COMPONENT(StageDistance, FIELDS(camera, fieldOfView), REQUIRED(camera));

float StageDistance::DistanceFor(float halfHeight, float fieldOfView) {
  // For example, 4.5 at 60 degrees gives 4.5 / tan 30°, about 7.79.
  return halfHeight / std::tan(fieldOfView / 2 * kDegToRad);
}

void StageDistance::Apply() {
  // The negated range also turns away NaN.
  if (!camera || camera->orthographic || !(fieldOfView > 0 && fieldOfView < 180)) return;
  Object& o = camera->Owner();
  Vec3 at = o.Position();
  float distance = DistanceFor(camera->EffectiveSize(), fieldOfView);
  if (at.z != -distance) o.SetPosition({at.x, at.y, -distance});
}

}  // namespace explore::kit
