#pragma once
// The arrowhead a drawn field line carries to show which way the field runs: a hidden sprite, placed and shown by
// the line that owns it.
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace explore {

// A head `length` long along the line and 0.7 of that across, drawn over the lines in the line's colour.
Object& NewLineArrowHead(World& world, const SpriteRef& sprite, Color color, float length);

}  // namespace explore
