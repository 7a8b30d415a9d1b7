#pragma once
// Rich-text tags: <b>, <i>, <sub>, <sup>, <color=#RRGGBB[AA]> and <size=N>, nestable, each closed by its </name>.
// Anything else that starts with "<" (an unknown name, a bad value, a closing tag with nothing open) is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace explore {

enum class Script { Normal, Sub, Super };

struct CharStyle {
  float size = 24;
  bool bold = false;
  bool italic = false;
  Color color = Color::White();
  Script script = Script::Normal;
  constexpr bool operator==(const CharStyle&) const = default;
};

// The visible characters and the style of each.
struct StyledText {
  std::u32string text;
  std::vector<CharStyle> styles;  // one per character
};

// With rich off the whole string is shown as it stands, tags and all.
StyledText ParseRichText(std::string_view text, const CharStyle& base, bool rich = true);

}  // namespace explore
