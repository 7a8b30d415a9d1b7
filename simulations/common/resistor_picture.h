#pragma once
// The resistor of the current labs: a body picture and, as its first child, the colour code of its resistance.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace explore {

// Shows the pictures of a whole resistance of `ohms` (1 for the first entries); values without a picture change
// nothing.
void ShowResistorPicture(SpriteRenderer* body, const std::vector<SpriteRef>& codes,
                         const std::vector<SpriteRef>& bodies, int ohms);

// The resistance slider's reading: its value rounded half to even, shown as "4 Ω" and as the resistor's pictures.
void ShowResistance(const Slider* slider, Label* text, SpriteRenderer* body, const std::vector<SpriteRef>& codes,
                    const std::vector<SpriteRef>& bodies);

}  // namespace explore
