#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/font_files.h"
#include "engine/text/line_breaking.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"

namespace explore {
namespace {

// Subscripts and superscripts: smaller, and moved off the baseline by a share of the surrounding size.
constexpr float kScriptScale = 0.7f;
constexpr float kSuperShift = 0.36f;
constexpr float kSubShift = -0.16f;
// Glyphs are placed to a quarter pixel: sharp, and cursive joins still meet.
constexpr int kSubpixelSteps = 4;
// Ink may spill this many device pixels past the box (antialiasing, overhangs) before it counts as overflow.
constexpr float kOverflowTolerance = 1.0f;
constexpr float kMinPixelSize = 1.0f;
constexpr float kMaxPixelSize = 512.0f;  // a glyph must fit an atlas page
// Pixel sizes are kept to a quarter pixel, so a size tween makes a few faces, not one a frame.
constexpr int kSizeStep26 = 16;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// Shaping fonts kept at once. Each holds its font's layout tables and their accelerators (tens of KiB, more for
// Nastaliq), and a tweened size makes a face a frame, so the least recently used go; a busy screen uses far fewer.
constexpr int kKeptShapingFonts = 24;

struct FontFile {
  std::string path;
  std::vector<uint8_t> bytes;
  FT_Face probe = nullptr;  // for coverage questions
  bool urdu = false;
};

struct RasterGlyph {
  AtlasGlyph atlas;
  int left = 0, top = 0;  // bitmap offset from the pen, y up
};

struct LineOut {
  std::vector<GlyphQuad> quads;     // in device pixels, origin at the pen start on the baseline
  float width = 0;                  // the pen's advance
  float inkLeft = 0, inkRight = 0;  // ink reaching past the pen's start or end (Nastaliq often does)
  float ascent = 0, descent = 0;    // positive, in device pixels
};

bool IgnorableForFonts(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F);
}

// Marks and joiners stay in the font of the letter they belong to.
bool Attaches(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) ||
         c == 0x200C || c == 0x200D;
}

bool FirstStrongIsRtl(std::u32string_view text) {
  for (char32_t c : text) {
    FriBidiCharType type = fribidi_get_bidi_type(c);
    if (FRIBIDI_IS_STRONG(type)) return FRIBIDI_IS_RTL(type);
  }
  return false;
}

uint64_t GlyphKey(int sized, unsigned index, int fx, int fy) {
  return (static_cast<uint64_t>(sized) << 28) | (static_cast<uint64_t>(index & 0xFFFFFF) << 4) |
         (static_cast<uint64_t>(fx) << 2) | static_cast<uint64_t>(fy);
}

int FloorDiv64(int v) { return v >= 0 ? v / 64 : -((-v + 63) / 64); }

}  // namespace

namespace {

// Enough for every label of a busy screen and the next one; past it the store starts afresh.
constexpr size_t kKeptLayouts = 2048;

// Everything a layout depends on, as bytes: the text, then the style and the box.
std::string LayoutKey(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                      float pixelScale) {
  std::string key(text);
  key.push_back('\0');
  auto add = [&key](const auto& value) {
    const char* bytes = reinterpret_cast<const char*>(&value);
    key.append(bytes, sizeof value);
  };
  add(style.size);
  add(style.color.r);
  add(style.color.g);
  add(style.color.b);
  add(style.color.a);
  add(style.lineSpacing);
  add(boxWidth);
  add(boxHeight);
  add(pixelScale);
  key.push_back(static_cast<char>(style.bold | style.italic << 1 | style.wrap << 2 | style.richText << 3));
  key.push_back(static_cast<char>(style.hAlign));
  key.push_back(static_cast<char>(style.vAlign));
  return key;
}

}  // namespace

struct TextEngine::State {
  FT_Library library = nullptr;
  std::vector<std::unique_ptr<FontFile>> fonts;
  int primary[4] = {-1, -1, -1, -1};  // regular, bold, italic, bold italic
  std::vector<int> fallbacks;
  std::vector<std::string> missingFonts;
  std::map<std::pair<int, int>, int> sizedIndex;  // (font, 26.6 pixel size) → sized
  std::vector<ShapingFace> sized;  // the shaping font is made when first shaped with and kept while in use
  std::vector<int> fontOfSized;
  std::vector<uint64_t> lastShaped;  // by sized face, on the shaping clock
  uint64_t shapingClock = 0;
  int shapingFonts = 0;
  ShapingRoute route = ShapingRoute::Direct;
  std::unordered_map<uint64_t, RasterGlyph> raster;
  GlyphAtlas atlas;
  std::unordered_map<std::string, TextLayout>
      layouts;  // by LayoutKey; the atlas never moves a glyph, so they stay true

