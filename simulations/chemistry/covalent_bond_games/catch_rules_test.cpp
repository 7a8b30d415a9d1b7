// The catching game's rules: the formula as shown, judging each catch, and the choice of level.
#include "simulations/chemistry/covalent_bond_games/catch_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CovalentBond {
namespace {

const std::vector<Symbol> kWater = {{"H", 2}, {"O", 1}};

TEST(CatchRules, FormulaShowsCountsAboveOneAsSubscripts) {
  EXPECT_EQ(FormulaText(kWater), "H<sub>2</sub>O");
  EXPECT_EQ(FormulaText({{"H", 1}, {"Cl", 1}}), "HCl");
  EXPECT_EQ(FormulaText({{"C", 1}, {"Cl", 4}}), "CCl<sub>4</sub>");
  EXPECT_EQ(AtomsInWords(kWater), "2 hydrogen atoms and 1 oxygen atom");
  EXPECT_EQ(AtomsInWords({{"H", 1}, {"C", 1}, {"N", 1}}), "1 hydrogen atom, 1 carbon atom and 1 nitrogen atom");
}

// Catches in order, each judged as the game judges it, and the outcome after the last.
CatchOutcome Catch(const std::vector<Symbol>& target, const std::vector<std::string>& atoms) {
  std::vector<Symbol> potted;
  CatchOutcome last = CatchOutcome::Waiting;
  for (const std::string& a : atoms) {
    Pot(potted, a);
    last = JudgeCatch(target, potted, a);
    if (last != CatchOutcome::Waiting) break;
  }
  return last;
}

TEST(CatchRules, WinsOnExactlyTheFormulasAtomsAndLosesOnOneTooMany) {
  struct Case {
    std::vector<std::string> caught;
    CatchOutcome outcome;
  };
  for (const Case& c : std::vector<Case>{
           {{"H", "O", "H"}, CatchOutcome::Won},
           {{"O", "H", "H"}, CatchOutcome::Won},
           {{"H", "H"}, CatchOutcome::Waiting},
           {{"H", "H", "H"}, CatchOutcome::Lost},
           {{"O", "O"}, CatchOutcome::Lost},
           {{"C"}, CatchOutcome::Lost},
       }) {
    std::string said;
    for (auto& a : c.caught) said += a + " ";
    EXPECT_EQ(Catch(kWater, c.caught), c.outcome) << said;
  }
  // Hydrogen peroxide needs two of each: the fourth atom wins, a third O loses.
  std::vector<Symbol> peroxide = {{"H", 2}, {"O", 2}};
  EXPECT_EQ(Catch(peroxide, {"O", "H", "O", "H"}), CatchOutcome::Won);
  EXPECT_EQ(Catch(peroxide, {"O", "O", "O"}), CatchOutcome::Lost);
}

TEST(CatchRules, PotKeepsOneEntryAKindInOrderOfFirstCatch) {
  std::vector<Symbol> potted;
  EXPECT_EQ(Pot(potted, "H"), 1);
  EXPECT_EQ(Pot(potted, "O"), 1);
  EXPECT_EQ(Pot(potted, "H"), 2);
  ASSERT_EQ(potted.size(), 2u);
  EXPECT_EQ(potted[0].Atom, "H");
  EXPECT_EQ(potted[0].Count, 2);
}

TEST(CatchRules, ANewLevelIsNeverTheLastOne) {
  explore::Random random(7);
  for (int last = 0; last < 3; ++last)
    for (int i = 0; i < 50; ++i) {
      int pick = PickLevel(3, last, random);
      EXPECT_NE(pick, last);
      EXPECT_GE(pick, 0);
      EXPECT_LT(pick, 3);
    }
  // With two levels the picks alternate; with one it is always that one.
  EXPECT_EQ(PickLevel(2, 1, random), 0);
  EXPECT_EQ(PickLevel(2, 0, random), 1);
  EXPECT_EQ(PickLevel(1, 0, random), 0);
}

TEST(CatchRules, StarsFollowTheTimeLeft) {
  EXPECT_EQ(StarsFor(true, 45), 3);
  EXPECT_EQ(StarsFor(true, 30), 3);
  EXPECT_EQ(StarsFor(true, 20), 2);
  EXPECT_EQ(StarsFor(true, 3), 1);
  EXPECT_EQ(StarsFor(false, 50), 0);
}

}  // namespace
}  // namespace CovalentBond
