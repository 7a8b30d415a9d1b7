#pragma once
// How labels learn what their text needs: the size of its ink, whether it overflows its box, and which characters
// no font has. By default the text service shapes the text; tests may put in a measurer of their own.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace explore {

enum class FontStyle { Regular, Bold, Italic, BoldItalic };
enum class TextAlign { Left, Center, Right };

struct TextFormat {
  float size = 24;  // design pixels
  FontStyle style = FontStyle::Regular;
  TextAlign align = TextAlign::Left;
  bool wrap = true;
  bool richText = true;
};

struct TextMeasure {
  Vec2 ink;                          // design pixels
  float extent = 0;                  // the width a box needs to hold its lines in any alignment (design pixels)
  float lines = 0;                   // the height its lines take, which holds the ink (design pixels)
  bool overflow = false;             // the text needs more than the box
  std::vector<std::string> missing;  // characters no font could draw, as UTF-8
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // `box` in design pixels; a zero height means unbounded.
  virtual TextMeasure Measure(const std::string& text, const TextFormat& format, Vec2 box) = 0;
};

// The measurer labels use; never null. Setting null restores the text service's.
TextMeasurer& CurrentTextMeasurer();
void SetTextMeasurer(TextMeasurer* measurer);
// The text service's measure, which the default measurer gives.
TextMeasure ShapeAndMeasure(const std::string& text, const TextFormat& format, Vec2 box);
// The text service's style for a label's format; labels sit in the middle of their box.
struct TextStyle;
TextStyle ToTextStyle(const TextFormat& format, Color color);

}  // namespace explore
