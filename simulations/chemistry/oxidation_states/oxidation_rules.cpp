/*
 * Works out the oxidation state of one element in a formula by giving the other elements their
 * fixed states and solving for what is left. The parser turns plain text into atom counts and a
 * charge, and the solver subtracts the known states from that charge. A separate step turns the
 * game's rich text into the plain form that the parser reads. Text that does not parse and states
 * that cannot be found come back as an empty optional, not as an error.
 */
#include "simulations/chemistry/oxidation_states/oxidation_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace CHM11C10OXIDATIONSTATE {

namespace {

// Every symbol a formula of the game may hold.
constexpr std::array kSymbols = {"H",  "Li", "B",  "C",  "N",  "O",  "F",  "Na", "Mg", "Al",
                                 "Si", "P",  "S",  "Cl", "K",  "Ca", "Cr", "Mn", "Fe", "Cu",
                                 "Zn", "Br", "Ag", "I",  "Ba", "Rb", "Cs", "Be", "Sr"};
constexpr std::array kAlkaliMetals = {"Li", "Na", "K", "Rb", "Cs"};
constexpr std::array kAlkalineEarthMetals = {"Be", "Mg", "Ca", "Sr", "Ba"};
constexpr std::array kHeavierHalogens = {"Cl", "Br", "I"};

constexpr int kFluorine = -1, kAlkali = +1, kAlkalineEarth = +2, kAluminium = +3;
constexpr int kHydrogen = +1, kHydride = -1, kOxygen = -2, kHalide = -1;

template <size_t N>
bool In(const std::array<const char*, N>& set, std::string_view symbol) {
  // Comparing through string_view matches the characters, not the pointers.
  return std::any_of(set.begin(), set.end(), [&](const char* s) { return symbol == s; });
}

bool FixedMetal(std::string_view s) { return In(kAlkaliMetals, s) || In(kAlkalineEarthMetals, s) || s == "Al"; }

bool Has(const Species& sp, std::string_view symbol) {
  return std::any_of(sp.atoms.begin(), sp.atoms.end(), [&](const auto& a) { return a.first == symbol; });
}

// The state rules 3 to 6 give an element that is not the one asked for.
std::optional<int> FixedState(const Species& sp, const std::string& s) {
  if (s == "F") return kFluorine;
  if (In(kAlkaliMetals, s)) return kAlkali;
  if (In(kAlkalineEarthMetals, s)) return kAlkalineEarth;
  if (s == "Al") return kAluminium;
  if (s == "H") {
    // One atom that is neither H nor a fixed metal makes H +1: NaH gives -1, but the O in NaOH
    // gives +1.
    bool hydride = std::all_of(sp.atoms.begin(), sp.atoms.end(),
                               [](const auto& a) { return a.first == "H" || FixedMetal(a.first); });
    return hydride ? kHydride : kHydrogen;
  }
  if (s == "O") return kOxygen;
  // Beside O or F these halogens have no fixed state, so a formula that asks for another element
  // then gets no answer.
  if (In(kHeavierHalogens, s) && !Has(sp, "O") && !Has(sp, "F")) return kHalide;
  return std::nullopt;
}

// Moves `i` past the digits it reads. No digits means one atom, and `i` stays where it was.
int ReadCount(const std::string& f, size_t& i) {
  int n = 0;
  bool any = false;
  while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
    n = n * 10 + (f[i++] - '0');
    any = true;
  }
  return any ? n : 1;
}

// A repeated element is summed into its first entry, so CH3COOH holds C 2, H 4 and O 2. The solver
// relies on each element having one entry.
void Add(Species& sp, const std::string& symbol, int count) {
  for (auto& a : sp.atoms)
    if (a.first == symbol) {
      a.second += count;
      return;
    }
  sp.atoms.emplace_back(symbol, count);
}

