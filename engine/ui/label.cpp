#include "engine/ui/label.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {

COMPONENT(Label, FIELDS(text, size, style, alignment, wrap, richText, color, blocksPointer));

Label::Label() {
  color = Color::Hex(kInk);
  blocksPointer = false;  // text on a button must not take the press from it
}

TextMeasure Label::Measure() const {
  Vec2 box = Layout() ? Layout()->Size() : Vec2{};
  return CurrentTextMeasurer().Measure(text, Format(), box);
}

}  // namespace explore
