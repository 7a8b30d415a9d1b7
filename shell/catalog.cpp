#include "shell/catalog.h"

#include <cctype>

namespace explore {

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

ItemKind ItemKindOf(std::string_view type) {
  if (EqualsIgnoringCase(type, "Simulation")) return ItemKind::Simulation;
  if (EqualsIgnoringCase(type, "3dmodel")) return ItemKind::Model3d;
  return ItemKind::Other;
}

}  // namespace explore
