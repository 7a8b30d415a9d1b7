#pragma once
// The textbook's rules for oxidation states, worked on a formula: the test holds every formula the game asks to
// them. A species is written plainly, with its charge after a caret: "H2SO4", "NH4^+", "SO4^2-", "Fe^3+".
//
//   1. An element on its own (N2, S8) is 0; a one-element ion (Fe^3+, O2^2-) shares its charge.
//   2. The states of all the atoms add up to the charge of the species (0 for a compound).
//   3. F is always -1; Li, Na, K, Rb, Cs are +1; Be, Mg, Ca, Sr, Ba are +2; Al is +3.
//   4. H is +1, except beside metals alone (a metal hydride such as NaH), where it is -1.
//   5. O is -2 where it is not itself asked for (its exceptions, peroxides and OF2, come out of rule 2 when it is).
//   6. Cl, Br and I are -1 in a species without O or F.
// The element asked for is found from rule 2 once every other element has its state by rules 3 to 6.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CHM11C10OXIDATIONSTATE {

struct Species {
  std::vector<std::pair<std::string, int>> atoms;  // each element once, in the order written, with its count
  int charge = 0;
};

// The species, or none for a formula that does not read (an unknown symbol, a stray character, a bad charge).
std::optional<Species> ParseSpecies(const std::string& formula);

// The oxidation state of `element` in the species by the rules above; none when the element is not in it, when
// another element has no state by the rules, or when the rules give no whole number.
std::optional<int> StateByRules(const std::string& formula, const std::string& element);

// A formula as the game writes it ("<b>S</b>O<sub>4</sub><sup>2−</sup>") written plainly ("SO4^2-"), and the element
// in bold ("S").
struct PlainFormula {
  std::string formula;
  std::string asked;
};
PlainFormula Plain(const std::string& richFormula);

}  // namespace CHM11C10OXIDATIONSTATE
