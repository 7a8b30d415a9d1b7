/*
 * Shapes each text twice, on the kept HarfBuzz fonts and through Raqm, and requires the two glyph
 * lists to agree in every field. The fixture opens the standard fonts at two sizes, picks a face
 * for each character, and hands the same face indices to both routes, so a difference can only
 * come from the shaping. Hand-picked strings are also compared in every stretch between spaces, as
 * wrapped lines would be. Random strings from chosen alphabets then look for combinations that
 * nobody wrote down.
 */
#include "engine/text/shaping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/test_needs.h"
#include "engine/text/font_files.h"
#include "engine/text/utf8.h"

namespace explore {
namespace {

// Both routes must read metrics with the same flags: MakeShapingFont puts them into the kept
// fonts, while ShapeText passes them on to Raqm only.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// Writes out every field of ShapedGlyph, so equal strings mean equal glyphs, and a failed
// comparison prints both lists in readable form.
std::string Describe(const std::vector<ShapedGlyph>& glyphs) {
  std::string out;
  for (const ShapedGlyph& g : glyphs)
    out += "[f" + std::to_string(g.face) + " g" + std::to_string(g.index) + " c" + std::to_string(g.cluster) + " x" +
           std::to_string(g.x26) + " y" + std::to_string(g.y26) + " a" + std::to_string(g.advance26) + "] ";
  return out;
}

// The standard fonts at two sizes, each with its kept shaping font; a character takes the first font that has it,
// and spaces stay with the font before them, as the text engine chooses.
class ShapingTest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves SetUp at once, and GoogleTest still runs TearDown, so faces_ holds only
  // entries that are complete.
  void SetUp() override {
    FontChainFiles files = FindStandardFonts();
    EXPLORE_NEEDS(files.missing.empty(), "standard fonts are not installed");
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    std::vector<std::string> paths = {files.regular};
    paths.insert(paths.end(), files.fallbacks.begin(), files.fallbacks.end());
    for (const std::string& path : paths) {
      std::ifstream in(path, std::ios::binary);
      // FreeType reads a memory face from these bytes without copying them. When bytes_ grows, the
      // inner vectors are moved and keep their buffers, so faces opened earlier stay valid.
      bytes_.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // Sizes are in 1/64 point, and at 72 dpi a point is a pixel: 1536 is 24 pixels and 2384 is
      // 37.25, a fractional size that brings rounding differences to light.
      for (int size26 : {24 * 64, 37 * 64 + 16}) {
        FT_Face face = nullptr;
        ASSERT_EQ(
            FT_New_Memory_Face(library_, bytes_.back().data(), static_cast<FT_Long>(bytes_.back().size()), 0, &face),
            0);
        ASSERT_EQ(FT_Set_Char_Size(face, 0, size26, 72, 72), 0);
        // File k lands at index 2k in the first size and 2k + 1 in the second; FacesFor relies on
        // this order.
        faces_.push_back({face, MakeShapingFont(face, kLoadFlags), path.find("Nastaliq") != std::string::npos});
      }
    }
  }
  void TearDown() override {
    for (ShapingFace& f : faces_) {
      // The font goes first because it holds its own reference to the face; the library goes last,
      // after its faces.
      hb_font_destroy(f.font);
      FT_Done_Face(f.face);
    }
    if (library_) FT_Done_FreeType(library_);
  }

  // The size argument is 0 or 1 and is also the index of the regular font at that size. Stepping
  // by two keeps to one size: size 1 looks at faces 1, 3, 5 and so on. A character that no font
  // has stays with the regular font.
  std::vector<int> FacesFor(std::u32string_view text, int size) const {
    std::vector<int> out(text.size(), size);
    int previous = size;
    for (size_t i = 0; i < text.size(); ++i) {
      int chosen = size;
      for (size_t f = size; f < faces_.size(); f += 2)
        if (FT_Get_Char_Index(faces_[f].face, text[i]) != 0) {
          chosen = static_cast<int>(f);
          break;
        }
      // Without this a space after a fallback word would go back to the regular font and split the
      // run there. A leading space is tested against the regular font, where previous starts.
      if (text[i] == U' ' && FT_Get_Char_Index(faces_[previous].face, text[i]) != 0) chosen = previous;
      out[i] = previous = chosen;
    }
    return out;
  }

