/*
 * Redraws the whole graph from the slider's step, so the curve, the marker, the dot and the texts
 * share one temperature. The pointing hand is separate: once StopShowing has cleared its flag,
 * each frame switches off its image and its first child's label.
 */
#include "simulations/physics/black_body_spectrum/curves.h"

#include "engine/scene/schema.h"

namespace BLACK_BODY_SPECTRUM {

COMPONENT(CurvesController,
          FIELDS(curve, slider, lamdaMax, lamdaText, peak, peakLine, temperatureText, peakReading, curveName, origin,
                 unitsPerNm, peakHeight, longestNm),
          HANDLERS(OnSliderChange), REQUIRED(curve, slider, lamdaMax, lamdaText));
COMPONENT(HandController, FIELDS(show), HANDLERS(StopShowing));

void CurvesController::OnSliderChange() {
  // The cast drops the fraction, so 3.9 is still step 3; a step out of range leaves the last graph
  // standing.
  int s = static_cast<int>(slider->Value());
  if (s < 0 || s >= kSteps) return;
  Axes axes = GraphAxes();
  float kelvin = TemperatureAt(s);
  curve->points = CurvePoints(axes, kelvin);

  int nm = PeakWavelength(kelvin);
  explore::Vec3 at = lamdaMax->LocalPosition();
  // Placed from the whole number the label shows, so marker, dot and text agree.
  float x = WavelengthX(axes, static_cast<float>(nm));
  lamdaMax->SetLocalPosition({x, at.y, at.z});
  lamdaText->SetText(PeakText(nm));

  explore::Vec3 top{x, axes.origin.y + CurveHeight(axes, static_cast<float>(nm), kelvin), 0};
  if (peak) peak->SetPosition(top);
  if (peakLine) peakLine->points = {{x, axes.origin.y, 0}, top};
  if (temperatureText) temperatureText->SetText(TemperatureText(kelvin));
  if (peakReading) peakReading->SetText(PeakReading(nm));
  if (curveName) curveName->SetText(CurveName(kelvin));
}

void HandController::OnFrame() {
  if (show) return;
  if (auto* image = Owner().Get<explore::Image>()) image->SetEnabled(false);
  if (Owner().ChildCount() > 0) {
    if (auto* text = Owner().Child(0).Get<explore::Label>()) text->SetEnabled(false);
  }
}

}  // namespace BLACK_BODY_SPECTRUM
