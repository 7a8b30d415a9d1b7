#pragma once
// The chemistry the games must agree with, written from a school chemistry textbook, not from the scene: the atoms
// of each covalent molecule the catching game asks for, the bonds of each molecule the drawing game shows, and how
// many bonds each element's atom forms (its valency in covalent compounds).
#include <map>
#include <string>
#include <vector>

namespace CovalentBond::textbook {

// Covalent molecules of at most five atoms, as their formulas are written, with the number of each atom.
struct Molecule {
  std::string formula;  // plain, "H2O"
  std::vector<std::pair<std::string, int>> atoms;
};
inline const std::vector<Molecule>& CovalentMolecules() {
  static const std::vector<Molecule> list = {
      {"H2O", {{"H", 2}, {"O", 1}}},
      {"CO2", {{"C", 1}, {"O", 2}}},
      {"NH3", {{"N", 1}, {"H", 3}}},
      {"CH4", {{"C", 1}, {"H", 4}}},
      {"HCl", {{"H", 1}, {"Cl", 1}}},
      {"H2O2", {{"H", 2}, {"O", 2}}},
      {"H2S", {{"H", 2}, {"S", 1}}},
      {"SO2", {{"S", 1}, {"O", 2}}},
      {"HCN", {{"H", 1}, {"C", 1}, {"N", 1}}},
      {"CCl4", {{"C", 1}, {"Cl", 4}}},
      {"PCl3", {{"P", 1}, {"Cl", 3}}},
      {"H2", {{"H", 2}}},
      {"N2", {{"N", 2}}},
      {"O2", {{"O", 2}}},
      {"Cl2", {{"Cl", 2}}},
  };
  return list;
}

// A kind of bond in a molecule: its two elements, its order (1 single, 2 double, 3 triple) and how many there are.
struct Bonds {
  std::string a, b;
  int order;
  int count;
};
// Each molecule's name, as the drawing game names it, and its bonds.
inline const std::map<std::string, std::vector<Bonds>>& StructuresByName() {
  static const std::map<std::string, std::vector<Bonds>> table = {
      {"Water", {{"O", "H", 1, 2}}},
      {"Methane", {{"C", "H", 1, 4}}},
      {"Ammonia", {{"N", "H", 1, 3}}},
      {"Oxygen", {{"O", "O", 2, 1}}},
      {"Nitrogen", {{"N", "N", 3, 1}}},
      {"Carbon dioxide", {{"C", "O", 2, 2}}},
      {"Ethene", {{"C", "C", 2, 1}, {"C", "H", 1, 4}}},
      {"Ethyne", {{"C", "C", 3, 1}, {"C", "H", 1, 2}}},
      {"Hydrogen chloride", {{"H", "Cl", 1, 1}}},
      {"Hydrogen cyanide", {{"H", "C", 1, 1}, {"C", "N", 3, 1}}},
  };
  return table;
}

// Bonds an atom forms in these molecules: H and Cl one, O two, N three, C four.
inline const std::map<std::string, int>& Valency() {
  static const std::map<std::string, int> table = {{"H", 1}, {"Cl", 1}, {"O", 2}, {"S", 2}, {"N", 3}, {"C", 4}};
  return table;
}

}  // namespace CovalentBond::textbook
