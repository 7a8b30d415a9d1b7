#pragma once
// Greedy line breaking over a paragraph measured in logical order.
#include <string_view>
#include <vector>

namespace explore {

struct LineRange {
  size_t start = 0, end = 0;  // characters [start, end), trailing spaces excluded
};

// advances[i] is the width the shaper gave character i (0 for marks joined to the one before). Lines break after
// spaces; a word wider than the whole line is split where it must be. maxWidth <= 0 means no wrapping.
std::vector<LineRange> BreakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth);

bool IsBreakingSpace(char32_t c);

}  // namespace explore
