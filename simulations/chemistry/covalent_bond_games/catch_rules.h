#pragma once
// The rules of the catching game: a formula is a list of atoms and counts, the flask holds what was caught, and a
// catch wins, loses or waits for more.
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace CovalentBond {

// One kind of atom of a formula, and how many of it: "H" 2 in H2O.
struct Symbol {
  std::string Atom;
  int Count = 1;
};
RECORD(Symbol, Atom, Count);

// One catching level: a covalent molecule's atoms in the order its formula is written.
struct Classic_Level {
  std::vector<::CovalentBond::Symbol> Symbol;
};
RECORD(Classic_Level, Symbol);

// A match lasts this long, in seconds of game time.
inline constexpr float kMatchSeconds = 60;

// The formula as the target shows it: each atom followed by its count as a subscript when the count is above 1
// ("H<sub>2</sub>O").
std::string FormulaText(const std::vector<Symbol>& formula);
// The same in words for a sentence: "2 hydrogen atoms and 1 oxygen atom".
std::string AtomsInWords(const std::vector<Symbol>& formula);

// Adds one atom to what the flask holds (one entry a kind, in order of first catch) and returns that entry's count.
int Pot(std::vector<Symbol>& potted, const std::string& atom);

enum class CatchOutcome { Waiting, Won, Lost };
// After a catch of `atom`: lost when the formula has no such atom or the flask now holds more of it than the
// formula; won when every kind of the formula has been caught exactly as often as it says; else waiting.
CatchOutcome JudgeCatch(const std::vector<Symbol>& target, const std::vector<Symbol>& potted, const std::string& atom);

// A level drawn uniformly from `count`, never the one played last (when there are two or more).
int PickLevel(int count, int last, explore::Random& random);

// Stars for a won match by the seconds left on the clock; a lost match has none.
int StarsFor(bool won, float secondsLeft);

}  // namespace CovalentBond
