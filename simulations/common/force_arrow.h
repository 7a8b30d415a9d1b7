#pragma once
// A force arrow: a bar stretched along x by its own local x scale (negative points left), with an arrow tip at the
// end it points to, a caption for each direction and an optional value label kept off the bar's centre. The whole
// arrow, from its tail to the tip's point, is as long as the stretched bar, so arrows are in proportion to their
// forces: the tip covers the bar's last part, and on an arrow shorter than a tip the tip shrinks to fit. Labs that
// show forces as arrows derive their own names from it (class VectorArrowHandler : public ForceArrow {}).
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore {

// The tip's share of an arrow `length` world units long, when a full tip is `tipLength` long: the tip's length,
// and so what is left of the bar behind it.
struct ArrowParts {
  float tip, bar;
};
ArrowParts SplitArrow(float length, float tipLength);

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
  float barWidth_ = 0;  // the bar picture's width at x scale 1
};

}  // namespace explore
