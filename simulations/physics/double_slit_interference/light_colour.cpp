/*
 * Picks a band by wavelength, blends the channels linearly inside it, then scales them by one gain
 * that also carries the dimming at the spectrum's ends.
 */
#include "simulations/physics/double_slit_interference/light_colour.h"

#include <algorithm>

namespace DoubleSlit {

namespace {
// The eye's sensitivity falls off over the last 60 nm of violet and the last 135 nm of red.
constexpr float kEdgeFloor = 0.3f;
// Floor and rise add up to 1, so the factor meets the middle bands at 440 and 645 nm without a
// jump.
constexpr float kEdgeRise = 0.7f;
}  // namespace

LightColour ColourOfWavelength(float nm, float intensity) {
  float r = 0, g = 0, b = 0, factor = 1;
  if (nm >= 380 && nm <= 440) {
    r = (440 - nm) / 60, b = 1;
    factor = kEdgeFloor + kEdgeRise * (nm - 380) / 60;
  } else if (nm >= 440 && nm <= 490) {
    g = (nm - 440) / 50, b = 1;
  } else if (nm >= 490 && nm <= 510) {
    g = 1, b = (510 - nm) / 20;
  } else if (nm >= 510 && nm <= 580) {
    r = (nm - 510) / 70, g = 1;
  } else if (nm >= 580 && nm <= 645) {
    r = 1, g = (645 - nm) / 65;
  } else if (nm >= 645 && nm <= 780) {
    r = 1;
    factor = kEdgeFloor + kEdgeRise * (780 - nm) / 135;
  }
  // At intensity 2 the cap hides any factor above 0.5, so dimming shows only below about 397 nm
  // and above about 741 nm.
  float gain = std::min(factor * intensity, 1.0f);
  auto channel = [gain](float c) { return std::clamp(c * gain, 0.0f, 1.0f); };
  return {{channel(r), channel(g), channel(b), 1}, factor};
}

}  // namespace DoubleSlit