  // Shapes the text, and every stretch of it between two spaces as a line would be, both ways.
  void ExpectSameBothWays(const std::u32string& text, bool rtl) {
    for (int size : {0, 1}) {
      std::vector<int> charFace = FacesFor(text, size);
      // Each cut is the start of a word, plus the end of the text. "ab cd" gives cuts 0, 3 and 5,
      // so the parts are "ab ", "ab cd" and "cd"; a part keeps its trailing space.
      std::vector<size_t> cuts = {0};
      for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == U' ') cuts.push_back(i + 1);
      cuts.push_back(text.size());
      for (size_t a = 0; a < cuts.size(); ++a)
        for (size_t b = a + 1; b < cuts.size(); ++b) {
          std::u32string_view part = std::u32string_view(text).substr(cuts[a], cuts[b] - cuts[a]);
          // The faces were chosen on the whole text and are only sliced here, so a part beginning
          // mid-text keeps them. Clusters count from the start of the part in both routes.
          std::span<const int> partFaces = std::span<const int>(charFace).subspan(cuts[a], part.size());
          std::vector<ShapedGlyph> direct = ShapeText(part, partFaces, faces_, rtl, kLoadFlags);
          std::vector<ShapedGlyph> wrapped =
              ShapeText(part, partFaces, faces_, rtl, kLoadFlags, ShapingRoute::RaqmOnly);
          // A failure returns from this helper only; the calling test goes on to its next text.
          ASSERT_EQ(Describe(direct), Describe(wrapped)) << EncodeUtf8(part);
        }
    }
  }

  // Shapes random strings of the alphabet both ways.
  void ExpectRandomTextsSameBothWays(const std::u32string& alphabet, bool rtl, unsigned seed) {
    // The fixed seed makes a failing string come up again on the next run of the same build.
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), length(1, 14);
    for (int trial = 0; trial < 500; ++trial) {
      std::u32string text;
      // The length is drawn once, from 1 to 14, so the text is never empty.
      for (size_t i = length(random); i > 0; --i) text.push_back(alphabet[pick(random)]);
      std::vector<int> charFace = FacesFor(text, trial % 2);
      std::vector<ShapedGlyph> direct = ShapeText(text, charFace, faces_, rtl, kLoadFlags);
      std::vector<ShapedGlyph> wrapped = ShapeText(text, charFace, faces_, rtl, kLoadFlags, ShapingRoute::RaqmOnly);
      ASSERT_EQ(Describe(direct), Describe(wrapped)) << EncodeUtf8(text);
    }
  }

  FT_Library library_ = nullptr;
  std::vector<std::vector<uint8_t>> bytes_;
  std::vector<ShapingFace> faces_;  // regular, then the fallbacks; each at both sizes
};

