// The chemistry of the game: the textbook's rules give the state in the table for every formula, refuse the species
// whose state is no whole number, and the formulas the game asks are exactly the table's, each keyed as its button.
#include "simulations/chemistry/oxidation_states/oxidation_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/world.h"
#include "simulations/chemistry/oxidation_states/gameplay.h"
#include "simulations/chemistry/oxidation_states/textbook_states.h"
#include "tools/play/player.h"

namespace CHM11C10OXIDATIONSTATE {
namespace {

TEST(OxidationRules, GiveTheTextbookStateOfEveryFormula) {
  for (const auto& row : TextbookStates())
    EXPECT_EQ(StateByRules(row.formula, row.asked), std::optional<int>(row.state)) << row.formula << " " << row.asked;
}

TEST(OxidationRules, WorkTheExceptionsAndRefuseWhatTheyCannotAnswer) {
  struct Case {
    const char* formula;
    const char* asked;
    std::optional<int> state;
  };
  const Case cases[] = {
      {"H2", "H", 0},      // a free element
      {"O2^2-", "O", -1},  // the peroxide ion shares its charge
      {"MgH2", "H", -1},   // a metal hydride
      {"NaOH", "Na", 1},   // H beside O is +1, not a hydride's −1
      {"NaOH", "O", -2},
      {"Ca(OH)2", "Ca", 2},            // brackets multiply: Ca + 2(−2) + 2(+1) = 0
      {"KBr", "K", 1},                 // Br is −1 without O or F
      {"BrO3^-", "Br", 5},             // Br + 3(−2) = −1
      {"Fe3O4", "Fe", std::nullopt},   // +8/3: no button answers it
      {"KO2", "O", std::nullopt},      // a superoxide, −1/2
      {"S4O6^2-", "S", std::nullopt},  // +5/2
      {"CuSO4", "Cu", std::nullopt},   // S has no state of its own by the rules
      {"ClO^-", "Cl", 1},
      {"HCl", "Br", std::nullopt},   // not in the formula
      {"Xy2", "Xy", std::nullopt},   // no such element
      {"SO4^2", "S", std::nullopt},  // a charge without its sign
      {"H2O)", "O", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(StateByRules(c.formula, c.asked), c.state) << c.formula << " " << c.asked;
}

TEST(OxidationRules, ReadTheGamesRichTextPlainly) {
  PlainFormula ion = Plain("<b>S</b>O<sub>4</sub><sup>2\u2212</sup>");
  EXPECT_EQ(ion.formula, "SO4^2-");
  EXPECT_EQ(ion.asked, "S");
  PlainFormula dichromate = Plain("K<sub>2</sub><b>Cr</b><sub>2</sub>O<sub>7</sub>");
  EXPECT_EQ(dichromate.formula, "K2Cr2O7");
  EXPECT_EQ(dichromate.asked, "Cr");
  EXPECT_EQ(Plain("N<sub>2</sub>").asked, "");
}

// The formulas as the game reads them from its asset, and the labels of its buttons.
TEST(OxidationStatesContent, AsksTheTextbookTableKeyedAsItsButtons) {
  explore::Player pupil("OxidationStates");
  pupil.Wait(0.6f);
  pupil.Tap("Play");  // the buttons start when the game shows
  pupil.Frames(2);
  auto* game = GameplayHandler::Instance();
  ASSERT_NE(game, nullptr);
  std::vector<CustomKeyValuePair> entries = game->oxidationValue;
  entries.push_back(game->currentOxidationValue);  // the one falling
  EXPECT_GE(entries.size(), 20u);                  // a game asks twenty different formulas

  std::set<std::string> buttons;
  pupil.GetWorld().Visit([&](explore::Object& o) {
    if (auto* b = o.Get<StateButton>()) {
      buttons.insert(b->stateValue);
      EXPECT_EQ(b->stateValue, b->label->Text());
    }
  });
  std::set<std::string> expectedButtons;
  for (int s = -4; s <= 7; ++s) expectedButtons.insert(ButtonText(s));
  EXPECT_EQ(buttons, expectedButtons);

  std::map<std::string, const TextbookState*> table;
  for (const auto& row : TextbookStates()) table[row.formula] = &row;
  std::set<std::string> asked;
  for (const auto& e : entries) {
    PlainFormula plain = Plain(e.value);
    SCOPED_TRACE(e.value);
    auto row = table.find(plain.formula);
    ASSERT_NE(row, table.end()) << "not in the textbook table: " << plain.formula;
    EXPECT_EQ(plain.asked, row->second->asked);
    EXPECT_EQ(e.key, ButtonText(row->second->state));
    EXPECT_TRUE(buttons.count(e.key)) << "no button reads " << e.key;
    EXPECT_EQ(e.value.find("<b>", e.value.find("<b>") + 1), std::string::npos) << "one element in bold";
    EXPECT_TRUE(asked.insert(plain.formula).second) << "asked twice: " << plain.formula;
  }
  EXPECT_EQ(asked.size(), table.size()) << "every formula of the table is in the game";
}

}  // namespace
}  // namespace CHM11C10OXIDATIONSTATE
