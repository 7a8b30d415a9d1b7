#include "engine/text/shaping.h"

#include <fribidi.h>
#include <hb-ft.h>
#include <raqm.h>

#include <algorithm>
#include <iterator>

namespace explore {
namespace {

// Nothing in it can leave the paragraph's level: nothing strong of the other direction, no digits (a level up in
// right-to-left text, and Arabic ones in any), no explicit embedding, override or isolate. Nearly every label is so,
// and is one run without asking FriBidi.
bool OneDirection(std::u32string_view text, bool rtl) {
  for (char32_t c : text) {
    FriBidiCharType type = fribidi_get_bidi_type(c);
    if (FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type)) return false;
    bool otherWay = rtl ? (FRIBIDI_IS_STRONG(type) && !FRIBIDI_IS_RTL(type)) || FRIBIDI_IS_NUMBER(type)
                        : FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type);
    if (otherWay) return false;
  }
  return true;
}

struct BidiRun {
  size_t start = 0, end = 0;
  int level = 0;  // odd for right to left
};

// The paragraph's runs of one embedding level, in visual order, as Raqm finds them: FriBidi's levels, then white
// space, boundary neutrals and explicit marks at the end take the paragraph's level, then from the highest level
// down to 1 each sequence of runs at that level or above is reversed. Empty if FriBidi fails.
std::vector<BidiRun> VisualRuns(std::u32string_view text, bool rtl) {
  if (OneDirection(text, rtl)) return {{0, text.size(), rtl ? 1 : 0}};
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(chars, length, types.data());
  fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
  FriBidiParType direction = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
    return {};
  for (size_t i = text.size(); i-- > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]);)
    levels[i] = FRIBIDI_DIR_TO_LEVEL(direction);

  std::vector<BidiRun> runs;
  int highest = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = start + 1;
    while (end < text.size() && levels[end] == levels[start]) ++end;
    runs.push_back({start, end, levels[start]});
    highest = std::max(highest, static_cast<int>(levels[start]));
    start = end;
  }
  for (int level = highest; level > 0; --level) {
    for (int i = static_cast<int>(runs.size()) - 1; i >= 0; --i) {
      if (runs[i].level < level) continue;
      const int last = i;
      while (i - 1 >= 0 && runs[i - 1].level >= level) --i;
      std::reverse(runs.begin() + i, runs.begin() + last + 1);
      --i;  // the run below the level, which the loop steps over
    }
  }
  return runs;
}

// Paired punctuation, each opening mark before its closing one, sorted: a closing mark takes the script its
// opening mark was given.
constexpr char32_t kPairedMarks[] = {0x0028, 0x0029, 0x003C, 0x003E, 0x005B, 0x005D, 0x007B, 0x007D, 0x00AB,
                                     0x00BB, 0x2018, 0x2019, 0x201C, 0x201D, 0x2039, 0x203A, 0x3008, 0x3009,
                                     0x300A, 0x300B, 0x300C, 0x300D, 0x300E, 0x300F, 0x3010, 0x3011, 0x3014,
                                     0x3015, 0x3016, 0x3017, 0x3018, 0x3019, 0x301A, 0x301B};

int PairIndex(char32_t c) {
  const char32_t* end = std::end(kPairedMarks);
  const char32_t* found = std::lower_bound(std::begin(kPairedMarks), end, c);
  return found != end && *found == c ? static_cast<int>(found - std::begin(kPairedMarks)) : -1;
}

// The script each character is shaped in, resolved as Raqm resolves it: common characters (spaces, digits,
// punctuation) and inherited ones (marks) take the script before them, paired marks that of their opening mark,
// and those still common or inherited that of the character after them. The script picks the font's features.
std::vector<hb_script_t> ResolveScripts(std::u32string_view text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(text.size());
  for (size_t i = 0; i < text.size(); ++i) scripts[i] = hb_unicode_script(unicode, text[i]);
  struct Opening {
    int pair;
    hb_script_t script;
  };
  std::vector<Opening> open;
  bool any = false;  // a character has set the running script
  hb_script_t last = HB_SCRIPT_INVALID;
  for (size_t i = 0; i < text.size(); ++i) {
    hb_script_t& script = scripts[i];
    if (script == HB_SCRIPT_COMMON && any) {
      int pair = PairIndex(text[i]);
      if (pair < 0) {
        script = last;
      } else if (pair % 2 == 0) {
        script = last;
        open.push_back({pair, script});
      } else {
        // The matched opening mark stays open: a second closing mark of its kind takes its script too.
        while (!open.empty() && open.back().pair != pair - 1) open.pop_back();
        script = open.empty() ? last : open.back().script;
        if (!open.empty()) last = script;
      }
    } else if (script == HB_SCRIPT_INHERITED && any) {
      script = last;
    } else {
      last = script;
      any = true;
    }
  }
  for (size_t i = text.size() - 1; i-- > 0;)
    if (scripts[i] == HB_SCRIPT_COMMON || scripts[i] == HB_SCRIPT_INHERITED) scripts[i] = scripts[i + 1];
  return scripts;
}

