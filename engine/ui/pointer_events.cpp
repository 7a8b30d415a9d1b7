/*
 * Registers PointerEvents with its listed fields, inherited ones included.
 */
#include "engine/ui/pointer_events.h"

namespace explore {

COMPONENT(PointerEvents,
          FIELDS(interactable, hitPadding, onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit));

}  // namespace explore
