#pragma once
// Gives a stage object another place and size on a narrow screen. A lab's camera fits its stage focus across a 4:3
// screen, which then shows the stage taller than the apparatus; an object with a narrow placement moves into that
// height and grows there (a strip of cells above the rest, say), and stands where the scene put it while the view
// shows no more than the stage's height. Between the two it goes as far as the view has grown towards the narrow
// one's height, so that what stands in view at both ends stands in view on every shape between.
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace explore::kit {

class NarrowStage : public Component {
 public:
  Ref<Camera> camera;
  Vec3 narrowAt;              // local position on the narrow view
  float narrowScale = 1;      // times the scene's own scale there
  float narrowAspect = 1.0f;  // the viewport's width over its height at which the narrow placement holds whole
  float wideAspect = 1.5f;    // and at which the scene's own placement does

  void OnCreate() override;
  void OnLateFrame() override { Apply(); }
  void Apply();
  // How far towards the scene's own placement a view of this half height stands, given the half heights it shows
  // on the narrow and on the wide shape: 0 on the narrow one (or taller), 1 on the wide one (or lower).
  static float Wideness(float size, float narrowSize, float wideSize);

 private:
  Vec3 sceneAt_, sceneScale_;
};

}  // namespace explore::kit
