/*
 * Lists the data fields of LineRenderer for the component schema.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/schema.h"

namespace explore {

COMPONENT(LineRenderer, FIELDS(points, width, color, sprite, loop, worldSpace, sortingOrder));

}  // namespace explore
