#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace explore {
namespace {

// One letter per style: B bold, I italic, X bold+italic, S sub, P super, R red, H half-transparent green, L large,
// N plain. Each case lists the visible text and the code of each character.
char Code(const CharStyle& s) {
  if (s.bold && s.italic) return 'X';
  if (s.bold) return 'B';
  if (s.italic) return 'I';
  if (s.script == Script::Sub) return 'S';
  if (s.script == Script::Super) return 'P';
  if (s.color == Color(1, 0, 0, 1)) return 'R';
  if (s.color.g == 1 && s.color.a < 0.6f && s.color.a > 0.4f) return 'H';
  if (s.size == 40) return 'L';
  return 'N';
}

TEST(RichText, TagTable) {
  struct Case {
    const char* source;
    bool rich;
    const char* text;
    const char* codes;
  };
  const Case cases[] = {
      {"plain", true, "plain", "NNNNN"},
      {"<b>ab</b>c", true, "abc", "BBN"},
      {"<b><i>x</i>y</b>z", true, "xyz", "XBN"},
      {"<b><i>x</b>y</i>z", true, "xyz", "XIN"},  // crossed tags close the innermost of their kind
      {"H<sub>2</sub>O", true, "H2O", "NSN"},
      {"x<sup>2</sup>", true, "x2", "NP"},
      {"<color=#FF0000>r</color>n", true, "rn", "RN"},
      {"<color=#00FF0080>g</color>", true, "g", "H"},
      {"<size=40>A</size>B", true, "AB", "LN"},
      {"a < b", true, "a < b", "NNNNN"},
      {"<u>x</u>", true, "<u>x</u>", "NNNNNNNN"},
      {"<color=red>x", true, "<color=red>x", "NNNNNNNNNNNN"},
      {"<size=-3>x", true, "<size=-3>x", "NNNNNNNNNN"},
      {"</b>x", true, "</b>x", "NNNNN"},
      {"<b x", true, "<b x", "NNNN"},
      {"<b>", true, "", ""},
      {"<b>x</b>", false, "<b>x</b>", "NNNNNNNN"},
  };
  CharStyle base;
  for (const Case& c : cases) {
    StyledText out = ParseRichText(c.source, base, c.rich);
    EXPECT_EQ(EncodeUtf8(out.text), c.text) << c.source;
    std::string codes;
    for (const CharStyle& s : out.styles) codes += Code(s);
    EXPECT_EQ(codes, c.codes) << c.source;
  }
}

TEST(RichText, SizeTagNestsAndRestores) {
  CharStyle base;
  base.size = 24;
  StyledText out = ParseRichText("<size=30>a<size=12>b</size>c</size>d", base);
  ASSERT_EQ(out.styles.size(), 4u);
  EXPECT_EQ(out.styles[0].size, 30);
  EXPECT_EQ(out.styles[1].size, 12);
  EXPECT_EQ(out.styles[2].size, 30);
  EXPECT_EQ(out.styles[3].size, 24);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a\xD9\xBE"), U"a\u067E");
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");  // cut short
  EXPECT_EQ(EncodeUtf8(U"\u067E\U0001F600"), "\xD9\xBE\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace explore