// Reads atoms up to the end or a closing bracket, multiplying each count by `times`.
bool ReadGroup(const std::string& f, size_t& i, Species& sp, int times, bool inBracket) {
  while (i < f.size() && f[i] != '^') {
    if (f[i] == ')') {
      if (!inBracket) return false;
      ++i;
      return true;
    }
    if (f[i] == '(') {
      size_t start = ++i;
      Species inner;
      if (!ReadGroup(f, i, inner, 1, true) || i == start) return false;
      int n = ReadCount(f, i);
      // In Ca(OH)2 the inner group holds one O and one H, and the 2 after the bracket makes them
      // two each.
      for (auto& a : inner.atoms) Add(sp, a.first, a.second * n * times);
      continue;
    }
    if (!std::isupper(static_cast<unsigned char>(f[i]))) return false;
    std::string symbol(1, f[i++]);
    // A lower-case letter always joins the capital before it, so "Co" is read as one unknown
    // symbol and refused, not as C and a stray letter.
    if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) symbol += f[i++];
    if (!In(kSymbols, symbol)) return false;
    Add(sp, symbol, ReadCount(f, i) * times);
  }
  // Reaching the end or a caret inside a bracket means it was never closed.
  return !inBracket;
}

}  // namespace

std::optional<Species> ParseSpecies(const std::string& formula) {
  Species sp;
  size_t i = 0;
  if (!ReadGroup(formula, i, sp, 1, false) || sp.atoms.empty()) return std::nullopt;
  if (i < formula.size()) {  // "^2-", "^+"
    ++i;
    // A bare sign is a charge of one, as in "NH4^+".
    int size = 1;
    if (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i]))) size = ReadCount(formula, i);
    // Exactly the sign must be left here: "SO4^2" has run out of text, and anything after the sign
    // is refused too.
    if (i + 1 != formula.size() || (formula[i] != '+' && formula[i] != '-')) return std::nullopt;
    sp.charge = formula[i] == '+' ? size : -size;
  }
  return sp;
}

std::optional<int> StateByRules(const std::string& formula, const std::string& element) {
  auto sp = ParseSpecies(formula);
  if (!sp) return std::nullopt;
  int askedCount = 0, rest = 0;
  for (const auto& [symbol, count] : sp->atoms) {
    // The asked element skips its own fixed state, which is how O in O2^2- can come out as -1
    // instead of -2.
    if (symbol == element) {
      askedCount = count;
      continue;
    }
    auto state = FixedState(*sp, symbol);
    if (!state) return std::nullopt;
    rest += *state * count;
  }
  if (askedCount == 0) return std::nullopt;
  // For S in SO4^2-, rest is 4 x -2 = -8, so total is -2 + 8 = 6, and one S atom takes +6.
  int total = sp->charge - rest;  // rule 2 (and rule 1, with nothing else in the species)
  // Fe3O4 leaves 8 to share among three Fe atoms, which is no whole number, so there is no answer.
  if (total % askedCount != 0) return std::nullopt;
  return total / askedCount;
}

PlainFormula Plain(const std::string& rich) {
  PlainFormula out;
  std::string text = rich;
  auto cut = [&](const std::string& tag, const std::string& with) {
    // Searching again from the same place ends because no replacement contains the tag it
    // replaces.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
      text.replace(at, tag.size(), with);
  };
  // Read before the cuts below, which remove the bold marks that show the asked element.
  out.asked = [&] {
    size_t open = text.find("<b>"), close = text.find("</b>");
    return open == std::string::npos || close == std::string::npos ? std::string()
                                                                   : text.substr(open + 3, close - open - 3);
  }();
  cut("<b>", "");
  cut("</b>", "");
  cut("<sub>", "");
  cut("</sub>", "");
  // The opening tag becomes the caret that starts the charge for the parser.
  cut("<sup>", "^");
  cut("</sup>", "");
  // The parser accepts only the plain hyphen as a negative sign.
  cut("\u2212", "-");  // the typeset minus of a charge
  out.formula = text;
  return out;
}

}  // namespace CHM11C10OXIDATIONSTATE
