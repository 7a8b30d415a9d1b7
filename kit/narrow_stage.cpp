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

float NarrowStage::Wideness(float size, float narrowSize, float wideSize) {
  if (!(narrowSize > wideSize)) return 1;
  return std::clamp((narrowSize - size) / (narrowSize - wideSize), 0.0f, 1.0f);
}

void NarrowStage::Apply() {
  if (!camera) return;
  // By the height the view shows rather than by its shape: the view gains height only once the focus no longer
  // fits across, and a placement that follows that height keeps within it.
  float t = Wideness(camera->EffectiveSize(), camera->SizeAt(narrowAspect), camera->SizeAt(wideAspect));
  Vec3 at = narrowAt + (sceneAt_ - narrowAt) * t;
  // It grows across the stage plane; its depth keeps the scene's scale.
  float grow = narrowScale + (1 - narrowScale) * t;
  Vec3 scale{sceneScale_.x * grow, sceneScale_.y * grow, sceneScale_.z};
  if (Owner().LocalPosition() != at) Owner().SetLocalPosition(at);
  if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
}

}  // namespace explore::kit
