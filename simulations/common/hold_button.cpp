/*
 * Lists HoldButton's two listener fields for the schema, on top of Button's.
 */
#include "simulations/common/hold_button.h"

#include "engine/scene/schema.h"

namespace explore {

COMPONENT(HoldButton, BASE(Button), FIELDS(onPress, onRelease));

}  // namespace explore
