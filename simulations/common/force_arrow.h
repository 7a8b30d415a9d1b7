#pragma once
// A force arrow: a bar stretched along x by its own local x scale (negative points left), with an arrow tip placed at
// the end it points to, a caption for each direction and an optional value label kept off the bar's centre. Labs
// that show forces as arrows derive their own names from it (class VectorArrowHandler : public ForceArrow {}).
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore {

class ForceArrow : public Component {
 public:
  Ref<Object> Arrow;  // the tip; its children are its labels
  Ref<Object> LeftText, RightText;
  Ref<Object> value;  // where the value label is pinned, when the lab has one

  void OnStart() override;
  void OnFrame() override;
  // A hidden bar takes its tip and captions with it; they come back with its next frame.
  void OnDisable() override;
  // Shows or hides the bar, its tip and the tip's labels.
  void OnShow(bool on);

 private:
  SpriteRenderer* sp_ = nullptr;
};

}  // namespace explore

#define FORCE_ARROW_FIELDS Arrow, LeftText, RightText, value
