/*
 * Checks the atom rules as pure functions: stability against a separately written table of
 * nuclides, and the charge, ion and symbol texts against fixed strings.
 */
#include "simulations/physics/atomic_nucleus/atom_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace PHY12C21ATOMICNUCLEUS {
namespace {

// The stable nuclides of hydrogen to neon, from a textbook's table of isotopes (Z, A).
const std::set<std::pair<int, int>> kStableNuclides = {
    {1, 1},  {1, 2},  {2, 3},  {2, 4},  {3, 6},  {3, 7},  {4, 9},  {5, 10},  {5, 11},  {6, 12},
    {6, 13}, {7, 14}, {7, 15}, {8, 16}, {8, 17}, {8, 18}, {9, 19}, {10, 20}, {10, 21}, {10, 22},
};

TEST(AtomRules, ExactlyTheTextbooksNuclidesAreStable) {
  // The sweep starts at Z = 0 and runs past the heaviest listed mass, 22, so a nuclide wrongly
  // added to the rules fails just as a missing one does.
  for (int z = 0; z <= 10; ++z) {
    for (int a = 0; a <= 30; ++a) {
      EXPECT_EQ(IsStable(z, a), kStableNuclides.count({z, a}) == 1) << "Z = " << z << ", A = " << a;
    }
  }
  EXPECT_TRUE(IsStable(7, 14)) << "nitrogen-14 is the common, stable isotope of nitrogen";
}

TEST(AtomRules, ChargeAndIonFollowProtonsAgainstElectrons) {
  struct Case {
    int protons, electrons;
    const char* charge;
    const char* ion;
  } cases[] = {
      {0, 0, "0", ""},        {1, 1, "0", "Neutral Atom"}, {3, 2, "+1", "+Ion"}, {8, 10, "\u22122", "\u2212Ion"},
      {10, 0, "+10", "+Ion"}, {0, 2, "\u22122", ""},  // free electrons without a nucleus are no ion
  };
  // Both texts are checked from one pair of counts: 8 protons and 10 electrons give −2 and a
  // negative ion, while 0 and 2 give −2 but an empty ion text.
  for (const Case& c : cases) {
    EXPECT_EQ(ChargeText(c.protons, c.electrons), c.charge) << c.protons << " p, " << c.electrons << " e";
    EXPECT_EQ(IonText(c.protons, c.electrons), c.ion) << c.protons << " p, " << c.electrons << " e";
  }
  EXPECT_EQ(SymbolText(0), "\u2014") << "a dash, not a stray hyphen";
  EXPECT_EQ(SymbolText(6), "C");
  EXPECT_EQ(SymbolText(10), "Ne");
}

}  // namespace
}  // namespace PHY12C21ATOMICNUCLEUS
