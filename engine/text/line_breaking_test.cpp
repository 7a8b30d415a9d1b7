/*
 * Runs BreakLines over a table of texts in which every character is one unit wide, so a width of 5
 * means five characters.
 */
#include "engine/text/line_breaking.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

std::vector<std::u32string> Lines(std::u32string_view text, float width) {
  std::vector<float> advances(text.size(), 1);
  std::vector<std::u32string> out;
  for (LineRange r : BreakLines(text, advances, width)) out.emplace_back(text.substr(r.start, r.end - r.start));
  return out;
}

TEST(LineBreaking, Table) {
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
  };
  // In "a bcdefgh" the space gives the first break, leaving "a" alone; the rest has no space and
  // is cut after every third character.
  const Case cases[] = {
      {U"aa bb cc", 5, {U"aa bb", U"cc"}},
      {U"aa bb cc", 0, {U"aa bb cc"}},
      {U"aa bb   ", 5, {U"aa bb"}},  // trailing spaces take no room
      {U"abcdefgh", 3, {U"abc", U"def", U"gh"}},
      {U"a bcdefgh", 3, {U"a", U"bcd", U"efg", U"h"}},
      {U"", 3, {U""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.width;
}

}  // namespace
}  // namespace explore
