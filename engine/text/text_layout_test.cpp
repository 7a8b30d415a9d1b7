#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/test_needs.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"

namespace explore {
namespace {

constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kBlue = {0, 0, 1, 1};

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EXPLORE_NEEDS(DefaultTextEngine().MissingFonts().empty(), "standard fonts are not installed");
  }
  static std::vector<Rect> Quads(const TextLayout& layout, Color color) {
    std::vector<Rect> out;
    for (const GlyphQuad& g : layout.glyphs)
      if (g.color == color) out.push_back(g.rect);
    return out;
  }
  // The box around all of them.
  static Rect Bounds(const std::vector<Rect>& rects) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Rect& r : rects) {
      x0 = std::min(x0, r.x);
      y0 = std::min(y0, r.y);
      x1 = std::max(x1, r.x + r.width);
      y1 = std::max(y1, r.y + r.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  static float MinX(const std::vector<Rect>& r) { return Bounds(r).x; }
  static float MaxX(const std::vector<Rect>& r) { return Bounds(r).x + Bounds(r).width; }
  static float MinY(const std::vector<Rect>& r) { return Bounds(r).y; }
  static float MaxY(const std::vector<Rect>& r) { return Bounds(r).y + Bounds(r).height; }
};

const char* kSentence = "Energy is never made or lost, only changed from one form into another.";

TEST_F(TextLayoutTest, WrapsIntoTheBoxWidth) {
  TextStyle style;
  TextLayout wrapped = LayoutText(kSentence, style, 300, 400);
  EXPECT_GE(wrapped.lineCount, 3);
  EXPECT_FALSE(wrapped.overflows);
  EXPECT_LE(wrapped.inkBounds.x + wrapped.inkBounds.width, 301);
  EXPECT_GE(wrapped.inkBounds.x, -1);
  EXPECT_LE(wrapped.inkBounds.y + wrapped.inkBounds.height, 401);  // top aligned, inside the box

  style.wrap = false;
  TextLayout single = LayoutText(kSentence, style, 300, 400);
  EXPECT_EQ(single.lineCount, 1);
  EXPECT_TRUE(single.overflows);

  TextLayout newlines = LayoutText("one\ntwo\n\nfour", style, 300, 400);
  EXPECT_EQ(newlines.lineCount, 4);
}

TEST_F(TextLayoutTest, ReportsOverflowOnlyWhenInkLeavesTheBox) {
  TextStyle style;
  EXPECT_FALSE(LayoutText("Short", style, 200, 40).overflows);
  EXPECT_TRUE(LayoutText(kSentence, style, 200, 40).overflows);  // wraps to lines that do not fit the height
  EXPECT_TRUE(LayoutText("Short", style, 20, 40).overflows);     // one word wider than the box
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
  TextStyle style;
  style.hAlign = HAlign::Right;
  style.vAlign = VAlign::Bottom;
  TextLayout layout = LayoutText("Hi", style, 300, 200);
  EXPECT_NEAR(layout.inkBounds.x + layout.inkBounds.width, 300, 4);
  EXPECT_LT(layout.inkBounds.y, 10);
  style.hAlign = HAlign::Center;
  style.vAlign = VAlign::Middle;
  layout = LayoutText("Hi", style, 300, 200);
  EXPECT_NEAR(layout.inkBounds.Center().x, 150, 3);
  EXPECT_NEAR(layout.inkBounds.Center().y, 100, 8);
}

TEST_F(TextLayoutTest, ReportsCodePointsNoFontHas) {
  TextStyle style;
  TextLayout layout = LayoutText("A\u0E01b\u0E01 \u067E \u222B \u2B50 \U0001FA77", style, 0, 0);
  // Private use and a code point outside every font are missing; Urdu, maths and symbols come from the fallbacks.
  std::vector<char32_t> missing = layout.missingGlyphs;
  std::sort(missing.begin(), missing.end());
  EXPECT_EQ(missing, (std::vector<char32_t>{0x0E01, 0x1FA77}));
  EXPECT_TRUE(LayoutText("Plain words\n", style, 0, 0).missingGlyphs.empty());
}

TEST_F(TextLayoutTest, SubscriptsSitLowAndSuperscriptsHigh) {
  TextStyle style;
  style.size = 30;
  style.color = kRed;
  TextLayout water = LayoutText("H<color=#0000FF><sub>2</sub></color>O", style, 0, 0);
  std::vector<Rect> letters = Quads(water, kRed), digit = Quads(water, kBlue);
  ASSERT_EQ(digit.size(), 1u);
  EXPECT_LT(MinY(digit), MinY(letters) - 2);
  EXPECT_LT(digit[0].height, letters[0].height);

  TextLayout square = LayoutText("x<color=#0000FF><sup>2</sup></color>", style, 0, 0);
  EXPECT_GT(MaxY(Quads(square, kBlue)), MaxY(Quads(square, kRed)) + 4);

  // Literal mode shows the tags themselves.
  style.richText = false;
  EXPECT_EQ(LayoutText("H<sub>2</sub>O", style, 0, 0).glyphs.size(), 14u);
}

TEST_F(TextLayoutTest, UrduIsShapedRightToLeftWithLatinDigits) {
  TextStyle style;
  style.size = 32;
  style.color = kRed;
  const std::string word = "\u067E\u0627\u06A9\u0633\u062A\u0627\u0646";  // Pakistan
  TextLayout layout = LayoutText(word + " <color=#0000FF>1947</color>", style, 0, 0);
  EXPECT_TRUE(layout.missingGlyphs.empty());
  std::vector<Rect> urdu = Quads(layout, kRed), digits = Quads(layout, kBlue);
  ASSERT_FALSE(urdu.empty());
  ASSERT_EQ(digits.size(), 4u);
  // The paragraph runs right to left: the word that comes first stands on the right; the number reads left to right.
  EXPECT_LT(MaxX(digits), MinX(urdu));
  EXPECT_LT(digits[0].x, digits[3].x);
  // Joined letters: the word is much narrower than its letters set apart, and its letters stack and overlap.
  const char* letters[] = {"\u0645", "\u062D", "\u0645", "\u062F"};
  float apart = 0;
  for (const char* letter : letters) apart += LayoutText(letter, style, 0, 0).inkBounds.width;
  TextLayout joined = LayoutText("\u0645\u062D\u0645\u062F", style, 0, 0);
  EXPECT_LT(joined.inkBounds.width, apart * 0.7f);
}

TEST_F(TextLayoutTest, NastaliqLinesGetTheirInkHeightAndDoNotOverlap) {
  TextStyle style;
  style.size = 32;
  style.hAlign = HAlign::Right;
  const std::string line = "\u06A9\u062A\u0627\u0628 \u0645\u06CC\u06BA \u0628\u06C1\u062A \u06A9\u0686\u06BE";
  TextLayout layout =
      LayoutText("<color=#FF0000>" + line + "</color>\n<color=#0000FF>" + line + "</color>", style, 600, 400);
  std::vector<Rect> first = Quads(layout, kRed), second = Quads(layout, kBlue);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_GE(MinY(first), MaxY(second) - 0.5f);
  EXPECT_LE(MaxY(first), 400.5f);  // the tall first line starts inside the top of the box
  EXPECT_FALSE(layout.overflows);
}

TEST_F(TextLayoutTest, RasterisesAtTheDevicePixelSize) {
  TextStyle style;
  style.size = 20;
  TextLayout one = LayoutText("M", style, 0, 0, 1);
  TextLayout two = LayoutText("M", style, 0, 0, 2);
  ASSERT_EQ(one.glyphs.size(), 1u);
  ASSERT_EQ(two.glyphs.size(), 1u);
  constexpr float kPage = GlyphAtlas::kPageSize;
  // One atlas texel per device pixel at either scale.
  EXPECT_NEAR(one.glyphs[0].uv.width * kPage, one.glyphs[0].rect.width, 1e-3f);
  EXPECT_NEAR(two.glyphs[0].uv.width * kPage, two.glyphs[0].rect.width * 2, 1e-3f);
  EXPECT_NEAR(two.glyphs[0].rect.width, one.glyphs[0].rect.width, 1.5f);
}

// Shaping on kept fonts must not move a glyph: every text, at several sizes, boxes and scales, lays out exactly as it
// does with everything shaped through the wrapper, line breaks included.
TEST_F(TextLayoutTest, KeptShapingFontsLayOutExactlyAsTheWrapper) {
  TextEngine fast, wrapped;
  ShapeEverythingWithRaqm(wrapped);
  const char* texts[] = {
      "",
      "office AV",
      "Wave To Tea: the office staff fly to Vienna",
      kSentence,
      "\u222B\u2080\u00B9 x\u00B2 dx = \u2153 and \u2211 \u2200x \u2208 \u211D, \u221A2 \u2248 1.414",
      "\u2B50 \u2600 \u267B \u2713 \u2717 Well done! \u2B50\u2B50\u2B50",
      "H<sub>2</sub>O and x<sup>2</sup> + <b>bold</b> <i>italic</i> <color=#FF0000>(red)</color>",
      "one\ntwo\n\nfour\ttab",
      "\u067E\u0627\u06A9\u0633\u062A\u0627\u0646 \u0632\u0646\u062F\u06C1 \u0628\u0627\u062F",
      "\u0627\u0631\u062F\u0648 English \u0627\u0631\u062F\u0648 1947",
      "Urdu: \u06A9\u062A\u0627\u0628 \u0645\u06CC\u06BA (book)\nEnglish line",
      "A\u0E01b \uE000 e\u0301te\u0301",
  };
  struct Box {
    float size, width, height, scale;
    bool wrap;
  };
  const Box boxes[] = {{24, 0, 0, 1, true}, {18, 120, 300, 1, true}, {31, 260, 90, 2, true}, {24, 150, 0, 1.5f, false}};
  for (const char* text : texts) {
    for (const Box& box : boxes) {
      TextStyle style;
      style.size = box.size;
      style.wrap = box.wrap;
      style.hAlign = HAlign::Center;
      TextLayout a = fast.Layout(text, style, box.width, box.height, box.scale);
      TextLayout b = wrapped.Layout(text, style, box.width, box.height, box.scale);
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(box.size));
      EXPECT_EQ(a.lineCount, b.lineCount);
      EXPECT_EQ(a.overflows, b.overflows);
      EXPECT_EQ(a.missingGlyphs, b.missingGlyphs);
      EXPECT_EQ(a.inkBounds, b.inkBounds);
      ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
      for (size_t i = 0; i < a.glyphs.size(); ++i) {
        EXPECT_EQ(a.glyphs[i].rect, b.glyphs[i].rect) << i;
        EXPECT_EQ(a.glyphs[i].uv, b.glyphs[i].uv) << i;
        EXPECT_EQ(a.glyphs[i].page, b.glyphs[i].page) << i;
        EXPECT_EQ(a.glyphs[i].color, b.glyphs[i].color) << i;
      }
    }
  }
  // Wrapping happened, so the line breaks were compared too.
  EXPECT_GE(fast.Layout(kSentence, TextStyle{}, 120, 0).lineCount, 4);

  // A tweened size makes a face a frame; shaping fonts let go and made again still give the same glyphs.
  auto sameAtSize = [&](const std::string& text, float size) {
    TextStyle style;
    style.size = size;
    TextLayout a = fast.Layout(text, style, 0, 0), b = wrapped.Layout(text, style, 0, 0);
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size()) << size;
    for (size_t i = 0; i < a.glyphs.size(); ++i) EXPECT_EQ(a.glyphs[i].rect, b.glyphs[i].rect) << size << " " << i;
  };
  const std::string urdu = "\u06A9\u062A\u0627\u0628 AV";
  for (int step = 0; step < 40; ++step) sameAtSize("Wave " + urdu, 10 + step * 0.5f);
  for (int step = 0; step < 40; ++step) sameAtSize("Tea " + urdu, 10 + step * 0.5f);
}

}  // namespace
}  // namespace explore
