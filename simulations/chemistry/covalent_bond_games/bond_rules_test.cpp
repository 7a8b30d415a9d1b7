// The drawing game's rules: judging the lines drawn against a structure, atoms of one element standing in for each
// other, and where the lines of a double or triple bond lie.
#include "simulations/chemistry/covalent_bond_games/bond_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CovalentBond {
namespace {

struct Line {
  int a, b;
};

BondTable Table(int atoms, const std::vector<Line>& lines) {
  BondTable t(atoms);
  for (const Line& l : lines) t.Add(l.a, l.b);
  return t;
}

// Ethene: C0=C1, C0–H2, C0–H3, C1–H4, C1–H5.
const std::vector<std::string> kEthene = {"C", "C", "H", "H", "H", "H"};
BondTable Ethene() {
  BondTable t(6);
  t.Set(0, 1, 2);
  t.Set(0, 2, 1);
  t.Set(0, 3, 1);
  t.Set(1, 4, 1);
  t.Set(1, 5, 1);
  return t;
}

TEST(BondRules, JudgesEachDrawingOfEthene) {
  struct Case {
    const char* what;
    std::vector<Line> lines;
    Drawing judged;
  };
  for (const Case& c : std::vector<Case>{
           {"every bond", {{0, 1}, {1, 0}, {0, 2}, {0, 3}, {1, 4}, {1, 5}}, Drawing::Complete},
           {"hydrogens swapped between the carbons",
            {{0, 1}, {0, 1}, {0, 4}, {0, 5}, {1, 2}, {1, 3}},
            Drawing::Complete},
           {"the double bond single", {{0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 5}}, Drawing::Missing},
           {"nothing yet", {}, Drawing::Missing},
           {"a triple bond between the carbons", {{0, 1}, {0, 1}, {0, 1}}, Drawing::Wrong},
           {"a bond between two hydrogens", {{2, 3}}, Drawing::Wrong},
           {"three hydrogens on one carbon", {{0, 2}, {0, 3}, {0, 4}}, Drawing::Wrong},
           {"a double bond to a hydrogen", {{0, 2}, {2, 0}}, Drawing::Wrong},
       })
    EXPECT_EQ(JudgeDrawing(kEthene, Ethene(), Table(6, c.lines)), c.judged) << c.what;
}

// A structure that needs S=O to one oxygen and S–O to the other is not won by three lines to one oxygen.
TEST(BondRules, LinesToOneAtomAreNotCountedForAnother) {
  std::vector<std::string> elements = {"S", "O", "O"};
  BondTable required(3);
  required.Set(0, 1, 2);
  required.Set(0, 2, 1);
  EXPECT_EQ(JudgeDrawing(elements, required, Table(3, {{0, 1}, {0, 1}, {0, 1}})), Drawing::Wrong);
  EXPECT_EQ(JudgeDrawing(elements, required, Table(3, {{0, 2}, {0, 2}, {0, 1}})), Drawing::Complete);
  // The same single bond to methane's hydrogen twice is wrong too, not counted for another hydrogen.
  std::vector<std::string> methane = {"C", "H", "H", "H", "H"};
  BondTable ch4(5);
  for (int h = 1; h <= 4; ++h) ch4.Set(0, h, 1);
  EXPECT_EQ(JudgeDrawing(methane, ch4, Table(5, {{0, 1}, {0, 1}, {0, 3}, {0, 4}})), Drawing::Wrong);
  EXPECT_EQ(JudgeDrawing(methane, ch4, Table(5, {{1, 0}, {2, 0}, {0, 3}, {4, 0}})), Drawing::Complete);
}

// A lost drawing says what is wrong with it, truly: too many lines at one atom, two elements the molecule does not
// bond, a bond of too high an order, or an atom bonded to too many atoms of one element.
TEST(BondRules, SaysWhatIsWrongWithADrawing) {
  std::vector<std::string> ethyne = {"C", "C", "H", "H"};
  BondTable c2h2(4);
  c2h2.Set(0, 1, 3);
  c2h2.Set(0, 2, 1);
  c2h2.Set(1, 3, 1);
  std::vector<std::string> so2 = {"S", "O", "O"};
  BondTable sulfurDioxide(3);
  sulfurDioxide.Set(0, 1, 2);
  sulfurDioxide.Set(0, 2, 2);
  struct Case {
    const std::vector<std::string>& elements;
    BondTable required;
    std::vector<Line> lines;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {kEthene, Ethene(), {{0, 2}, {2, 0}}, "Each H atom forms 1 bond, but one H has 2 lines."},
           {so2, sulfurDioxide, {{0, 1}, {0, 1}, {1, 0}}, "Each O atom forms 2 bonds, but one O has 3 lines."},
           {kEthene, Ethene(), {{2, 3}}, "The H\u2013H line is not a bond of this molecule."},
           {kEthene, Ethene(), {{0, 1}, {0, 1}, {1, 0}}, "The C=C bond is a double bond, not a triple bond."},
           {kEthene,
            Ethene(),
            {{0, 2}, {0, 3}, {0, 4}},
            "Each C atom bonds to at most two H atoms, but one C has lines to three."},
           {ethyne, c2h2, {{0, 2}, {0, 3}}, "Each C atom bonds to at most one H atom, but one C has lines to two."},
       }) {
    BondTable drawn = Table(static_cast<int>(c.elements.size()), c.lines);
    EXPECT_EQ(JudgeDrawing(c.elements, c.required, drawn), Drawing::Wrong) << c.says;
    EXPECT_EQ(WhatIsWrong(c.elements, c.required, drawn), c.says);
  }
}

