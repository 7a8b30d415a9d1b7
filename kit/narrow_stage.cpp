#include "kit/narrow_stage.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore::kit {

COMPONENT(NarrowStage, FIELDS(camera, narrowAt, narrowScale, narrowAspect, wideAspect), REQUIRED(camera));

void NarrowStage::OnCreate() {
  sceneAt_ = Owner().LocalPosition();
  sceneScale_ = Owner().LocalScale();
  Apply();
}

float NarrowStage::Wideness(float aspect, float narrowAspect, float wideAspect) {
  if (!(wideAspect > narrowAspect)) return 1;
  return std::clamp((aspect - narrowAspect) / (wideAspect - narrowAspect), 0.0f, 1.0f);
}

void NarrowStage::Apply() {
  if (!camera) return;
  Rect view = camera->ViewportPixels();
  if (!(view.height > 0)) return;
  float t = Wideness(view.width / view.height, narrowAspect, wideAspect);
  Vec3 at = narrowAt + (sceneAt_ - narrowAt) * t;
  // It grows across the stage plane; its depth keeps the scene's scale.
  float grow = narrowScale + (1 - narrowScale) * t;
  Vec3 scale{sceneScale_.x * grow, sceneScale_.y * grow, sceneScale_.z};
  if (Owner().LocalPosition() != at) Owner().SetLocalPosition(at);
  if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
}

}  // namespace explore::kit
