/*
 * Turns marked-up UTF-8 into plain characters with one style each. ParseRichText scans the decoded
 * text, hands what lies between the brackets to ReadTag, and keeps a stack of open tags beside the
 * style they add up to. An opening tag is applied on top of the current style; a closing tag
 * removes one entry and has the style rebuilt. Whatever is not accepted as a tag is copied out as
 * ordinary text, brackets included.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <optional>

#include "engine/text/utf8.h"

namespace explore {
namespace {

// A tag's text is short; this bounds the search for its ">" so a stray "<" costs little.
constexpr size_t kMaxTagLength = 32;
constexpr float kMaxTagSize = 400;

enum class TagKind { Bold, Italic, Sub, Super, Colour, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color colour;
  float size = 0;
};

std::optional<TagKind> KindOf(std::u32string_view name) {
  if (name == U"b") return TagKind::Bold;
  if (name == U"i") return TagKind::Italic;
  if (name == U"sub") return TagKind::Sub;
  if (name == U"sup") return TagKind::Super;
  if (name == U"color") return TagKind::Colour;
  if (name == U"size") return TagKind::Size;
  return std::nullopt;
}

// Reads the tag inside "<" and ">", or nothing when it is not one of ours.
std::optional<Tag> ReadTag(std::u32string_view inside) {
  Tag tag;
  if (!inside.empty() && inside[0] == U'/') {
    tag.closing = true;
    inside.remove_prefix(1);
  }
  size_t equals = inside.find(U'=');
  // Without an equals sign `equals` is npos, and substr then takes all the rest as the name.
  std::u32string_view name = inside.substr(0, equals);
  std::optional<TagKind> kind = KindOf(name);
  if (!kind) return std::nullopt;
  tag.kind = *kind;
  bool wantsValue = tag.kind == TagKind::Colour || tag.kind == TagKind::Size;
  if (tag.closing || !wantsValue) {
    // Closing tags and those without a value refuse one, so "b=1" and "/size=20" stay visible as
    // text.
    if (equals != std::u32string_view::npos) return std::nullopt;
    return tag;
  }
  if (equals == std::u32string_view::npos) return std::nullopt;
  std::string value = EncodeUtf8(inside.substr(equals + 1));
  if (tag.kind == TagKind::Colour) {
    if (!Color::Parse(value.c_str(), tag.colour)) return std::nullopt;
    return tag;
  }
  float size = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The number must use up the whole value, so "20px" is refused. Writing !(size > 0) also turns
  // away NaN, which from_chars can produce.
  if (error != std::errc() || end != value.data() + value.size() || !(size > 0) || size > kMaxTagSize) {
    return std::nullopt;
  }
  tag.size = size;
  return tag;
}

// Sub and Super set the same field, so the tag applied last wins, as it does for nested colours
// and sizes.
CharStyle Apply(CharStyle style, const Tag& tag) {
  switch (tag.kind) {
    case TagKind::Bold:
      style.bold = true;
      break;
    case TagKind::Italic:
      style.italic = true;
      break;
    case TagKind::Sub:
      style.script = Script::Sub;
      break;
    case TagKind::Super:
      style.script = Script::Super;
      break;
    case TagKind::Colour:
      style.color = tag.colour;
      break;
    case TagKind::Size:
      style.size = tag.size;
      break;
  }
  return style;
}

}  // namespace

StyledText ParseRichText(std::string_view source, const CharStyle& base, bool rich) {
  std::u32string text = DecodeUtf8(source);
  StyledText out;
  out.text.reserve(text.size());
  out.styles.reserve(text.size());
  std::vector<Tag> open;
  CharStyle style = base;
  for (size_t i = 0; i < text.size(); ++i) {
    if (rich && text[i] == U'<') {
      size_t close = text.find(U'>', i + 1);
      if (close != std::u32string::npos && close - i - 1 <= kMaxTagLength) {
        std::optional<Tag> tag = ReadTag(std::u32string_view(text).substr(i + 1, close - i - 1));
        if (tag && !tag->closing) {
          open.push_back(*tag);
          style = Apply(style, *tag);
          i = close;
          continue;
        }
        if (tag) {
          // Closes the innermost open tag of its kind, so slightly crossed tags still end where written.
          auto it = open.rbegin();
          while (it != open.rend() && it->kind != tag->kind) ++it;
          if (it != open.rend()) {
            // A reverse iterator's base lies one past its element, so stepping once more makes it
            // point at the tag itself.
            open.erase(std::next(it).base());
            // A single tag cannot be undone in place, as it may have hidden an outer one. With b
            // and then i open, closing b replays only i, so the text after it is italic and not
            // bold.
            style = base;
            for (const Tag& t : open) style = Apply(style, t);
            i = close;
            continue;
          }
        }
      }
    }
    // Also reached by a bracket that began no tag and by a closing tag with no partner. Only that
    // one character is copied, so a real tag further along is still found. Both pushes go together
    // to keep one style for each character.
    out.text.push_back(text[i]);
    out.styles.push_back(style);
  }
  return out;
}

}  // namespace explore
