#pragma once
// Shaping: a stretch of text, with a sized font for each character, becomes positioned glyphs.
// Text is shaped with HarfBuzz on fonts kept for each sized face in use. Raqm, which laid text out before, makes a
// new font for every call, and building its shaping tables again was most of the cost of a new label. Runs are
// found, ordered and split exactly as Raqm finds them (FriBidi's levels, then scripts and faces), so both give the
// same glyphs; the Raqm route stays for tests that compare the two. Private to engine/text.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace explore {

// A font file at one pixel size: its FreeType face and the HarfBuzz font shaped through it.
struct ShapingFace {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  bool urdu = false;  // Nastaliq: shaped in the Urdu language
};

// The HarfBuzz font of a sized face, reading glyph metrics with FreeType's load flags; null without a face.
// It holds a reference to the face; destroy it with hb_font_destroy.
hb_font_t* MakeShapingFont(FT_Face face, int loadFlags);

struct ShapedGlyph {
  int face = 0;  // index of its ShapingFace
  unsigned index = 0;
  int x26 = 0, y26 = 0;  // pen position plus offsets, 26.6 pixels from the start
  size_t cluster = 0;    // first character of the glyph's cluster, in the shaped text
  int advance26 = 0;
};

enum class ShapingRoute { Direct, RaqmOnly };

// Shapes text (a paragraph or a line of one) in which text[i] is drawn with faces[charFace[i]]; rtl gives the
// paragraph's direction. Glyphs come in visual order. Nothing is shaped when a character's face did not load.
std::vector<ShapedGlyph> ShapeText(std::u32string_view text, std::span<const int> charFace,
                                   std::span<const ShapingFace> faces, bool rtl, int loadFlags,
                                   ShapingRoute route = ShapingRoute::Direct);

class TextEngine;
// Makes an engine shape all its text through Raqm, the way every label was shaped before fonts were kept; for
// tests that compare the two routes.
void ShapeEverythingWithRaqm(TextEngine& engine);

}  // namespace explore
