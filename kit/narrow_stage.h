#pragma once
// Gives a stage object another place and size on a narrow screen. A lab's camera fits its stage focus across a 4:3
// screen, which then shows the stage taller than the apparatus; an object with a narrow placement moves into that
// height and grows there (a strip of cells above the rest, say), and stands where the scene put it on a 16:9 screen.
// Between the two shapes it goes part of the way, by the shape of the camera's view.
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace explore::kit {

class NarrowStage : public Component {
 public:
  Ref<Camera> camera;
  Vec3 narrowAt;              // local position on the narrowest view
  float narrowScale = 1;      // times the scene's own scale there
  float narrowAspect = 1.0f;  // the view's width over its height at which the narrow placement holds whole
  float wideAspect = 1.5f;    // and at which the scene's own placement does

  void OnCreate() override;
  void OnLateFrame() override { Apply(); }
  void Apply();
  // How far towards the scene's own placement a view of this shape stands: 0 on the narrow one, 1 on the wide one.
  static float Wideness(float aspect, float narrowAspect, float wideAspect);

 private:
  Vec3 sceneAt_, sceneScale_;
};

}  // namespace explore::kit
