#pragma once
// How labels learn what their text needs: the size of its ink, whether it overflows its box, and which characters
// no font has. The text service plugs in its shaper; until one is set, an estimate by average advance is used, which
// is good enough for layout tests but knows no glyphs.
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
};

struct TextMeasure {
  Vec2 ink;                          // design pixels
  bool overflow = false;             // the text needs more than the box
  std::vector<std::string> missing;  // characters no font could draw, as UTF-8
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // `box` in design pixels; a zero height means unbounded.
  virtual TextMeasure Measure(const std::string& text, const TextFormat& format, Vec2 box) = 0;
};

// The measurer labels use; never null. Setting null restores the estimate.
TextMeasurer& CurrentTextMeasurer();
void SetTextMeasurer(TextMeasurer* measurer);

// The estimate: greedy word wrap at an average advance of kAverageAdvance em and lines of kLineHeight em.
constexpr float kAverageAdvance = 0.55f;
constexpr float kLineHeight = 1.25f;
TextMeasure EstimateText(const std::string& text, const TextFormat& format, Vec2 box);

}  // namespace explore
