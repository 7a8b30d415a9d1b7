#pragma once
// The colour of light of a wavelength, as the lab paints its fringes, guide lines and slits: a band table across the
// visible spectrum, dimmed towards its two invisible ends.
#include "engine/core/math.h"

namespace DoubleSlit {

// How bright the colour is drawn: the lab's `intensity` of 2 with a band's `factor` of 1 gives each channel its full
// band value; each channel is multiplied by min(factor × intensity, 1).
constexpr float kIntensity = 2;

struct LightColour {
  explore::Color colour;
  float factor = 1;  // 1 in the middle bands; below 1 where violet and red fade into ultraviolet and infrared
};

// The first band that holds λ (bounds inclusive) decides: 380–440 nm violet to blue, 440–490 blue to cyan, 490–510
// cyan to green, 510–580 green to yellow, 580–645 yellow to red, 645–780 red; outside them black. The colour depends
// on λ alone, never on the wavelength shown before it.
LightColour ColourOfWavelength(float nanometres, float intensity = kIntensity);

}  // namespace DoubleSlit