// The second and third lines of a bond lie either side of the first, across the bond, whatever its direction;
// along the diagonal (1, −1) too, where a fixed diagonal shift would lay the second line on the first.
TEST(BondRules, LinesOfABondLieAcrossItEitherSide) {
  for (explore::Vec3 b :
       {explore::Vec3{2.5f, 0, 0}, explore::Vec3{2, -2, 0}, explore::Vec3{0, 3, 0}, explore::Vec3{-2, -2, 0}}) {
    explore::Vec3 a{0, 0, 0};
    explore::Vec3 first = LineOffset(a, b, 0), second = LineOffset(a, b, 1), third = LineOffset(a, b, 2);
    EXPECT_FLOAT_EQ(first.Length(), 0);
    EXPECT_NEAR(second.Length(), kLineSpacing, 1e-5f);
    EXPECT_NEAR(third.Length(), kLineSpacing, 1e-5f);
    EXPECT_NEAR(explore::Dot(second, b), 0, 1e-5f) << "across the bond";
    EXPECT_NEAR(explore::Dot(second, third), -kLineSpacing * kLineSpacing, 1e-5f) << "on the other side";
  }
}

// Carbon dioxide stands O, C, O in a row: a line from one oxygen to the other would run under the carbon.
TEST(BondRules, ALineUnderAThirdAtomIsFound) {
  explore::Vec3 o1{-2.5f, 0, 0}, c{0, 0, 0}, o2{2.5f, 0, 0};
  EXPECT_TRUE(PassesOverAnotherAtom(o1, o2, {c}, 0.62f));
  EXPECT_FALSE(PassesOverAnotherAtom(o1, c, {o2}, 0.62f)) << "an atom beyond the end is not between";
  EXPECT_FALSE(PassesOverAnotherAtom(o1, o2, {{0, 0.7f, 0}}, 0.62f)) << "one beside the line is clear of it";
  EXPECT_TRUE(PassesOverAnotherAtom(o1, o2, {{0.5f, 0.5f, 0}}, 0.62f));
}

TEST(BondRules, BondsAndValenciesInWords) {
  EXPECT_EQ(BondsInWords(kEthene, Ethene()), "one C=C double bond and four C\u2013H single bonds");
  BondTable hcn(3);
  hcn.Set(0, 1, 1);
  hcn.Set(1, 2, 3);
  EXPECT_EQ(BondsInWords({"H", "C", "N"}, hcn), "one H\u2013C single bond and one C\u2261N triple bond");
  EXPECT_EQ(ValenceText(kEthene, Ethene()), "C forms 4 bonds\nH forms 1 bond");
}

}  // namespace
}  // namespace CovalentBond