  ~State() {
    for (ShapingFace& s : sized) {
      if (s.font) hb_font_destroy(s.font);
      if (s.face) FT_Done_Face(s.face);
    }
    for (auto& f : fonts) FT_Done_Face(f->probe);
    if (library) FT_Done_FreeType(library);
  }

  int LoadFont(const std::string& path, std::string* error) {
    // Read whole in one call: a character at a time took 12 ms of the engine's start for the five fonts.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    auto font = std::make_unique<FontFile>();
    if (size >= 0) {
      font->bytes.resize(static_cast<size_t>(size));
      in.seekg(0);
      in.read(reinterpret_cast<char*>(font->bytes.data()), size);
    }
    if (size < 0 || !in) {
      if (error) *error = "cannot open " + path;
      return -1;
    }
    font->path = path;
    if (FT_New_Memory_Face(library, font->bytes.data(), static_cast<FT_Long>(font->bytes.size()), 0, &font->probe)) {
      if (error) *error = "not a font FreeType can read: " + path;
      return -1;
    }
    font->urdu = path.find("Nastaliq") != std::string::npos;
    fonts.push_back(std::move(font));
    return static_cast<int>(fonts.size()) - 1;
  }

  int Sized(int font, int size26) {
    auto key = std::make_pair(font, size26);
    auto it = sizedIndex.find(key);
    if (it != sizedIndex.end()) return it->second;
    const FontFile& f = *fonts[font];
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, f.bytes.data(), static_cast<FT_Long>(f.bytes.size()), 0, &face) ||
        FT_Set_Char_Size(face, 0, size26, 72, 72)) {
      Log::Error("cannot size font " + f.path);
      if (face) FT_Done_Face(face);
      face = nullptr;
    }
    sized.push_back({face, nullptr, f.urdu});
    fontOfSized.push_back(font);
    lastShaped.push_back(0);
    int id = static_cast<int>(sized.size()) - 1;
    sizedIndex[key] = id;
    return id;
  }

  int PrimaryFor(const CharStyle& s) const {
    int wanted = s.bold && s.italic ? 3 : s.bold ? 1 : s.italic ? 2 : 0;
    if (primary[wanted] >= 0) return primary[wanted];
    if (s.bold && primary[1] >= 0) return primary[1];
    return primary[0];
  }

  bool Has(int font, char32_t c) const { return font >= 0 && FT_Get_Char_Index(fonts[font]->probe, c) != 0; }

  // The first font of the chain with the character; the chain's head (or -1) when none has it.
  int FontFor(char32_t c, const CharStyle& style, bool* found) const {
    int head = PrimaryFor(style);
    *found = true;
    if (Has(head, c)) return head;
    for (int f : fallbacks)
      if (Has(f, c)) return f;
    *found = false;
    if (head >= 0) return head;
    return fallbacks.empty() ? -1 : fallbacks.front();
  }

  const RasterGlyph* Rasterise(int sizedId, unsigned index, int fx, int fy) {
    uint64_t key = GlyphKey(sizedId, index, fx, fy);
    auto it = raster.find(key);
    if (it != raster.end()) return &it->second;
    FT_Face face = sized[sizedId].face;
    RasterGlyph glyph;
    if (face && FT_Load_Glyph(face, index, kLoadFlags) == 0) {
      FT_GlyphSlot slot = face->glyph;
      if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Translate(&slot->outline, fx * 64 / kSubpixelSteps, fy * 64 / kSubpixelSteps);
      }
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& b = slot->bitmap;
        if (std::optional<AtlasGlyph> placed =
                atlas.Insert(key, static_cast<int>(b.width), static_cast<int>(b.rows), b.buffer, b.pitch)) {
          glyph.atlas = *placed;
          glyph.left = slot->bitmap_left;
          glyph.top = slot->bitmap_top;
        }
      }
    }
    return &(raster[key] = glyph);
  }

  // Makes the shaping fonts of the faces in [start, end) that have none, letting the least recently used others go.
  void KeepShapingFonts(const std::vector<int>& charSized, size_t start, size_t end) {
    ++shapingClock;
    for (size_t i = start; i < end; ++i) {
      ShapingFace& face = sized[charSized[i]];
      lastShaped[charSized[i]] = shapingClock;
      if (face.face && !face.font) {
        face.font = MakeShapingFont(face.face, kLoadFlags);
        ++shapingFonts;
      }
    }
    while (shapingFonts > kKeptShapingFonts) {
      int oldest = -1;
      for (size_t id = 0; id < sized.size(); ++id)
        if (sized[id].font && lastShaped[id] < shapingClock && (oldest < 0 || lastShaped[id] < lastShaped[oldest]))
          oldest = static_cast<int>(id);
      if (oldest < 0) break;
      hb_font_destroy(sized[oldest].font);
      sized[oldest].font = nullptr;
      --shapingFonts;
    }
  }

  std::vector<ShapedGlyph> Shape(const std::u32string& text, const std::vector<int>& charSized, size_t start,
                                 size_t end, bool rtl) {
    if (end <= start) return {};
    KeepShapingFonts(charSized, start, end);
    return ShapeText(std::u32string_view(text).substr(start, end - start),
                     std::span<const int>(charSized).subspan(start, end - start), sized, rtl, kLoadFlags, route);
  }
};

