#pragma once
// The results view's working: Δy = λL/d with the three sliders' values put in, and the spacing it gives, which the
// pupil can check against the fringes and the millimetre scale under them.
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace DoubleSlit {

class SpacingReadout : public explore::Component {
 public:
  explore::Ref<explore::Slider> wavelengthSlider, screenDistanceSlider, slitDistanceSlider;
  explore::Ref<explore::Label> working, result;

  void OnStart() override;

 private:
  void Show();
};

}  // namespace DoubleSlit
