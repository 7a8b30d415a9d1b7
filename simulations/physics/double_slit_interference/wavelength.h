#pragma once
// The wavelength slider and its two step buttons: each change writes λ on the label, paints the fringes and the
// guide lines in the colour of λ and moves the screens to the new fringe entry.
#include <memory>

#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace DoubleSlit {

// The slider's step as a wavelength: λ = (step + 39) × 10 nm, 390 nm at 0 and 750 nm at 36.
float StepWavelength(float step);

// The screens' picture: one bright fringe across `kFringePixels`, (cos((i / 512 × 2 − 1) π) + 1) / 2, dark at both
// edges and white in the middle. The screens repeat it and colour it.
constexpr int kFringePixels = 512;
explore::Bitmap FringePicture();

class WaveLength : public explore::Component {
 public:
  explore::Ref<explore::Slider> wavelengthSlider;
  explore::Ref<explore::Label> waveLength_Text;
  explore::Ref<explore::Button> decrease_btn, increase_btn;
  float factor = 1;
  float intensity = 2;

  void OnStart() override;
  void OnSliderChange();
  void OnDecrease();
  void OnIncrease();

 private:
  void ShowWavelength();
  void UpdateFringePicture();
  explore::Color Colour();
  std::shared_ptr<const explore::Bitmap> picture_;
};

}  // namespace DoubleSlit
