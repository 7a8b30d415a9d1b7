#include "simulations/common/visible_colour.h"

#include <cmath>

namespace explore::light {

namespace {
constexpr float kGamma = 0.8f;
// Where the eye's sensitivity starts to fade towards each end of the band, and how dim the very ends are.
constexpr float kFadeInEndNm = 420, kFadeOutStartNm = 700;
constexpr float kEndBrightness = 0.3f;

// Rises from 0 at `from` to 1 at `to`.
float Ramp(float nm, float from, float to) { return (nm - from) / (to - from); }
}  // namespace

bool IsVisible(float nanometres) { return nanometres >= kShortestVisibleNm && nanometres <= kLongestVisibleNm; }

Color VisibleColour(float nm) {
  if (!IsVisible(nm)) return {0, 0, 0, 1};
  float r = 0, g = 0, b = 0;
  if (nm < 440) {
    r = 1 - Ramp(nm, 380, 440), b = 1;  // violet to blue
  } else if (nm < 490) {
    g = Ramp(nm, 440, 490), b = 1;  // blue to cyan
  } else if (nm < 510) {
    g = 1, b = 1 - Ramp(nm, 490, 510);  // cyan to green
  } else if (nm < 580) {
    r = Ramp(nm, 510, 580), g = 1;  // green to yellow
  } else if (nm < 645) {
    r = 1, g = 1 - Ramp(nm, 580, 645);  // yellow through orange to red
  } else {
    r = 1;
  }
  float brightness = 1;
  if (nm < kFadeInEndNm)
    brightness = kEndBrightness + (1 - kEndBrightness) * Ramp(nm, kShortestVisibleNm, kFadeInEndNm);
  else if (nm > kFadeOutStartNm)
    brightness = kEndBrightness + (1 - kEndBrightness) * (1 - Ramp(nm, kFadeOutStartNm, kLongestVisibleNm));
  auto channel = [brightness](float c) { return c <= 0 ? 0.0f : std::pow(c * brightness, kGamma); };
  return {channel(r), channel(g), channel(b), 1};
}

std::vector<Color> ColourStrip(int count) {
  std::vector<Color> strip;
  for (int k = 0; k < count; ++k) strip.push_back(VisibleColour(kShortestVisibleNm + static_cast<float>(k)));
  return strip;
}

}  // namespace explore::light
