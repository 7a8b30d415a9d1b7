#include "simulations/physics/atomic_nucleus/atom_rules.h"

#include <cstdlib>
#include <initializer_list>

namespace PHY12C21ATOMICNUCLEUS {

namespace {
// The stable mass numbers of each element, from a table of the nuclides.
struct StableMasses {
  int z;
  std::initializer_list<int> masses;
};
const StableMasses kStable[] = {
    {1, {1, 2}},   {2, {3, 4}},   {3, {6, 7}},       {4, {9}},  {5, {10, 11}},
    {6, {12, 13}}, {7, {14, 15}}, {8, {16, 17, 18}}, {9, {19}}, {10, {20, 21, 22}},
};
}  // namespace

std::string SymbolText(int protons) {
  if (protons < 1 || protons > kCells) return "\u2014";
  return kSymbols[static_cast<size_t>(protons - 1)];
}

std::string ChargeText(int protons, int electrons) {
  int q = protons - electrons;
  if (q > 0) return "+" + std::to_string(q);
  if (q < 0) return "\u2212" + std::to_string(-q);
  return "0";
}

std::string IonText(int protons, int electrons) {
  if (protons == 0) return "";                  // free electrons without a nucleus are no ion
  if (electrons > protons) return "\u2212Ion";  // a true minus sign, as in the charge
  if (protons > electrons) return "+Ion";
  return "Neutral Atom";
}

int ChargeMagnitude(int protons, int electrons) { return std::abs(protons - electrons); }

bool IsStable(int protons, int massNumber) {
  for (const StableMasses& s : kStable) {
    if (s.z != protons) continue;
    for (int a : s.masses) {
      if (a == massNumber) return true;
    }
  }
  return false;
}

}  // namespace PHY12C21ATOMICNUCLEUS
