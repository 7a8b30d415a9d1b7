/*
 * Copies the source's own active flag to the element, calling SetActive only when the two differ.
 */
#include "simulations/common/shown_with.h"

#include "engine/scene/schema.h"

namespace explore {

COMPONENT(ShownWith, FIELDS(source, element));

void ShownWith::Apply() {
  if (!source || !element) return;
  bool shown = source->ActiveSelf();
  if (element->ActiveSelf() != shown) element->SetActive(shown);
}

}  // namespace explore
