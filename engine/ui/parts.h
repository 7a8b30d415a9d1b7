#pragma once
// Builders for the parts that controls make for themselves at run time: the drop-down's list, the on-screen pad.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"

namespace explore {

class Image;
class Object;

// The house look, shared with the kit.
namespace look {
inline Color Ink() { return Color::Hex("#1B2540"); }
inline Color Muted() { return Color::Hex("#55617E"); }
inline Color Paper() { return Color::Hex("#F3F6FB"); }
inline Color Line() { return Color::Hex("#DCE2EE"); }
inline Color Card() { return Color::White(); }
inline Color Accent() { return Color::Hex("#2563EB"); }
constexpr float kRadius = 16;
constexpr float kBodySize = 24;
}  // namespace look

// A child with a rectangle placed as given.
Object& AddPart(Object& parent, const std::string& name, const Placement& at);
// A plain rounded rectangle.
Image& AddPanel(Object& o, Color color, float radius = look::kRadius);
// A label filling the object's rectangle, inset by `inset` design pixels at the left and right.
Label& AddText(Object& parent, const std::string& text, float size = look::kBodySize,
               TextAlign align = TextAlign::Center, float inset = 8);

}  // namespace explore
