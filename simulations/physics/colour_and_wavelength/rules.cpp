#include "simulations/physics/colour_and_wavelength/rules.h"

#include <cmath>

#include "engine/core/format.h"

namespace ColourAndWavelength {

namespace {
constexpr int kMostDecimals = 6;
}

float SnapToStep(float value, float step) {
  if (!(step > 0)) return value;
  // In single precision, as the slider holds it: 0.0125 / 0.005 is exactly 2.5 there, and goes to 2.
  float steps = std::nearbyint(value / step);
  return steps * step;
}

int DecimalsOfStep(float step) {
  if (!(step > 0)) return 0;
  int decimals = 0;
  float scaled = step;
  while (decimals < kMostDecimals && std::fabs(scaled - std::round(scaled)) > 1e-4f * scaled) {
    scaled *= 10;
    ++decimals;
  }
  return decimals;
}

std::string ReadingText(float nanometres, float step) {
  return explore::FormatReading(nanometres, DecimalsOfStep(step), "nm");
}

}  // namespace ColourAndWavelength
