/*
 * Turns layer names into numbers and back, looking through the built-in names first and then those
 * of the scene on show. SetSceneNames replaces the scene's names and asks Named about each new
 * one, so a scene cannot take over a built-in name. Those names live in one static map, which
 * serves every lookup.
 */
#include "engine/scene/layers.h"

#include <array>
#include <cmath>
#include <map>

namespace explore::Layers {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> kBuiltIn{
    {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}}};

// The scene on show's own names. One scene shows at a time.
std::map<std::string, int, std::less<>>& SceneNames() {
  static std::map<std::string, int, std::less<>> names;
  return names;
}

}  // namespace

int Named(std::string_view name) {
  for (auto& [builtIn, layer] : kBuiltIn)
    if (builtIn == name) return layer;
  auto& scene = SceneNames();
  auto it = scene.find(name);
  return it == scene.end() ? -1 : it->second;
}

std::string NameOf(int layer) {
  for (auto& [builtIn, at] : kBuiltIn)
    if (at == layer) return std::string(builtIn);
  // Two scene names may share a number; the map's order then decides, so of "A" and "B" on layer 8
  // this gives "A".
  for (auto& [name, at] : SceneNames())
    if (at == layer) return name;
  return "";
}

// "Default" and "UI" give 1 + 32 = 33; a name listed twice sets the same bit again.
uint32_t Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names)
    if (int layer = Named(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

void SetSceneNames(const Json& names, std::string* problems) {
  auto& scene = SceneNames();
  // Emptied before the loop, so the last scene's names do not count as repeats.
  scene.clear();
  auto problem = [&](const std::string& text) {
    if (!problems) return;
    if (!problems->empty()) *problems += "\n";
    *problems += "layers: " + text;
  };
  for (auto& [name, value] : names.MembersRef()) {
    double n = value.AsNumber(-1);
    // Refuses 8.5, -1 and 32 alike, so the conversion to int below loses nothing.
    if (!value.IsNumber() || n != std::floor(n) || n < 0 || n >= kCount) {
      problem("\"" + name + "\" is not a layer number from 0 to 31");
    } else if (Named(name) >= 0) {
      problem("\"" + name + "\" is named twice");
    } else {
      scene.emplace(name, int(n));
    }
  }
}

}  // namespace explore::Layers
