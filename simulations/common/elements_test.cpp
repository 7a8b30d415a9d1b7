// The element table against a textbook's long-form periodic table, written out group by group.
#include "simulations/common/elements.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace explore::elements;

// Splits on any run of whitespace, so the padding and line breaks in the tables below never yield
// an empty word, and an empty text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Each group's column, period 1 down to period 7; "-" where the period has no element in that group.
const char* const kGroupColumns[kGroups] = {
    "H Li Na K Rb Cs Fr", "- Be Mg Ca Sr Ba Ra", "- - - Sc Y Lu Lr",     "- - - Ti Zr Hf Rf",  "- - - V Nb Ta Db",
    "- - - Cr Mo W Sg",   "- - - Mn Tc Re Bh",   "- - - Fe Ru Os Hs",    "- - - Co Rh Ir Mt",  "- - - Ni Pd Pt Ds",
    "- - - Cu Ag Au Rg",  "- - - Zn Cd Hg Cn",   "- B Al Ga In Tl Nh",   "- C Si Ge Sn Pb Fl", "- N P As Sb Bi Mc",
    "- O S Se Te Po Lv",  "- F Cl Br I At Ts",   "He Ne Ar Kr Xe Rn Og",
};
// Position in the string is the position in the row: word k belongs in column 2 + k, so the order
// here is part of what is tested.
const char* const kLanthanideRow = "La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb";
const char* const kActinideRow = "Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No";

// The group columns supply 90 symbols and the two f-block rows 28. Each symbol is looked up in the
// table and its stored place compared with the place its position in the text implies.
TEST(Elements, EveryElementStandsInItsTextbookPlace) {
  std::set<std::string> placed;
  for (int g = 1; g <= kGroups; ++g) {
    std::vector<std::string> column = Words(kGroupColumns[g - 1]);
    // The dashes count as words, so a full column has seven. This has to stop the test on a short
    // column, as the loop below indexes by period.
    ASSERT_EQ(column.size(), 7u) << "group " << g;
    for (int period = 1; period <= kPeriods; ++period) {
      const std::string& symbol = column[period - 1];
      if (symbol == "-") continue;
      auto e = BySymbol(symbol);
      // An assertion rather than an expectation, because the pointer is dereferenced on the next
      // lines.
      ASSERT_TRUE(e) << symbol;
      EXPECT_EQ(e->period, period) << symbol;
      EXPECT_EQ(e->group, g) << symbol;
      // Cells count from 0 while periods and groups count from 1: iron, period 4 and group 8,
      // stands in row 3, column 7.
      EXPECT_EQ(CellOf(*e), (Cell{period - 1, g - 1})) << symbol;
      placed.insert(symbol);
    }
  }
  // The f-block rows are drawn away from their periods, so row and period are given separately:
  // period 6 is drawn in row 7, and period 7 in row 8.
  for (auto [row, period, text] : {std::tuple{7, 6, kLanthanideRow}, std::tuple{8, 7, kActinideRow}}) {
    std::vector<std::string> symbols = Words(text);
    ASSERT_EQ(symbols.size(), 14u);
    for (int k = 0; k < 14; ++k) {
      auto e = BySymbol(symbols[k]);
      ASSERT_TRUE(e) << symbols[k];
      EXPECT_EQ(e->period, period) << symbols[k];
      EXPECT_EQ(e->group, kNoGroup) << symbols[k];
      EXPECT_EQ(e->block, Block::kF) << symbols[k];
      // The row starts under column 2 and ends at 2 + 13 = 15, so La is at column 2 and Yb at
      // column 15.
      EXPECT_EQ(CellOf(*e), (Cell{row, 2 + k})) << symbols[k];
      placed.insert(symbols[k]);
    }
  }
  // A set ignores repeats, so reaching 118 means that many different symbols were placed, not
  // merely that many lookups made.
  EXPECT_EQ(placed.size(), 118u);
  // Atomic numbers run 1 to 118 without a gap, and the table is in that order.
  for (int n = 1; n <= kElementCount; ++n) EXPECT_EQ(All()[n - 1].number, n);
}