TEST_F(ShapingTest, KeptFontsGiveTheGlyphsOfTheWrapper) {
  // Each string is shaped in both paragraph directions, so most are also tried against their
  // natural one. In "1(A)" the leading digit and bracket have no script before them and get Latin
  // from the A that follows.
  const char* texts[] = {
      "office AV Wave To Tea ffi fl",
      "Energy is never made or lost, only changed from one form into another.",
      "\u222B\u2080\u00B9 x\u00B2 dx = \u2153, \u2211 \u2200x \u2208 \u211D, \u221A2 \u2248 1.414",
      "a \u2264 b \u21D2 a + c \u2264 b + c; \u03B1-particle and \u03B2-decay",
      "\u2B50 \u2600 \u267B \u2713 \u2717 \u279C stars \u2B50\u2B50",
      "\u041C\u043E\u0441\u043A\u0432\u0430 Moscow \u0391\u03B8\u03AE\u03BD\u03B1",
      "1(A) (x)) ]y[ \u00ABz\u00BB \u2018q\u2019 \u201Cw\u201D {\u03C0} <\u0434>",
      "\u0301abc e\u0301te\u0301 \u00E9t\u00E9 A\u0E01b\u0E01 \uE000",
      "123 + 456 = 579 !!! ? page \u06F1\u06F2",
      "\u067E\u0627\u06A9\u0633\u062A\u0627\u0646 \u0632\u0646\u062F\u06C1 \u0628\u0627\u062F\u06D4",
      "\u06A9\u062A\u0627\u0628 (\u0645\u06CC\u06BA) \u0628\u06C1\u062A\u060C \u06A9\u0686\u06BE\u061F",
      "\u0645\u062D\u0645\u062F\u064E \u0646\u0650\u06C1\u200C\u06CC\u06BA",
      "\u0627\u0631\u062F\u0648 English \u0627\u0631\u062F\u0648 1947",
      "Urdu: \u067E\u0627\u06A9\u0633\u062A\u0627\u0646 (Pakistan)",
      "\u0633\u0627\u0644 \u06F1\u06F9\u06F4\u06F7",
      "\u0663\u0664\u0665 digits",
      "\u202Aembedded\u202C text",
      "abc \u202Bdef \u202C",
      "\u0627\u0628 \u202Aab \u2067\u062C\u062F \u2069 \u202C",
      "9 \u0627\u0641\u0642\u06CC: \u0627\u0633 \u067E\u0631 \u067E\u062A\u06D2\u060C \u067E\u06BE\u0644",
      "office",
  };
  for (const char* utf8 : texts) {
    std::u32string text = DecodeUtf8(utf8);
    ExpectSameBothWays(text, false);
    ExpectSameBothWays(text, true);
  }
  // Empty text returns before any face is looked up, so the empty face list is valid here.
  EXPECT_TRUE(ShapeText(U"", {}, faces_, false, kLoadFlags).empty());
}

// Random strings of characters whose scripts and directions resolve in different ways: letters of several scripts,
// digits, spaces, paired and unpaired punctuation, marks, joiners, mathematics and symbols.
TEST_F(ShapingTest, RunsAndScriptsResolveAsTheWrapperResolvesThem) {
  // Nothing in this alphabet leaves the left-to-right level, the Urdu digit included, so
  // OneDirection accepts every string and the comparison bears on splitting by script and face.
  ExpectRandomTextsSameBothWays(
      U"aAVfi o1 2(){}[]<>\u00AB\u00BB\u2018\u2019\u201C\u201D.,-\u0301\u0308\u03B1\u03C0\u0434\u0416\u222B"
      U"\u2211\u2248\u2B50\u2713\u00B2\u2080\u3008\u3009\u06F1",
      false, 7);
  // There are no digits or Latin letters here, so these strings too are a single run, right to
  // left this time.
  ExpectRandomTextsSameBothWays(
      U"\u0627\u0628\u067E\u062A\u0679\u062C\u0686\u062D\u062F\u0631\u0633\u06A9\u06AF\u0644\u0645\u0646"
      U"\u06BA\u0648\u06C1\u06BE\u06CC\u06D2 \u064E\u0650\u0651\u0670\u200C\u200D\u060C\u061F\u06D4()[]."
      U"\u2B50\u222B\u00AB\u00BB",
      true, 11);
  // Both directions in one paragraph: Latin and Urdu words, Western and Urdu digits (a level up in right-to-left
  // text), Arabic digits, brackets that pair across directions, explicit embeddings, isolates and marks.
  const std::u32string mixed =
      U"aV fi1 2\u0627\u0628\u06A9\u0644\u0645\u06C1 \u06F1\u06F2\u0663 ()[].,:-+%\u060C\u064E\u0301\u200C\u03B1\u222B"
      U"\u2B50\u202A\u202B\u202C\u2066\u2067\u2069\u200F\u200E";
  // These strings reach the FriBidi levels and the reordering of runs in VisualRuns, in both
  // paragraph directions.
  ExpectRandomTextsSameBothWays(mixed, false, 13);
  ExpectRandomTextsSameBothWays(mixed, true, 17);
}

}  // namespace
}  // namespace explore
