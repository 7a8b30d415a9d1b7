/*
 * Checks the electron rules against the textbook table and the judging of diagrams against
 * hand-written answers. Configurations are mostly compared as Notation text, so a failure prints
 * both in readable form. Diagrams are built with Fill and passed to Accepts together with the
 * carbon or neon answer. The last test ties the box and subshell enums together, on which the
 * counting in the others depends.
 */
#include "simulations/chemistry/electronic_configuration/orbitals.h"

#include <gtest/gtest.h>

#include "simulations/chemistry/electronic_configuration/textbook.h"

namespace ElectronicConfiguration {
namespace {

using enum BondName;
constexpr BondType kOne = BondType::SingleBond;
constexpr BondType kPair = BondType::DoubleBond;

// Boxes not listed stay empty, so Fill({}) is a blank diagram.
Filling Fill(std::initializer_list<std::pair<BondName, BondType>> boxes) {
  Filling f{};
  for (auto [box, type] : boxes) f[static_cast<int>(box)] = type;
  return f;
}

// The two 2p electrons sit singly in separate boxes, as Hund's rule asks, so the answer counts 2
// singles and no pair in 2p.
const std::vector<Bond> kCarbon = {{One_S, kPair}, {Two_S, kPair}, {Two_PX, kOne}, {Two_PY, kOne}};
const std::vector<Bond> kNeon = {{One_S, kPair}, {Two_S, kPair}, {Two_PX, kPair}, {Two_PY, kPair}, {Two_PZ, kPair}};

TEST(Orbitals, TheAufbauRuleGivesEveryConfigurationOfTheTextbookTable) {
  for (const auto& e : textbook::Table()) {
    auto state = GroundState(e.protons, e.charge);
    // Stops the test here on nullopt, since the next line dereferences the state.
    ASSERT_TRUE(state) << e.written;
    // Parsing and rewriting the table's text removes differences of order and core: "[Ar] 3d5 4s1"
    // becomes "1s² 2s² 2p⁶ 3s² 3p⁶ 4s¹ 3d⁵".
    EXPECT_EQ(Notation(*state), Notation(textbook::Parse(e.written))) << "Z = " << e.protons << ", charge " << e.charge;
  }
  EXPECT_FALSE(GroundState(39));  // yttrium begins 4d, which has no boxes
  EXPECT_FALSE(GroundState(0));
}

TEST(Orbitals, ChromiumAndCopperAreTheExceptionsAndTheirPlainAufbauFillingIsNot) {
  // 4s stands before 3d because Notation follows the filling order, not the shell number.
  EXPECT_EQ(Notation(*GroundState(24)), "1s² 2s² 2p⁶ 3s² 3p⁶ 4s¹ 3d⁵");
  EXPECT_EQ(Notation(*GroundState(29)), "1s² 2s² 2p⁶ 3s² 3p⁶ 4s¹ 3d¹⁰");
  // Both sides hold 24 electrons, so only the split between 4s and 3d can tell them apart: 4s¹ 3d⁵
  // against 4s² 3d⁴.
  EXPECT_NE(Notation(*GroundState(24)), Notation(textbook::Parse("[Ar] 3d4 4s2")));
  EXPECT_NE(Notation(*GroundState(29)), Notation(textbook::Parse("[Ar] 3d9 4s2")));
}

TEST(Orbitals, HundsRuleFillsEveryBoxSinglyBeforeAnyPair) {
  struct Case {
    int electrons, boxes, singles, pairs;
  } cases[] = {{0, 3, 0, 0}, {2, 3, 2, 0}, {3, 3, 3, 0}, {4, 3, 2, 1}, {6, 3, 0, 3},
               {5, 5, 5, 0}, {6, 5, 4, 1}, {9, 5, 1, 4}, {1, 1, 1, 0}, {2, 1, 0, 1}};
  for (auto c : cases)
    EXPECT_EQ(HundsRule(c.electrons, c.boxes), (Occupancy{c.singles, c.pairs})) << c.electrons << " in " << c.boxes;
}

TEST(Orbitals, ADiagramIsJudgedSubshellBySubshell) {
  struct Case {
    const char* what;
    Filling filling;
    const std::vector<Bond>* answer;
    bool accepted;
  } cases[] = {
      {"carbon as the answer fills it", Fill({{One_S, kPair}, {Two_S, kPair}, {Two_PX, kOne}, {Two_PY, kOne}}),
       &kCarbon, true},
      // Boxes of one subshell have the same energy: any two of them may hold carbon's two 2p electrons.
      {"carbon with 2px and 2pz", Fill({{One_S, kPair}, {Two_S, kPair}, {Two_PX, kOne}, {Two_PZ, kOne}}), &kCarbon,
       true},
      {"carbon with its 2p electrons paired", Fill({{One_S, kPair}, {Two_S, kPair}, {Two_PY, kPair}}), &kCarbon, false},
      {"carbon with one 2p electron", Fill({{One_S, kPair}, {Two_S, kPair}, {Two_PX, kOne}}), &kCarbon, false},
      {"carbon with a 1s electron short", Fill({{One_S, kOne}, {Two_S, kPair}, {Two_PX, kOne}, {Two_PY, kOne}}),
       &kCarbon, false},
      {"carbon with an extra 3s electron",
       Fill({{One_S, kPair}, {Two_S, kPair}, {Two_PX, kOne}, {Two_PY, kOne}, {Three_S, kOne}}), &kCarbon, false},
      {"an empty diagram", Fill({}), &kCarbon, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Accepts(c.filling, *c.answer), c.accepted) << c.what;

  // A pair in every one of the nineteen boxes is strontium, not neon.
  Filling everything{};
  // This diagram matches neon in 1s, 2s and 2p, so only the filled boxes from 3s upwards can make
  // it fail.
  everything.fill(kPair);
  EXPECT_FALSE(Accepts(everything, kNeon));
  EXPECT_EQ(Notation(ConfigurationOf(kNeon)), "1s² 2s² 2p⁶");
}

TEST(Orbitals, EveryBoxBelongsToItsSubshell) {
  int boxes[kSubshellCount] = {};
  // Tallies boxes through SubshellOf and compares with BoxesIn, which works from the subshell's
  // letter. A p box missing from the switch would fall to 3d, giving 6 there instead of 5 and 2 in
  // its own subshell.
  for (int b = 0; b < kBoxCount; ++b) ++boxes[static_cast<int>(SubshellOf(static_cast<BondName>(b)))];
  for (int s = 0; s < kSubshellCount; ++s)
    EXPECT_EQ(boxes[s], BoxesIn(static_cast<Subshell>(s))) << SubshellName(static_cast<Subshell>(s));
  // The tally alone would miss two boxes swapped between subshells, so the last box of 3d and of
  // 4p are also checked by name.
  EXPECT_EQ(SubshellOf(Three_DZ_Sq), Subshell::D3);
  EXPECT_EQ(SubshellOf(Four_PZ), Subshell::P4);
  EXPECT_EQ(SubshellName(Subshell::D3), "3d");
}

}  // namespace
}  // namespace ElectronicConfiguration
