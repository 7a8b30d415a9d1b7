/*
 * Lists Button's schema fields, including those inherited from Control.
 */
#include "engine/ui/button.h"

namespace explore {

COMPONENT(Button, FIELDS(interactable, dense, hitPadding, onClick));

}  // namespace explore
