#pragma once
// What a count of protons, neutrons and electrons makes, as plain rules: the element, its mass number, its net charge
// and whether it is an ion, and whether its nucleus is stable.
#include <array>
#include <string>

namespace PHY12C21ATOMICNUCLEUS {

enum class ElementType { Electron = 0, Proton = 1, Neutron = 2 };
// Sorted: the particle lies on the atom; Unsorted: outside it.
enum class ElementStatus { Sorted = 0, Unsorted = 1 };

constexpr int kCells = 10;  // the strip runs from hydrogen to neon
// The symbols in order of atomic number; entry Z − 1 belongs to element Z.
constexpr std::array<const char*, kCells> kSymbols = {"H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne"};

// The element's symbol for Z protons, or a dash, "—", with none.
std::string SymbolText(int protons);
// The net charge as the card shows it: "+2", "−2" (a true minus sign) or "0".
std::string ChargeText(int protons, int electrons);
// "+Ion", "−Ion" (a true minus sign), "Neutral Atom", or nothing while there is no nucleus with protons to be an atom
// of.
std::string IonText(int protons, int electrons);
// The needle's place on the charge gauge: 0 for no charge, k for a charge of magnitude k (1 to 10), and its side.
int ChargeMagnitude(int protons, int electrons);

// Whether a nucleus of Z protons and mass number A is one of the stable nuclides of hydrogen to neon. A nucleus of
// neutrons alone (Z = 0) is not stable.
bool IsStable(int protons, int massNumber);

}  // namespace PHY12C21ATOMICNUCLEUS
