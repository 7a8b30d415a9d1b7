#pragma once
// Finding what a player command points at: pixels, or an object by name, path or visible text.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace explore {

class Object;
class World;

struct PointerTarget {
  Vec2 screen;               // pixels from the bottom left
  Object* object = nullptr;  // null for a bare position
};

// "x,y" in pixels from the top left of a screen of this height.
std::optional<Vec2> ParsePixels(const std::string& text, float screenHeight);
// The shown object that `target` names: a path, a name, or the text of a label (then its nearest control).
Object* FindTarget(const World& world, const std::string& target);
// The centre of an object on the screen: its canvas rectangle, or its picture seen by the main camera.
std::optional<Vec2> ScreenCentre(const Object& o);
std::optional<Rect> ScreenBox(const Object& o);
// The "x,y" target, in pixels from the top left of a screen of this height, of a point in the world as the main
// camera shows it, moved by `offset` pixels on the screen (x to the right, y down).
std::string PixelsOf(Vec3 world, float screenHeight, Vec2 offset = {});

}  // namespace explore
