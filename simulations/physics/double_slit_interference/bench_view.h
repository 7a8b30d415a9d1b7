#pragma once
// The bench camera's pose for the stage card's shape. Seen from low and to one side the bench is a wide diagonal
// that fills a 16:9 card; in a card about as tall as it is wide (a 4:3 screen) it would float in a band, so there the
// camera looks from higher and further round, where the bench stands as tall as it is wide and fills the card.
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace DoubleSlit {

struct BenchPose {
  explore::Vec3 position, rotation;  // the camera's, rotation in degrees
  explore::Vec2 stage;               // the world units it keeps in view
};

// The pose for a card of this width over height: the narrow one below `narrowBelow`, the wide one from it on.
const BenchPose& PoseFor(float aspect, float narrowBelow, const BenchPose& wide, const BenchPose& narrow);

class BenchView : public explore::Component {
 public:
  explore::Ref<explore::Camera> camera;
  float narrowBelow = 1.19f;  // where both poses show the bench alike large
  explore::Vec3 widePosition, wideRotation, narrowPosition, narrowRotation;
  explore::Vec2 wideStage, narrowStage;

  void OnCreate() override { Apply(); }
  void OnFrame() override { Apply(); }
  void Apply();
};

}  // namespace DoubleSlit
