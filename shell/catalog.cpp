/*
 * Turns an item's type text into a kind: "3DModel" gives Model3d, and unmatched text gives Other.
 */
#include "shell/catalog.h"

#include "engine/core/format.h"

namespace explore {

ItemKind ItemKindOf(std::string_view type) {
  if (EqualsIgnoringCase(type, "Simulation")) return ItemKind::Simulation;
  if (EqualsIgnoringCase(type, "3dmodel")) return ItemKind::Model3d;
  return ItemKind::Other;
}

}  // namespace explore
