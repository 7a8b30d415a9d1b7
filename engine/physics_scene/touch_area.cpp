/*
 * Lists TouchArea and its diameter for the scene schema.
 */
#include "engine/physics_scene/touch_area.h"

#include "engine/scene/schema.h"

namespace explore {

COMPONENT(TouchArea, FIELDS(diameter));

}  // namespace explore