TextEngine::TextEngine() : state_(std::make_unique<State>()) {
  if (FT_Init_FreeType(&state_->library)) {
    Log::Error("FreeType did not start; text will not draw");
    state_->library = nullptr;
    return;
  }
  FontChainFiles files = FindStandardFonts();
  state_->missingFonts = files.missing;
  const std::string* primaries[4] = {&files.regular, &files.bold, &files.italic, &files.boldItalic};
  for (int i = 0; i < 4; ++i) {
    if (primaries[i]->empty()) continue;
    std::string error;
    state_->primary[i] = state_->LoadFont(*primaries[i], &error);
    if (state_->primary[i] < 0) Log::Warning(error);
  }
  for (const std::string& path : files.fallbacks) AddFallbackFont(path);
  for (const std::string& name : files.missing) Log::Warning("font not found: " + name);
}

TextEngine::~TextEngine() = default;

bool TextEngine::AddFallbackFont(const std::string& path, std::string* error) {
  if (!state_->library) {
    if (error) *error = "FreeType did not start";
    return false;
  }
  std::string reason;
  int font = state_->LoadFont(path, &reason);
  if (font < 0) {
    Log::Warning(reason);
    if (error) *error = reason;
    return false;
  }
  state_->fallbacks.push_back(font);
  state_->layouts.clear();  // a new font may draw what was missing
  return true;
}

void ShapeEverythingWithRaqm(TextEngine& engine) {
  engine.state_->route = ShapingRoute::RaqmOnly;
  engine.state_->layouts.clear();
}

const std::vector<std::string>& TextEngine::MissingFonts() const { return state_->missingFonts; }

GlyphAtlas& TextEngine::Atlas() { return state_->atlas; }

TextLayout TextEngine::Layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                              float pixelScale) {
  std::string key = LayoutKey(text, style, boxWidth, boxHeight, pixelScale);
  auto& layouts = state_->layouts;
  if (auto it = layouts.find(key); it != layouts.end()) return it->second;
  if (layouts.size() >= kKeptLayouts) layouts.clear();
  TextLayout layout = Shape(text, style, boxWidth, boxHeight, pixelScale);
  layouts.emplace(std::move(key), layout);
  return layout;
}

