#pragma once
// Shaped, wrapped, bidirectional text laid out in a box, as glyph quads on atlas pages.
// Layout never alters the caller's string; tags are read from it only when richText is on.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"

namespace explore {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 24;  // in box units: pixels at the design resolution
  bool bold = false;
  bool italic = false;
  Color color = {0x1B / 255.0f, 0x25 / 255.0f, 0x40 / 255.0f, 1};
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;
  float lineSpacing = 1;  // multiplies the distance between baselines
  bool richText = true;   // off for text from the host or a server: shown literally
};

struct GlyphQuad {
  Rect rect;  // in the box: origin at its bottom left, y up
  Rect uv;    // on the atlas page, top left origin
  int page = 0;
  Color color;
};

struct TextLayout {
  std::vector<GlyphQuad> glyphs;  // in visual order, line by line
  Rect inkBounds;                 // of all glyphs, in the box's coordinates
  // The widest line's advance with any ink reaching past it: a box this wide holds the lines aligned any way.
  float extent = 0;
  int lineCount = 0;
  float blockHeight = 0;                // the lines stacked, from the first line's ascent to the last one's descent
  bool overflows = false;               // ink leaves the box
  std::vector<char32_t> missingGlyphs;  // code points that no font could draw, each once
};

// Fonts, shaping and the glyph atlas. Not thread safe: use from one thread.
class TextEngine {
 public:
  // Finds Inter and the fallback fonts under the system font folders.
  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Appends a font to the fallback chain; false with a reason if FreeType cannot read it.
  bool AddFallbackFont(const std::string& path, std::string* error = nullptr);
  // Standard font files that were not found (the text still lays out with what was).
  const std::vector<std::string>& MissingFonts() const;

  // boxWidth <= 0 lays out without wrapping or horizontal overflow; boxHeight <= 0 likewise vertically.
  // pixelScale is device pixels per box unit: glyphs are rasterised at size × pixelScale.
  // Layouts are kept: labels are drawn every frame, and shaping the same text again is most of a still frame's cost.
  TextLayout Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                    float pixelScale = 1);

  GlyphAtlas& Atlas();

 private:
  // Tests lay texts out both ways: through the kept shaping fonts, and with everything through the bidi wrapper.
  friend void ShapeEverythingWithRaqm(TextEngine& engine);
  TextLayout Shape(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, float pixelScale);
  struct State;
  std::unique_ptr<State> state_;
};

// The process's shared engine, made on first use.
TextEngine& DefaultTextEngine();
TextLayout LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                      float pixelScale = 1);

}  // namespace explore
