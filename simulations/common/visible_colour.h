#pragma once
// The colour that light of one wavelength looks to the eye, for lessons that draw light in its true colour: a
// spectrum, a photon, an emitted wave. Violet at 380 nm through blue, green, yellow and orange to red at 750 nm, the
// ends dimming where the eye's sensitivity fades; light outside that band has no colour of its own.
#include <vector>

#include "engine/core/math.h"

namespace explore::light {

constexpr float kShortestVisibleNm = 380;
constexpr float kLongestVisibleNm = 750;

// Whether the eye sees light of this wavelength.
bool IsVisible(float nanometres);

// The colour of light of this wavelength, channels 0 to 1 and alpha 1; black outside 380 to 750 nm. The hue runs in
// straight pieces between violet (380 nm), blue (440), cyan (490), green (510), yellow (580) and red (645), and the
// brightness falls towards each end of the band (below 420 nm and above 700 nm), with the eye's gamma of 0.8.
Color VisibleColour(float nanometres);

// A strip of colours, one a nanometre: entry k is the colour of 380 + k nm, `count` entries long.
std::vector<Color> ColourStrip(int count);

}  // namespace explore::light
