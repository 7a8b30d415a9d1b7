/*
 * Reads and writes named numbers in a plain vector through one linear search by exact name.
 * Writing updates a match or appends, so names stay unique as long as entries are added through
 * SetMaterialFloat.
 */
#include "engine/render/material_floats.h"

#include <algorithm>

namespace explore {
namespace {
// Taking the vector as auto& gives a writable iterator for a writable vector and a const one
// otherwise. Returns end() when the name is absent.
auto Find(auto& floats, std::string_view name) {
  return std::find_if(floats.begin(), floats.end(), [&](const MaterialFloat& f) { return f.name == name; });
}
}  // namespace

void SetMaterialFloat(std::vector<MaterialFloat>& floats, std::string_view name, float value) {
  auto it = Find(floats, name);
  if (it != floats.end()) {
    it->value = value;
  } else {
    floats.push_back({std::string(name), value});
  }
}

float MaterialFloatOf(const std::vector<MaterialFloat>& floats, std::string_view name) {
  auto it = Find(floats, name);
  return it != floats.end() ? it->value : 0.0f;
}

bool HasMaterialFloat(const std::vector<MaterialFloat>& floats, std::string_view name) {
  return Find(floats, name) != floats.end();
}

}  // namespace explore
