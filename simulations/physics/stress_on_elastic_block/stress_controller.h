#pragma once
// The lab's one controller: the box-count slider shows one to five boxes, the orientation button lays them flat or
// stands them upright, and every frame the stack and the two blocks' deformation shapes ease towards the load.
#include "engine/render/blend_shape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace STRESS_LAB {

using explore::Vec3;

enum class Orientation { Horizontal = 0, Vertical = 1 };

class StressController : public explore::Component {
 public:
  explore::Ref<explore::Object> Box1, Box2, Box3, Box4, Box5;
  float TotalWeight = 0;
  explore::Ref<explore::Object> Min, Max;
  explore::Ref<explore::Object> WeightContainer;
  float step = 0;
  float diff = 0;
  Vec3 target;
  explore::Ref<explore::BlendShape> VerticalContainer, HorizontalContainer;
  Orientation oritentation = Orientation::Horizontal;

  void OnStart() override;
  void OnFrame() override;
  void OnNumberOfBoxesChange(float value);
  void ChangeOrientation();
  float GetTotalWeight() const;
  void UpdateTarget();

  // For the card: how many boxes are shown and whether they stand on their narrow face.
  int ShownBoxes() const;
  bool Upright() const;

 private:
  explore::Object* BoxAt(int k) const;
};

}  // namespace STRESS_LAB

ENUM_NAMES(STRESS_LAB::Orientation, "Horizontal", "Vertical");
