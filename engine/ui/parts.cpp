/*
 * Builds interface pieces in code: AddPanel draws on an object that already exists, while AddText
 * puts its label on a new child made through AddPart.
 */
#include "engine/ui/parts.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace explore {

Object& AddPart(Object& parent, const std::string& name, const Placement& at) {
  Object& o = World::Current().CreateObject(name, &parent);
  auto& r = o.Add<RectLayout>();
  r.anchorMin = at.anchorMin;
  r.anchorMax = at.anchorMax;
  r.pivot = at.pivot;
  r.anchoredPosition = at.anchoredPosition;
  r.sizeDelta = at.sizeDelta;
  return o;
}

Image& AddPanel(Object& o, Color color, float radius) {
  auto& image = o.Add<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

// The anchors span the parent, so the width follows it: an inset of 16 makes the box 32 narrower,
// 16 at each side.
Label& AddText(Object& parent, const std::string& text, float size, TextAlign align, float inset) {
  // Inset at the sides only: text needs the box's full height for its line.
  Object& o = AddPart(parent, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, 0}});
  auto& label = o.Add<Label>();
  label.text = text;
  label.size = size;
  label.alignment = align;
  // Long text stays on one line instead of breaking at the box's width.
  label.wrap = false;
  return label;
}

}  // namespace explore
