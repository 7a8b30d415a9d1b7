#pragma once
// The card beside the stage: the force of the stack, the face it stands on and the stress that follows.
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "simulations/physics/stress_on_elastic_block/stress_controller.h"

namespace STRESS_LAB {

class StressCard : public explore::Component {
 public:
  explore::Ref<StressController> controller;
  explore::Ref<explore::Label> force, area, stress;
  explore::Ref<explore::Object> wideFace, narrowFace;  // the face in use is highlighted
  void OnFrame() override;
};

}  // namespace STRESS_LAB
