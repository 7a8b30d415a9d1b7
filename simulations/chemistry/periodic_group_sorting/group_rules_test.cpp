// The group sorting rules: each main group's elements against a textbook's table, the deal, the verdicts and texts.
#include "simulations/chemistry/periodic_group_sorting/group_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace Groups;
using explore::Color;
using Strings = std::vector<std::string>;

TEST(GroupRules, EachMainGroupOffersItsElementsWithoutHydrogenHeliumOrTheSuperheavy) {
  const Strings textbook[8] = {
      {"Li 3", "Na 11", "K 19", "Rb 37", "Cs 55", "Fr 87"},
      {"Be 4", "Mg 12", "Ca 20", "Sr 38", "Ba 56", "Ra 88"},
      {"B 5", "Al 13", "Ga 31", "In 49", "Tl 81"},
      {"C 6", "Si 14", "Ge 32", "Sn 50", "Pb 82"},
      {"N 7", "P 15", "As 33", "Sb 51", "Bi 83"},
      {"O 8", "S 16", "Se 34", "Te 52", "Po 84"},
      {"F 9", "Cl 17", "Br 35", "I 53", "At 85"},
      // Helium is left out: its shell holds 2 electrons, not the 8 the tip gives group VIII-A.
      {"Ne 10", "Ar 18", "Kr 36", "Xe 54", "Rn 86"},
  };
  for (int g = 1; g <= 8; ++g) {
    EXPECT_EQ(GroupEntries(g), textbook[g - 1]) << RomanGroup(g);
    // A level takes up to four of a group, all different.
    EXPECT_GE(GroupEntries(g).size(), 4u);
  }
  EXPECT_EQ(TableGroup(1), 1);
  EXPECT_EQ(TableGroup(3), 13);
  EXPECT_EQ(TableGroup(8), 18);
}

TEST(GroupRules, ThreeTilesAGroupOnSixtyRollsInAHundred) {
  EXPECT_EQ(TilesPerGroup(1), 3);
  EXPECT_EQ(TilesPerGroup(60), 3);
  EXPECT_EQ(TilesPerGroup(61), 4);
  EXPECT_EQ(TilesPerGroup(100), 4);
}

// A stack of one group only would tell the pupil the answer: every deal mixes both groups on each stack, with n
// different elements of each group.
TEST(GroupRules, EveryDealMixesBothGroupsOnEachStack) {
  const Strings odd = GroupEntries(7), even = GroupEntries(8);
  for (int n : {3, 4}) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      explore::Random random(seed);
      std::vector<DealtTile> tiles = DealLevel(odd, 7, even, 8, n, random);
      ASSERT_EQ(tiles.size(), static_cast<size_t>(2 * n));
      ASSERT_TRUE(EachStackMixed(tiles, n)) << "seed " << seed << ", " << n << " a group";
      int perGroup[9] = {};
      std::set<std::string> entries;
      for (const DealtTile& t : tiles) {
        ++perGroup[t.group];
        entries.insert(t.entry);
        const Strings& list = t.group == 7 ? odd : even;
        EXPECT_NE(std::find(list.begin(), list.end(), t.entry), list.end()) << t.entry;
      }
      EXPECT_EQ(perGroup[7], n);
      EXPECT_EQ(perGroup[8], n);
      EXPECT_EQ(entries.size(), tiles.size());
    }
  }
  // The check itself: a stack of one group is not mixed.
  EXPECT_FALSE(EachStackMixed({{"F 9", 7}, {"Cl 17", 7}, {"Br 35", 7}, {"Ne 10", 8}, {"Ar 18", 8}, {"Kr 36", 8}}, 3));
  EXPECT_TRUE(EachStackMixed({{"F 9", 7}, {"Ne 10", 8}, {"Br 35", 7}, {"Cl 17", 7}, {"Ar 18", 8}, {"Kr 36", 8}}, 3));
}

TEST(GroupRules, ATubeIsSortedWhenFullOfOneColour) {
  const Color red = Color::Hex("#F87171"), blue = Color::Hex("#60A5FA");
  EXPECT_TRUE(TubeSorted({red, red, red}, 3));
  EXPECT_FALSE(TubeSorted({red, red}, 3));        // room left
  EXPECT_FALSE(TubeSorted({blue, red, red}, 3));  // the bottom tile differs from the top
  EXPECT_FALSE(TubeSorted({red, blue, red}, 3));
  EXPECT_TRUE(TubeSorted({blue, blue, blue, blue}, 4));
  EXPECT_TRUE(SameColor(red, Color{red.r + 1e-6f, red.g, red.b, red.a}));
  EXPECT_FALSE(SameColor(red, Color{red.r + 1e-3f, red.g, red.b, red.a}));

  // A level is won only with every tile in a tube and each tube of one group.
  EXPECT_TRUE(LevelWon(false, {{red, red, red}, {blue, blue, blue}}, 3));
  EXPECT_FALSE(LevelWon(true, {{red, red, red}, {blue, blue, blue}}, 3));
  EXPECT_FALSE(LevelWon(false, {{red, blue, red}, {blue, red, blue}}, 3));
}

TEST(GroupRules, TheTextsAreTheGamesOwn) {
  PairTexts first = TextsFor(Mode::Group1A2A);
  EXPECT_EQ(first.trick1, "Group I-A elements have 1 electron in the valence shell");
  EXPECT_EQ(first.trick2, "Group II-A elements have 2 electrons in the valence shell");
  EXPECT_EQ(first.mission, "Sort the elements of Group 1 and Group 2 into seprate tubes.");
  PairTexts second = TextsFor(Mode::Group3A4A);
  EXPECT_EQ(second.trick1, "Group III-A elements have 3 electron in the valence shell");
  EXPECT_EQ(second.mission, "Sort the elements of Group 3 and Group 4 into seprate tubes.");
  // Helium stands in the hint's table at the top of VIII-A with 2 electrons: the tip does not give it 8.
  EXPECT_EQ(TextsFor(Mode::Group7A8A).trick2,
            "Group VIII-A elements have 8 electrons in the valence shell (helium has 2)");
  EXPECT_EQ(TextsFor(Mode::Group5A6A).trick2, "Group VI-A elements have 6 electrons in the valence shell");
  EXPECT_EQ(PairName(Mode::Group5A6A), "V-A and VI-A");
  EXPECT_EQ(LevelText(3), "Level - 3");
}

// The legend after Submit: a main group's number is the number of its elements' valence electrons (helium, with 2,
// is not dealt).
TEST(GroupRules, TheLegendGivesEachGroupItsValenceElectrons) {
  const char* const textbook[] = {
      "Group I-A: 1 valence electron",    "Group II-A: 2 valence electrons",   "Group III-A: 3 valence electrons",
      "Group IV-A: 4 valence electrons",  "Group V-A: 5 valence electrons",    "Group VI-A: 6 valence electrons",
      "Group VII-A: 7 valence electrons", "Group VIII-A: 8 valence electrons",
  };
  for (int g = 1; g <= 8; ++g) EXPECT_EQ(LegendText(g), textbook[g - 1]);
}

}  // namespace
