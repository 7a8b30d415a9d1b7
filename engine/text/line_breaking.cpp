#include "engine/text/line_breaking.h"

namespace explore {

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x200B || c == 0x3000; }

std::vector<LineRange> BreakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth) {
  std::vector<LineRange> lines;
  const size_t n = text.size();
  auto trimmed = [&](size_t start, size_t end) {
    while (end > start && IsBreakingSpace(text[end - 1])) --end;
    return LineRange{start, end};
  };
  if (maxWidth <= 0) {
    lines.push_back(trimmed(0, n));
    return lines;
  }
  size_t start = 0;
  size_t lastBreak = 0;  // first character after the latest space on this line
  float width = 0;       // of [start, i], spaces at the end included
  float widthAtBreak = 0;
  for (size_t i = 0; i < n; ++i) {
    float advance = i < advances.size() ? advances[i] : 0;
    if (IsBreakingSpace(text[i])) {
      width += advance;
      lastBreak = i + 1;
      widthAtBreak = width;
      continue;
    }
    if (width + advance > maxWidth && i > start) {
      size_t cut = lastBreak > start ? lastBreak : i;
      // A mark or joined piece with no advance stays with the character before it.
      while (cut < i && cut > start && advances[cut] == 0) ++cut;
      lines.push_back(trimmed(start, cut));
      width = lastBreak > start ? width - widthAtBreak : 0;
      start = cut;
      lastBreak = start;
      widthAtBreak = 0;
    }
    width += advance;
  }
  lines.push_back(trimmed(start, n));
  return lines;
}

}  // namespace explore
