#pragma once
// The black body's graph: the slider picks one of eight temperatures, the curve is drawn from Planck's law on the
// common axes, and the peak marker moves along the wavelength axis to Wien's peak, with its label.
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/physics/black_body_spectrum/radiation.h"

namespace BLACK_BODY_SPECTRUM {

class CurvesController : public explore::Component {
 public:
  explore::Ref<explore::LineRenderer> curve;
  explore::Ref<explore::Slider> slider;
  explore::Ref<explore::Object> lamdaMax;        // the marker on the wavelength axis, under the peak
  explore::Ref<explore::Label> lamdaText;        // "(725 nm)"
  explore::Ref<explore::Object> peak;            // the dot on the curve's top
  explore::Ref<explore::LineRenderer> peakLine;  // from the marker up to the dot
  explore::Ref<explore::Label> temperatureText, peakReading, curveName;
  explore::Vec2 origin;
  float unitsPerNm = 0.0042f;
  float peakHeight = 6;
  float longestNm = 3000;

  void OnStart() override { OnSliderChange(); }
  void OnSliderChange();
  Axes GraphAxes() const { return {origin, unitsPerNm, peakHeight, longestNm}; }
};

// The pointing hand beside the slider: it goes for good once the pupil has moved the slider.
class HandController : public explore::Component {
 public:
  bool show = true;
  void OnFrame() override;
  void StopShowing() { show = false; }
};

}  // namespace BLACK_BODY_SPECTRUM
