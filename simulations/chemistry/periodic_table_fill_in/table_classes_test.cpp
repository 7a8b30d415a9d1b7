// The classes each table gives, against a textbook: helium is in the s-block though it stands above neon.
#include "simulations/chemistry/periodic_table_fill_in/table_classes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace PlayTable;
namespace el = explore::elements;

int Id(const char* symbol, Level level) { return ClassId(*el::BySymbol(symbol), level); }

TEST(TableClasses, EachTableSortsTheElementsAsATextbookDoes) {
  struct Case {
    Level level;
    const char* same[2];  // two elements of one class
    const char* other;    // one of another class
  };
  const Case cases[] =
      {
          {Level::kBlock, {"He", "Li"}, "Ne"},  // helium is 1s²: s-block, though its cell is above neon's
          {Level::kBlock, {"Lu", "Sc"}, "Yb"},  // lutetium ends the d-block's row; ytterbium ends the f-block's
          {Level::kBlock, {"Al", "Og"}, "Mg"},
          {Level::kFamily, {"Na", "Fr"}, "H"},  // hydrogen heads group 1 but is no alkali metal
          {Level::kFamily, {"F", "At"}, "Ne"},
          {Level::kFamily, {"La", "Lu"}, "Ac"},  // lutetium is a lanthanide in group 3
          {Level::kFamily, {"Si", "Te"}, "Po"},
          {Level::kNature, {"Si", "As"}, "Sn"},
          {Level::kNature, {"He", "H"}, "Li"},
          {Level::kNature, {"Hg", "Fe"}, "Br"},  // mercury, a liquid, is a metal; bromine, a liquid, is not
          {Level::kPeriod, {"K", "Kr"}, "Rb"},
          {Level::kPeriod, {"Cs", "Yb"}, "Ac"},  // the lanthanides belong to period 6
      };
  for (const Case& c : cases) {
    EXPECT_EQ(Id(c.same[0], c.level), Id(c.same[1], c.level)) << c.same[0] << " " << c.same[1];
    EXPECT_NE(Id(c.same[0], c.level), Id(c.other, c.level)) << c.same[0] << " " << c.other;
  }
}

TEST(TableClasses, EveryClassHasItsOwnIdColourAndName) {
  const size_t counts[] = {4, 10, 3, 7};
  for (int i = 0; i < kLevelCount; ++i) {
    Level level = static_cast<Level>(i);
    std::set<int> ids;
    std::set<std::string> colours, names;
    for (const ElementClass& c : ClassesOf(level)) {
      EXPECT_NE(c.id, 0);
      ids.insert(c.id);
      colours.insert(c.color);
      names.insert(c.name);
    }
    EXPECT_EQ(ids.size(), counts[i]);
    EXPECT_EQ(colours.size(), counts[i]);
    EXPECT_EQ(names.size(), counts[i]);
    // Every element's class is one of the level's.
    for (const el::Element& e : el::All()) EXPECT_TRUE(ids.count(ClassId(e, level))) << e.symbol;
  }
}

TEST(TableClasses, TheVerdictsSayWhatTheTableTeaches) {
  const el::Element& he = *el::BySymbol("He");
  EXPECT_EQ(RightText(he, Level::kBlock), "Helium (He) is in the s-block.");
  EXPECT_EQ(RightText(*el::BySymbol("Cl"), Level::kFamily), "Chlorine (Cl) is a halogen.");
  EXPECT_EQ(RightText(*el::BySymbol("Rf"), Level::kNature), "Rutherfordium (Rf) is predicted to be a metal.");
  EXPECT_EQ(RightText(*el::BySymbol("Ge"), Level::kNature), "Germanium (Ge) is a metalloid.");
  EXPECT_EQ(RightText(*el::BySymbol("U"), Level::kPeriod), "Uranium (U) is in period 7.");
  EXPECT_EQ(WrongText(*el::BySymbol("Fe"), Level::kFamily), "Not there: that cell holds a transition metal.");
  EXPECT_EQ(WrongText(*el::BySymbol("Ne"), Level::kBlock), "Not there: that cell is in the p-block.");
  // Only the Nature table draws elements 104 to 118 pale, as predicted.
  EXPECT_TRUE(DrawnPale(*el::BySymbol("Og"), Level::kNature));
  EXPECT_FALSE(DrawnPale(*el::BySymbol("Lr"), Level::kNature));
  EXPECT_FALSE(DrawnPale(*el::BySymbol("Og"), Level::kFamily));
}

}  // namespace