TextLayout TextEngine::Shape(std::string_view source, const TextStyle& style, float boxWidth, float boxHeight,
                             float pixelScale) {
  State& s = *state_;
  TextLayout layout;
  if (!(pixelScale > 0) || !std::isfinite(pixelScale)) pixelScale = 1;
  CharStyle base{style.size, style.bold, style.italic, style.color, Script::Normal};
  StyledText styled = ParseRichText(source, base, style.richText);
  std::u32string& text = styled.text;
  for (char32_t& c : text)
    if (c == U'\t') c = U' ';

  // Fonts and sizes per character, and what no font has.
  const size_t n = text.size();
  if (n == 0) return layout;
  std::vector<int> charSized(n, 0);
  std::vector<float> shift(n, 0);  // baseline offset, device pixels
  int baseFont = s.PrimaryFor(base);
  if (baseFont < 0 && !s.fallbacks.empty()) baseFont = s.fallbacks.front();
  if (baseFont < 0 || !s.library) {
    for (char32_t c : text)
      if (!IgnorableForFonts(c) &&
          std::find(layout.missingGlyphs.begin(), layout.missingGlyphs.end(), c) == layout.missingGlyphs.end())
        layout.missingGlyphs.push_back(c);
    return layout;
  }
  auto size26 = [&](float size) {
    float pixels = size * pixelScale;
    pixels = std::isfinite(pixels) ? Clamp(pixels, kMinPixelSize, kMaxPixelSize) : kMinPixelSize;
    return static_cast<int>(std::lround(pixels * 64 / kSizeStep26)) * kSizeStep26;
  };
  int previousFont = baseFont;
  for (size_t i = 0; i < n; ++i) {
    const CharStyle& cs = styled.styles[i];
    float size = cs.script == Script::Normal ? cs.size : cs.size * kScriptScale;
    shift[i] = cs.script == Script::Super ? kSuperShift * cs.size * pixelScale
               : cs.script == Script::Sub ? kSubShift * cs.size * pixelScale
                                          : 0;
    char32_t c = text[i];
    int font = 0;
    if (Attaches(c) && (s.Has(previousFont, c) || c == 0x200C || c == 0x200D)) {
      font = previousFont;
    } else if (IgnorableForFonts(c) || ((c == U' ' || c == 0xA0) && s.Has(previousFont, c))) {
      // Spaces take the width the surrounding script's font gives them.
      font = previousFont;
    } else {
      bool found = true;
      font = s.FontFor(c, cs, &found);
      if (!found &&
          std::find(layout.missingGlyphs.begin(), layout.missingGlyphs.end(), c) == layout.missingGlyphs.end()) {
        layout.missingGlyphs.push_back(c);
      }
    }
    previousFont = font;
    charSized[i] = s.Sized(font, size26(size));
  }

  // The primary font's own ascent and descent at a size: the least a line takes, whatever its ink.
  auto nominal = [&](float size, float* ascent, float* descent) {
    int id = s.Sized(baseFont, size26(size));
    if (FT_Face face = s.sized[id].face) {
      *ascent = std::max(*ascent, face->size->metrics.ascender / 64.0f);
      *descent = std::max(*descent, -face->size->metrics.descender / 64.0f);
    }
  };

  std::vector<LineOut> lines;
  const float maxWidth = style.wrap && boxWidth > 0 ? boxWidth * pixelScale : 0;
  size_t paragraphStart = 0;
  while (paragraphStart <= n) {
    size_t paragraphEnd = text.find(U'\n', paragraphStart);
    if (paragraphEnd == std::u32string::npos) paragraphEnd = n;
    size_t contentEnd = paragraphEnd;
    if (contentEnd > paragraphStart && text[contentEnd - 1] == U'\r') --contentEnd;
    std::u32string_view paragraph = std::u32string_view(text).substr(paragraphStart, contentEnd - paragraphStart);
    bool rtl = FirstStrongIsRtl(paragraph);

    std::vector<float> advances(paragraph.size(), 0);
    const std::vector<ShapedGlyph> shapedParagraph = s.Shape(text, charSized, paragraphStart, contentEnd, rtl);
    for (const ShapedGlyph& g : shapedParagraph)
      if (g.cluster < advances.size()) advances[g.cluster] += g.advance26 / 64.0f;

    const size_t firstLine = lines.size();
    for (const LineRange& range : BreakLines(paragraph, advances, maxWidth)) {
      LineOut line;
      size_t start = paragraphStart + range.start, end = paragraphStart + range.end;
      nominal(style.size, &line.ascent, &line.descent);
      // A line that is the whole paragraph (most labels) is shaped already; a shorter one is shaped on its own.
      const bool wholeParagraph = start == paragraphStart && end == contentEnd;
      std::vector<ShapedGlyph> shapedLine;
      if (!wholeParagraph) shapedLine = s.Shape(text, charSized, start, end, rtl);
      for (const ShapedGlyph& g : wholeParagraph ? shapedParagraph : shapedLine) {
        size_t ci = start + g.cluster;
        const CharStyle& cs = styled.styles[std::min(ci, n - 1)];
        if (s.fontOfSized[g.face] == baseFont || s.fontOfSized[g.face] == s.PrimaryFor(cs)) {
          nominal(cs.script == Script::Normal ? cs.size : cs.size * kScriptScale, &line.ascent, &line.descent);
        }
        line.width += g.advance26 / 64.0f;
        int y26 = g.y26 + static_cast<int>(std::lround(shift[std::min(ci, n - 1)] * 64));
        int ix = FloorDiv64(g.x26), iy = FloorDiv64(y26);
        int fx = (g.x26 - ix * 64) * kSubpixelSteps / 64, fy = (y26 - iy * 64) * kSubpixelSteps / 64;
        const RasterGlyph* r = s.Rasterise(g.face, g.index, fx, fy);
        if (r->atlas.page < 0 || r->atlas.width == 0 || r->atlas.height == 0) continue;
        GlyphQuad q;
        float x0 = static_cast<float>(ix + r->left), top = static_cast<float>(iy + r->top);
        q.rect = {x0, top - r->atlas.height, static_cast<float>(r->atlas.width), static_cast<float>(r->atlas.height)};
        constexpr float kPage = GlyphAtlas::kPageSize;
        q.uv = {r->atlas.x / kPage, r->atlas.y / kPage, r->atlas.width / kPage, r->atlas.height / kPage};
        q.page = r->atlas.page;
        q.color = cs.color;
        line.inkLeft = std::min(line.inkLeft, x0);
        line.inkRight = std::max(line.inkRight, x0 + r->atlas.width);
        line.ascent = std::max(line.ascent, top);
        line.descent = std::max(line.descent, -(top - r->atlas.height));
        line.quads.push_back(q);
      }
      lines.push_back(std::move(line));
    }
    // Lines of one paragraph share the tallest ink and font extents, so a wrapped paragraph keeps an even pitch.
    float ascent = 0, descent = 0;
    for (size_t i = firstLine; i < lines.size(); ++i) {
      ascent = std::max(ascent, lines[i].ascent);
      descent = std::max(descent, lines[i].descent);
    }
    for (size_t i = firstLine; i < lines.size(); ++i) {
      lines[i].ascent = ascent;
      lines[i].descent = descent;
    }
    paragraphStart = paragraphEnd + 1;
  }
  layout.lineCount = static_cast<int>(lines.size());

  // Stack the lines: the distance between baselines is what the ink and the fonts need, times the spacing.
  const float lineSpacing = std::isfinite(style.lineSpacing) ? Clamp(style.lineSpacing, 0, 10) : 1;
  std::vector<float> baselines(lines.size(), 0);
  float y = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) y -= (lines[i - 1].descent + lines[i].ascent) * lineSpacing;
    baselines[i] = y;
  }
  float blockHeight = lines.empty() ? 0 : lines.front().ascent - baselines.back() + lines.back().descent;
  layout.blockHeight = blockHeight / pixelScale;
  float boxW = boxWidth > 0 ? boxWidth * pixelScale : 0;
  float boxH = boxHeight > 0 ? boxHeight * pixelScale : blockHeight;
  // Lines align by their full extent, ink included, so overhanging strokes stay in the box.
  auto extent = [](const LineOut& l) { return std::max(l.width, l.inkRight) - l.inkLeft; };
  float widest = 0;
  for (const LineOut& l : lines) widest = std::max(widest, extent(l));
  layout.extent = widest / pixelScale;
  if (boxW <= 0) boxW = widest;
  float top = style.vAlign == VAlign::Top      ? boxH
              : style.vAlign == VAlign::Middle ? (boxH + blockHeight) / 2
                                               : blockHeight;
  float firstBaseline = std::round(top - (lines.empty() ? 0 : lines.front().ascent));

  bool anyInk = false;
  float inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    LineOut& line = lines[i];
    float x = style.hAlign == HAlign::Left     ? 0
              : style.hAlign == HAlign::Center ? (boxW - extent(line)) / 2
                                               : boxW - extent(line);
    x = std::round(x - line.inkLeft);
    float baseline = firstBaseline + std::round(baselines[i]);
    for (GlyphQuad& q : line.quads) {
      q.rect.x += x;
      q.rect.y += baseline;
      if (!anyInk) {
        inkX0 = q.rect.x, inkY0 = q.rect.y, inkX1 = q.rect.x + q.rect.width, inkY1 = q.rect.y + q.rect.height;
        anyInk = true;
      }
      inkX0 = std::min(inkX0, q.rect.x);
      inkY0 = std::min(inkY0, q.rect.y);
      inkX1 = std::max(inkX1, q.rect.x + q.rect.width);
      inkY1 = std::max(inkY1, q.rect.y + q.rect.height);
      q.rect = {q.rect.x / pixelScale, q.rect.y / pixelScale, q.rect.width / pixelScale, q.rect.height / pixelScale};
      layout.glyphs.push_back(q);
    }
  }
  if (anyInk) {
    layout.inkBounds = {inkX0 / pixelScale, inkY0 / pixelScale, (inkX1 - inkX0) / pixelScale,
                        (inkY1 - inkY0) / pixelScale};
    bool outX = boxWidth > 0 && (inkX0 < -kOverflowTolerance || inkX1 > boxWidth * pixelScale + kOverflowTolerance);
    bool outY = boxHeight > 0 && (inkY0 < -kOverflowTolerance || inkY1 > boxHeight * pixelScale + kOverflowTolerance);
    layout.overflows = outX || outY;
  }
  return layout;
}

TextEngine& DefaultTextEngine() {
  static TextEngine engine;
  return engine;
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                      float pixelScale) {
  return DefaultTextEngine().Layout(text, style, boxWidth, boxHeight, pixelScale);
}

}  // namespace explore
