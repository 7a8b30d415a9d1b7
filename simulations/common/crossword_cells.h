#pragma once
// What the crossword's components share about cells: their colours and children, and the two forms' rules.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/shown.h"
#include "simulations/common/crossword.h"

namespace CrossWord::cells {

using explore::kit::SetShown;

// Cell colours.
inline constexpr explore::Color kWhite{1, 1, 1, 1};
inline constexpr explore::Color kSelected{1, 0.92156863f, 0.015686275f, 1};
// Right and wrong are pale fills of the theme's right and wrong colours, never colour alone: a cell painted either
// way also shows its tick or its cross.
inline constexpr explore::Color kRight{0.8627451f, 0.98823529f, 0.90588235f, 1};   // #DCFCE7
inline constexpr explore::Color kWrong{0.99607843f, 0.88627451f, 0.88627451f, 1};  // #FEE2E2
// Squares of no word are the theme's ink (#1B2540), the darkest colour of the page, not a pure black.
inline constexpr explore::Color kBlack{0.10588235f, 0.14509804f, 0.25098039f, 1};
// Black cells hold filler text, so that they count as filled when the grid is tested for completeness.
inline constexpr const char* kFiller = "Hello";
// Where the grid's corner is pinned, in the grid area's design pixels.
inline constexpr explore::Vec3 kGridSettingPosition{-438, 350, 0};

// The two forms of the game.
struct Rules {
  int passes;              // one-time passes of MoveNextWordHelper
  int mergeTags;           // shared starting cells, "T1" to "Tn"
  float firstSelectAgain;  // seconds after start at which the first clue is selected again
  float letterShare;       // the most of a square's side its letter's type size may take
};
// A Nastaliq letter stands much taller than its type size and shares its square with the clue number's corner, so it
// takes a smaller share of the square than a Latin capital under its number.
inline Rules RulesFor(Variant v) { return v == Variant::Urdu ? Rules{9, 7, 1.0f, 0.5f} : Rules{7, 6, 0.5f, 0.64f}; }

// The number k of a tag "Tk" with 1 ≤ k ≤ limit, else 0.
inline int MergeTagNumber(const std::string& tag, int limit) {
  if (tag.size() != 2 || tag[0] != 'T') return 0;
  int k = tag[1] - '0';
  return k >= 1 && k <= limit ? k : 0;
}

inline explore::Object* Child(explore::Object* cell, const char* name) { return cell ? cell->Find(name) : nullptr; }
inline explore::Label* LetterOf(explore::Object* cell) {
  explore::Object* o = Child(cell, "Letter");
  return o ? o->Get<explore::Label>() : nullptr;
}
inline explore::Label* AnswerOf(explore::Object* cell) {
  explore::Object* o = Child(cell, "Answer");
  return o ? o->Get<explore::Label>() : nullptr;
}
inline void Paint(explore::Object* cell, explore::Color c) {
  if (auto* image = cell ? cell->Get<explore::Image>() : nullptr) image->color = c;
  if (explore::Object* tick = Child(cell, "Tick")) tick->SetActive(c == kRight);
  if (explore::Object* cross = Child(cell, "Cross")) cross->SetActive(c == kWrong);
}
inline void SetButtonOn(explore::Object* cell, bool on) {
  if (auto* b = cell ? cell->Get<explore::Button>() : nullptr) b->SetEnabled(on);
}
inline bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
inline int PositionOf(const std::vector<int>& list, int value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace CrossWord::cells
