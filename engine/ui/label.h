#pragma once
// Text on a canvas. The string reads back exactly as set; tags in it are read by the text service when drawing.
#include <string>

#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_measure.h"

namespace explore {

constexpr const char* kInk = "#1B2540";

class Label : public Graphic {
 public:
  Label();
  std::string text;
  float size = 24;
  FontStyle style = FontStyle::Regular;
  TextAlign alignment = TextAlign::Left;
  bool wrap = true;
  // Off for text from the host or a server, which is shown literally.
  bool richText = true;

  const std::string& Text() const { return text; }
  void SetText(std::string t) { text = std::move(t); }
  TextFormat Format() const { return {size, style, alignment, wrap, richText}; }
  // Measured against the label's own box.
  TextMeasure Measure() const;
};

}  // namespace explore

ENUM_NAMES(explore::FontStyle, "regular", "bold", "italic", "boldItalic");
ENUM_NAMES(explore::TextAlign, "left", "center", "right");
