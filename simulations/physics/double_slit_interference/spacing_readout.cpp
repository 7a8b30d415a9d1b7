/*
 * Rewrites the working and the result on each change of any of the three sliders, and stretches
 * the bracket to the same spacing. Show also runs once at the start, so the texts are filled
 * before the first change.
 */
#include "simulations/physics/double_slit_interference/spacing_readout.h"

#include "engine/scene/schema.h"
#include "simulations/physics/double_slit_interference/fringes.h"

namespace DoubleSlit {

COMPONENT(SpacingReadout,
          FIELDS(wavelengthSlider, screenDistanceSlider, slitDistanceSlider, working, result, bracket, bracketMiddle,
                 worldPerMm, bracketHeight, tick),
          REQUIRED(wavelengthSlider, screenDistanceSlider, slitDistanceSlider, working, result));

void SpacingReadout::OnStart() {
  Show();
  for (auto* slider : {wavelengthSlider.Get(), screenDistanceSlider.Get(), slitDistanceSlider.Get()})
    Listen(slider->onChange, [this](float) { Show(); });
}

void SpacingReadout::Show() {
  int l = static_cast<int>(wavelengthSlider->Value()), s = static_cast<int>(screenDistanceSlider->Value()),
      d = static_cast<int>(slitDistanceSlider->Value());
  working->SetText(SpacingWorking(l, s, d));
  result->SetText(SpacingResult(l, s, d));
  // The bracket is optional; the texts above are set either way.
  if (!bracket) return;
  // Steps (11, 0, 3) give 1.00 mm, which at the default scale is 0.5 world units.
  float x = FringeSpacingMm(WavelengthNm(l), DistanceM(s), SeparationMm(d)) * worldPerMm;
  float y = bracketHeight, low = bracketHeight - tick;
  // Up the left tick, across, and down the right one; x = 0 is the central crest.
  bracket->points = {{0, low, 0}, {0, y, 0}, {x, y, 0}, {x, low, 0}};
  if (bracketMiddle) bracketMiddle->SetLocalPosition({x / 2, y, 0});
}

}  // namespace DoubleSlit
