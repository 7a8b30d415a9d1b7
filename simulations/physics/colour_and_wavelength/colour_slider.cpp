#include "simulations/physics/colour_and_wavelength/colour_slider.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/physics/colour_and_wavelength/rules.h"

namespace ColourAndWavelength {

COMPONENT(UiSliderStep, FIELDS(StepSize));
COMPONENT(ElectromagneticWave, FIELDS(waveSlider, waveDebug, step), REQUIRED(waveSlider, waveDebug));

void UiSliderStep::OnStart() {
  slider_ = Owner().Get<explore::Slider>();
  if (!slider_) return;
  Listen(slider_->onChange, [this](float value) { OnValue(value); });
}

// Setting the snapped value raises the change again, which then finds the value on a step and stops.
void UiSliderStep::OnValue(float value) {
  if (!(StepSize > 0)) return;
  float snapped = SnapToStep(value, StepSize);
  if (snapped != value) slider_->SetValue(snapped);
}

void ElectromagneticWave::OnFrame() {
  std::string text = ReadingText(waveSlider->Value(), step);
  if (waveDebug->Text() != text) waveDebug->SetText(text);
}

}  // namespace ColourAndWavelength
