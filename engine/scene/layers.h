#pragma once
// Layers 0..31 by name, for physics masks, excluded layers and objects' layers.
//
// Every scene has the built-in names "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and
// "UI" (5). A scene description names more of its own in its "layers" member, as {"L1": 8, "L2": 9}, for as long as
// it is the scene on show; an object's "layer" there may be a number or any of these names.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace explore::Layers {

constexpr int kCount = 32;

// The layer of that name, or -1 for a name that neither the engine nor the scene gives.
int Named(std::string_view name);
// The name of a layer, or "" for one without.
std::string NameOf(int layer);
// The mask of the layers named, bit n for layer n; a name that no one gives adds nothing.
uint32_t Mask(std::initializer_list<std::string_view> names);

// The scene's own names, replacing the last scene's: a JSON object of names and layer numbers. Problems (a number
// outside 0..31, a name given twice) are written to problems when it is given, and such entries are left out.
void SetSceneNames(const Json& names, std::string* problems = nullptr);

}  // namespace explore::Layers
