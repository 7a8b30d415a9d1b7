#pragma once
// The resistor of the current labs: a body picture and, as its first child, the colour code of its resistance.
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace explore {

// Shows the pictures of a whole resistance of `ohms` (1 for the first entries); values without a picture change
// nothing.
void ShowResistorPicture(SpriteRenderer* body, const std::vector<SpriteRef>& codes,
                         const std::vector<SpriteRef>& bodies, int ohms);

}  // namespace explore