// Each run of one level, in visual order, split wherever the face or the script changes, each piece shaped on its
// face's kept font, as Raqm shapes it: each piece sees the whole text as context but is flagged as its beginning and
// end, and the pieces of a right-to-left run come last first, each already in visual order.
std::vector<ShapedGlyph> ShapeDirectly(std::u32string_view text, std::span<const int> charFace,
                                       std::span<const ShapingFace> faces, bool rtl) {
  const std::vector<BidiRun> runs = VisualRuns(text, rtl);
  const std::vector<hb_script_t> scripts = ResolveScripts(text);
  struct Piece {
    size_t start, end;
    bool rtl;
  };
  std::vector<Piece> pieces;
  for (const BidiRun& run : runs) {
    const size_t first = pieces.size();
    for (size_t start = run.start; start < run.end;) {
      size_t end = start + 1;
      while (end < run.end && charFace[end] == charFace[start] && scripts[end] == scripts[start]) ++end;
      pieces.push_back({start, end, run.level % 2 == 1});
      start = end;
    }
    if (run.level % 2 == 1) std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end());
  }

  std::vector<ShapedGlyph> out;
  hb_buffer_t* buffer = hb_buffer_create();
  const hb_language_t language = hb_language_get_default(), urdu = hb_language_from_string("ur", -1);
  const auto* codes = reinterpret_cast<const uint32_t*>(text.data());
  int pen = 0;
  for (const Piece& piece : pieces) {
    const int face = charFace[piece.start];
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, codes, static_cast<int>(text.size()), static_cast<unsigned>(piece.start),
                        static_cast<int>(piece.end - piece.start));
    hb_buffer_set_script(buffer, scripts[piece.start]);
    hb_buffer_set_language(buffer, faces[face].urdu ? urdu : language);
    hb_buffer_set_direction(buffer, piece.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_shape(faces[face].font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      const hb_glyph_position_t& p = positions[i];
      out.push_back({face, infos[i].codepoint, pen + p.x_offset, p.y_offset, infos[i].cluster, p.x_advance});
      pen += p.x_advance;
    }
  }
  hb_buffer_destroy(buffer);
  return out;
}

std::vector<ShapedGlyph> ShapeWithRaqm(std::u32string_view text, std::span<const int> charFace,
                                       std::span<const ShapingFace> faces, bool rtl, int loadFlags) {
  std::vector<ShapedGlyph> out;
  raqm_t* rq = raqm_create();
  if (!rq) return out;
  bool ok = raqm_set_text(rq, reinterpret_cast<const uint32_t*>(text.data()), text.size()) &&
            raqm_set_par_direction(rq, rtl ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR) &&
            raqm_set_freetype_load_flags(rq, loadFlags);
  for (size_t run = 0; ok && run < text.size();) {
    size_t next = run + 1;
    while (next < text.size() && charFace[next] == charFace[run]) ++next;
    const ShapingFace& face = faces[charFace[run]];
    ok = raqm_set_freetype_face_range(rq, face.face, run, next - run);
    if (ok && face.urdu) raqm_set_language(rq, "ur", run, next - run);
    run = next;
  }
  size_t count = 0;
  raqm_glyph_t* glyphs = ok && raqm_layout(rq) ? raqm_get_glyphs(rq, &count) : nullptr;
  int pen = 0;
  for (size_t i = 0; glyphs && i < count; ++i) {
    const raqm_glyph_t& g = glyphs[i];
    // Raqm gives each glyph the face of its cluster's first character.
    int face = g.cluster < charFace.size() ? charFace[g.cluster] : -1;
    if (face < 0 || faces[face].face != g.ftface) continue;
    out.push_back({face, g.index, pen + g.x_offset, g.y_offset, g.cluster, g.x_advance});
    pen += g.x_advance;
  }
  raqm_destroy(rq);
  return out;
}

}  // namespace

hb_font_t* MakeShapingFont(FT_Face face, int loadFlags) {
  if (!face) return nullptr;
  hb_font_t* font = hb_ft_font_create_referenced(face);
  hb_ft_font_set_load_flags(font, loadFlags);
  return font;
}

std::vector<ShapedGlyph> ShapeText(std::u32string_view text, std::span<const int> charFace,
                                   std::span<const ShapingFace> faces, bool rtl, int loadFlags, ShapingRoute route) {
  if (text.empty() || charFace.size() < text.size()) return {};
  for (size_t i = 0; i < text.size(); ++i)
    if (!faces[charFace[i]].face || !faces[charFace[i]].font) return {};
  if (route == ShapingRoute::RaqmOnly) return ShapeWithRaqm(text, charFace, faces, rtl, loadFlags);
  return ShapeDirectly(text, charFace, faces, rtl);
}

}  // namespace explore
