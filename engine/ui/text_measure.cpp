/*
 * Works out the size of a label's text through a replaceable measurer. Unless another is set,
 * CurrentTextMeasurer gives one that calls ShapeAndMeasure, which turns the format into a style,
 * lays the text out and copies the figures from the layout.
 */
#include "engine/ui/text_measure.h"

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace explore {

namespace {

class Shaped final : public TextMeasurer {
 public:
  TextMeasure Measure(const std::string& text, const TextFormat& format, Vec2 box) override {
    return ShapeAndMeasure(text, format, box);
  }
};

TextMeasurer*& Slot() {
  static TextMeasurer* current = nullptr;
  return current;
}

}  // namespace

TextMeasurer& CurrentTextMeasurer() {
  static Shaped shaped;
  return Slot() ? *Slot() : shaped;
}

// Keeps the bare pointer without owning it, so the measurer must stay alive until another, or
// null, is set in its place.
void SetTextMeasurer(TextMeasurer* measurer) { Slot() = measurer; }

TextStyle ToTextStyle(const TextFormat& f, Color color) {
  TextStyle s;
  s.size = f.size;
  s.bold = f.style == FontStyle::Bold || f.style == FontStyle::BoldItalic;
  s.italic = f.style == FontStyle::Italic || f.style == FontStyle::BoldItalic;
  s.color = color;
  s.hAlign = f.align == TextAlign::Center ? HAlign::Center : f.align == TextAlign::Right ? HAlign::Right : HAlign::Left;
  s.vAlign = VAlign::Middle;
  s.wrap = f.wrap;
  s.richText = f.richText;
  return s;
}

TextMeasure ShapeAndMeasure(const std::string& text, const TextFormat& format, Vec2 box) {
  // White only fills the style's colour: nothing copied into the measure below depends on it.
  TextLayout layout = LayoutText(text, ToTextStyle(format, Color::White()), box.x, box.y);
  TextMeasure m;
  m.ink = {layout.inkBounds.width, layout.inkBounds.height};
  m.extent = layout.extent;
  m.lines = layout.blockHeight;
  m.overflow = layout.overflows;
  for (char32_t c : layout.missingGlyphs) m.missing.push_back(EncodeUtf8(std::u32string(1, c)));
  return m;
}

}  // namespace explore
