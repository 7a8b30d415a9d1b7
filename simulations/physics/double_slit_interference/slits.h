#pragma once
// The two distances the pupil sets on the bench: the slits move apart or together with their guide lines, and the
// screen moves away from the slits or towards them, each by as many steps as the slider moved.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"

namespace DoubleSlit {

class SlitDistanceSlider : public explore::Component {
 public:
  explore::Ref<explore::Object> leftSlit, rightSlit;  // moved along their own x
  float splitOffset = 0.5f;                           // each slit's move per step
  float slitOldDistance = 0;
  // The guide lines, children of an object at the world's origin, unturned and unscaled, so that a line's world
  // place is its local one; they move along the world's z.
  explore::Ref<explore::Object> leftLine, rightLine;
  float lineoffset = 0.22f;  // how much farther than its slit a line moves per step
  explore::Ref<explore::Slider> distanceBetweenSlitsSlider;

  void OnStart() override;
  void OnSlitDistance(float steps);
};

class SlitScreenDistance : public explore::Component {
 public:
  float oldDistance = 0;
  explore::Ref<explore::Slider> slitScreenDistanceSlider;
  float stepLength = 1;  // world units the screen moves per step, away from the slits along −x

  void OnStart() override;
  void OnScreenDistance(float steps);
};

}  // namespace DoubleSlit