TEST(Elements, BlocksFollowTheSubshellThatFillsLast) {
  for (const Element& e : All()) {
    // The order of the tests matters. kNoGroup is 0 and would pass for group <= 2, so the f-block
    // is taken out first; helium is in group 18 and must be named before the last case makes it a
    // p element.
    Block expected = e.group == kNoGroup                ? Block::kF
                     : e.group <= 2 || e.symbol == "He" ? Block::kS  // helium is 1s², above neon all the same
                     : e.group <= 12                    ? Block::kD
                                                        : Block::kP;
    EXPECT_EQ(e.block, expected) << e.symbol;
  }
  EXPECT_EQ(BySymbol("He")->block, Block::kS);
  EXPECT_EQ(BySymbol("Ne")->block, Block::kP);
  // Lutetium sits in group 3 and so counts as d-block here, though the next test puts it in the
  // lanthanide family. Lanthanum has no group and is f-block.
  EXPECT_EQ(BySymbol("Lu")->block, Block::kD);
  EXPECT_EQ(BySymbol("La")->block, Block::kF);
}

TEST(Elements, FamiliesAndNaturesAreTheTextbooks) {
  struct Case {
    const char* symbols;
    Family family;
    Nature nature;
  };
  // No two rows share both family and nature, so a symbol listed in two rows would fail one of
  // them. Lu and Lr close the lanthanide and actinide rows, which makes those fifteen long against
  // fourteen in the f-block.
  const Case cases[] = {
      {"Li Na K Rb Cs Fr", Family::kAlkaliMetal, Nature::kMetal},
      {"Be Mg Ca Sr Ba Ra", Family::kAlkalineEarthMetal, Nature::kMetal},
      {"Sc Ti V Cr Mn Fe Co Ni Cu Zn Y Zr Nb Mo Tc Ru Rh Pd Ag Cd Hf Ta W Re Os Ir Pt Au Hg "
       "Rf Db Sg Bh Hs Mt Ds Rg Cn",
       Family::kTransitionMetal, Nature::kMetal},
      {"La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu", Family::kLanthanide, Nature::kMetal},
      {"Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr", Family::kActinide, Nature::kMetal},
      {"Al Ga In Sn Tl Pb Bi Po Nh Fl Mc Lv", Family::kPostTransitionMetal, Nature::kMetal},
      {"B Si Ge As Sb Te", Family::kMetalloid, Nature::kMetalloid},
      {"H C N O P S Se", Family::kNonmetal, Nature::kNonmetal},
      {"F Cl Br I At", Family::kHalogen, Nature::kNonmetal},
      {"Ts", Family::kHalogen, Nature::kMetalloid},  // predicted: the halogens grow more metallic down the group
      {"He Ne Ar Kr Xe Rn Og", Family::kNobleGas, Nature::kNonmetal},
  };
  size_t count = 0;
  for (const Case& c : cases) {
    for (const std::string& symbol : Words(c.symbols)) {
      auto e = BySymbol(symbol);
      ASSERT_TRUE(e) << symbol;
      EXPECT_EQ(e->family, c.family) << symbol;
      EXPECT_EQ(e->nature, c.nature) << symbol;
      ++count;
    }
  }
  EXPECT_EQ(count, 118u);
  // Lr is 103 and Rf 104, the two sides of kFirstPredicted.
  EXPECT_FALSE(BySymbol("Lr")->NaturePredicted());
  EXPECT_TRUE(BySymbol("Rf")->NaturePredicted());
  EXPECT_TRUE(BySymbol("Og")->NaturePredicted());
}

TEST(Elements, LookUpByNumberSymbolAndName) {
  EXPECT_EQ(ByNumber(11)->name, "Sodium");
  EXPECT_EQ(ByNumber(26)->symbol, "Fe");
  EXPECT_EQ(ByName("Tungsten")->symbol, "W");
  EXPECT_EQ(ByName("Caesium")->number, 55);
  EXPECT_EQ(ByName("Sulfur")->number, 16);
  EXPECT_EQ(BySymbol("Hg")->name, "Mercury");
  EXPECT_EQ(BySymbol("Og")->number, 118);
  // 0 and 119 are the nearest numbers outside the table at either end.
  EXPECT_FALSE(ByNumber(0));
  EXPECT_FALSE(ByNumber(119));
  EXPECT_FALSE(BySymbol("Xx"));
  EXPECT_FALSE(ByName("sodium"));  // names are matched exactly, as the table writes them
  EXPECT_EQ(BlockName(Block::kS), "s-block");
  EXPECT_EQ(FamilyName(Family::kNobleGas), "Noble gases");
  EXPECT_EQ(NatureName(Nature::kMetalloid), "Metalloid");
}

}  // namespace
