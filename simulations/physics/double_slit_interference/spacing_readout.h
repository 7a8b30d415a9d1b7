#pragma once
// The results view's working: Δy = λL/d with the three sliders' values put in, and the spacing it gives, which the
// pupil can check against the fringes and the millimetre scale under them.
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace DoubleSlit {

class SpacingReadout : public explore::Component {
 public:
  explore::Ref<explore::Slider> wavelengthSlider, screenDistanceSlider, slitDistanceSlider;
  explore::Ref<explore::Label> working, result;
  // A bracket over the graph from the central crest to the next, one spacing long on the screen's scale, and the
  // point its "Δy" is pinned to.
  explore::Ref<explore::LineRenderer> bracket;
  explore::Ref<explore::Object> bracketMiddle;
  float worldPerMm = 0.5f;
  float bracketHeight = 2.4f;  // the bracket's height over the crests, in the results view's own space
  float tick = 0.15f;

  void OnStart() override;

 private:
  void Show();
};

}  // namespace DoubleSlit
