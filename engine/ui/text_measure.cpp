#include "engine/ui/text_measure.h"

#include <algorithm>
#include <sstream>

namespace explore {

namespace {

// Counts code points, so Urdu and symbols are not measured by their byte length.
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

class Estimate final : public TextMeasurer {
 public:
  TextMeasure Measure(const std::string& text, const TextFormat& format, Vec2 box) override {
    return EstimateText(text, format, box);
  }
};

TextMeasurer*& Slot() {
  static TextMeasurer* current = nullptr;
  return current;
}

}  // namespace

TextMeasurer& CurrentTextMeasurer() {
  static Estimate estimate;
  return Slot() ? *Slot() : estimate;
}

void SetTextMeasurer(TextMeasurer* measurer) { Slot() = measurer; }

TextMeasure EstimateText(const std::string& text, const TextFormat& format, Vec2 box) {
  float advance = format.size * kAverageAdvance;
  float lineHeight = format.size * kLineHeight;
  float widest = 0;
  int lines = 0;
  std::istringstream paragraphs(text);
  std::string paragraph;
  bool tooWide = false;
  while (std::getline(paragraphs, paragraph)) {
    ++lines;
    float line = 0;
    std::istringstream words(paragraph);
    std::string word;
    while (words >> word) {
      float w = CodePoints(word) * advance;
      float withSpace = line > 0 ? line + advance + w : w;
      if (format.wrap && box.x > 0 && withSpace > box.x && line > 0) {
        widest = std::max(widest, line);
        ++lines;
        line = w;
      } else {
        line = withSpace;
      }
      if (box.x > 0 && w > box.x) tooWide = true;
    }
    widest = std::max(widest, line);
  }
  TextMeasure m;
  m.ink = {widest, lines * lineHeight};
  m.overflow = tooWide || (box.x > 0 && widest > box.x + 0.5f) || (box.y > 0 && m.ink.y > box.y + 0.5f);
  return m;
}

}  // namespace explore
