#pragma once
// Named numbers of a renderer's look, as a picture's drawing settings (a ring's radius, an arc's angle): each
// renderer keeps its own, so writing one changes only that renderer, and a copy of its object takes them along. A
// scene may give starting values (`floats: [{ name: '_Angle', value: 90 }]`). A number never written reads 0.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/schema.h"

namespace explore {

struct MaterialFloat {
  std::string name;
  float value = 0;
};
RECORD(MaterialFloat, name, value);

// Writes or adds the named number.
void SetMaterialFloat(std::vector<MaterialFloat>& floats, std::string_view name, float value);
// The named number, or 0 when it was never written.
float MaterialFloatOf(const std::vector<MaterialFloat>& floats, std::string_view name);
bool HasMaterialFloat(const std::vector<MaterialFloat>& floats, std::string_view name);

}  // namespace explore
