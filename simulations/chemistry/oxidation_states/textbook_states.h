#pragma once
// The oxidation state of the asked element in every formula the game holds, worked by hand from the textbook's rules
// (free elements 0; the states add up to the charge; F −1, group 1 +1, group 2 +2, Al +3; H +1, −1 in metal hydrides;
// O −2 unless it is itself asked for). The tests hold the game's formulas and the rules' working to this table.
#include <string>
#include <vector>

namespace CHM11C10OXIDATIONSTATE {

struct TextbookState {
  std::string formula;  // plainly, the charge after a caret
  std::string asked;
  int state;
};

inline const std::vector<TextbookState>& TextbookStates() {
  static const std::vector<TextbookState> table = {
      {"CH4", "C", -4},      // C + 4(+1) = 0
      {"Al4C3", "C", -4},    // 4(+3) + 3C = 0
      {"NH3", "N", -3},      // N + 3(+1) = 0
      {"NH4^+", "N", -3},    // N + 4(+1) = +1
      {"Mg3N2", "N", -3},    // 3(+2) + 2N = 0
      {"Ca3P2", "P", -3},    // 3(+2) + 2P = 0
      {"H2O", "O", -2},      // 2(+1) + O = 0
      {"H2S", "S", -2},      // 2(+1) + S = 0
      {"N2H4", "N", -2},     // 2N + 4(+1) = 0
      {"S^2-", "S", -2},     // a one-element ion: its charge
      {"H2O2", "O", -1},     // a peroxide: 2(+1) + 2O = 0
      {"Na2O2", "O", -1},    // a peroxide: 2(+1) + 2O = 0
      {"BaO2", "O", -1},     // a peroxide: +2 + 2O = 0
      {"NaH", "H", -1},      // a metal hydride: +1 + H = 0
      {"CaH2", "H", -1},     // a metal hydride: +2 + 2H = 0
      {"LiAlH4", "H", -1},   // a metal hydride: +1 + 3 + 4H = 0
      {"HCl", "Cl", -1},     // +1 + Cl = 0
      {"N2", "N", 0},        // a free element
      {"O3", "O", 0},        // a free element
      {"P4", "P", 0},        // a free element
      {"S8", "S", 0},        // a free element
      {"Cl2", "Cl", 0},      // a free element
      {"CH2O", "C", 0},      // C + 2(+1) + (−2) = 0
      {"N2O", "N", 1},       // 2N + (−2) = 0
      {"HClO", "Cl", 1},     // +1 + Cl + (−2) = 0
      {"Cu2O", "Cu", 1},     // 2Cu + (−2) = 0
      {"OF2", "O", 2},       // O + 2(−1) = 0: fluorine outranks oxygen
      {"NO", "N", 2},        // N + (−2) = 0
      {"CO", "C", 2},        // C + (−2) = 0
      {"FeO", "Fe", 2},      // Fe + (−2) = 0
      {"Fe2O3", "Fe", 3},    // 2Fe + 3(−2) = 0
      {"HNO2", "N", 3},      // +1 + N + 2(−2) = 0
      {"FeCl3", "Fe", 3},    // Fe + 3(−1) = 0
      {"BF3", "B", 3},       // B + 3(−1) = 0
      {"Fe^3+", "Fe", 3},    // a one-element ion: its charge
      {"CO2", "C", 4},       // C + 2(−2) = 0
      {"SO2", "S", 4},       // S + 2(−2) = 0
      {"MnO2", "Mn", 4},     // Mn + 2(−2) = 0
      {"NO2", "N", 4},       // N + 2(−2) = 0
      {"SO3^2-", "S", 4},    // S + 3(−2) = −2
      {"HNO3", "N", 5},      // +1 + N + 3(−2) = 0
      {"NO3^-", "N", 5},     // N + 3(−2) = −1
      {"KClO3", "Cl", 5},    // +1 + Cl + 3(−2) = 0
      {"H3PO4", "P", 5},     // 3(+1) + P + 4(−2) = 0
      {"PCl5", "P", 5},      // P + 5(−1) = 0
      {"H2SO4", "S", 6},     // 2(+1) + S + 4(−2) = 0
      {"SO4^2-", "S", 6},    // S + 4(−2) = −2
      {"K2Cr2O7", "Cr", 6},  // 2(+1) + 2Cr + 7(−2) = 0
      {"SO3", "S", 6},       // S + 3(−2) = 0
      {"SF6", "S", 6},       // S + 6(−1) = 0
      {"KMnO4", "Mn", 7},    // +1 + Mn + 4(−2) = 0
      {"MnO4^-", "Mn", 7},   // Mn + 4(−2) = −1
      {"HClO4", "Cl", 7},    // +1 + Cl + 4(−2) = 0
      {"Cl2O7", "Cl", 7},    // 2Cl + 7(−2) = 0
      {"IF7", "I", 7},       // I + 7(−1) = 0
  };
  return table;
}

// A state as the buttons write it: "−4" with a true minus sign, "0", "+6".
inline std::string ButtonText(int state) {
  if (state == 0) return "0";
  return (state > 0 ? "+" : "\u2212") + std::to_string(state > 0 ? state : -state);
}

}  // namespace CHM11C10OXIDATIONSTATE
