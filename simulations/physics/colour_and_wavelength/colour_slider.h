#pragma once
// The colour slider: its value snaps to whole steps, and a label reads the wavelength under the pointer.
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace ColourAndWavelength {

// Keeps the slider on its own object on whole steps of `StepSize`.
class UiSliderStep : public explore::Component {
 public:
  float StepSize = 0.005f;

  void OnStart() override;

 private:
  void OnValue(float value);
  explore::Slider* slider_ = nullptr;
};

// Writes the slider's wavelength on the label every frame.
class ElectromagneticWave : public explore::Component {
 public:
  explore::Ref<explore::Slider> waveSlider;
  explore::Ref<explore::Label> waveDebug;
  // The step that the slider snaps to, for the places the reading shows.
  float step = 1;

  void OnFrame() override;
};

}  // namespace ColourAndWavelength
