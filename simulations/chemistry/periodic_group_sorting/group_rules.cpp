#include "simulations/chemistry/periodic_group_sorting/group_rules.h"

#include "simulations/common/elements.h"

namespace Groups {

namespace el = explore::elements;

namespace {
// Half or fewer of the rolls (1 to 60 of 100) deal three tiles a group.
constexpr int kLastRollForThree = 60;
// The squared difference of two colours' channels under which they count as one.
constexpr float kSameColor = 9.99999944E-11f;
}  // namespace

int TableGroup(int mainGroup) { return mainGroup <= 2 ? mainGroup : mainGroup + 10; }
int OddGroup(Mode mode) { return 2 * static_cast<int>(mode) + 1; }
int EvenGroup(Mode mode) { return 2 * static_cast<int>(mode) + 2; }

std::vector<std::string> GroupEntries(int mainGroup) {
  std::vector<std::string> entries;
  int group = TableGroup(mainGroup);
  for (const el::Element& e : el::All()) {
    if (e.group != group || e.symbol == "H" || e.symbol == "He" || e.NaturePredicted()) continue;
    entries.push_back(std::string(e.symbol) + " " + std::to_string(e.number));
  }
  return entries;
}

int TilesPerGroup(int roll) { return roll <= kLastRollForThree ? 3 : 4; }

bool SameColor(explore::Color a, explore::Color b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kSameColor;
}

bool TubeSorted(const std::vector<explore::Color>& bottomFirst, int capacity) {
  if (static_cast<int>(bottomFirst.size()) < capacity || bottomFirst.empty()) return false;
  explore::Color top = bottomFirst.back();
  int same = 0;
  for (const explore::Color& c : bottomFirst) {
    if (!SameColor(c, top)) break;
    ++same;
  }
  return same == capacity;
}

bool LevelWon(bool tilesLeftInHolders, const std::vector<std::vector<explore::Color>>& tubes, int capacity) {
  if (tilesLeftInHolders) return false;
  for (const auto& tube : tubes)
    if (!tube.empty() && !TubeSorted(tube, capacity)) return false;
  return true;
}

std::string LevelText(int level) { return "Level - " + std::to_string(level); }

std::string RomanGroup(int mainGroup) {
  const char* const roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
  if (mainGroup < 1 || mainGroup > 8) return "";
  return std::string(roman[mainGroup - 1]) + "-A";
}

std::string LegendText(int mainGroup) {
  return "Group " + RomanGroup(mainGroup) + ": " + std::to_string(mainGroup) +
         (mainGroup == 1 ? " valence electron" : " valence electrons");
}

std::string PairName(Mode mode) { return RomanGroup(OddGroup(mode)) + " and " + RomanGroup(EvenGroup(mode)); }

PairTexts TextsFor(Mode mode) {
  int odd = OddGroup(mode), even = EvenGroup(mode);
  // The game's own words, kept as they stand ("3 electron", "seprate").
  return {
      "Group " + RomanGroup(odd) + " elements have " + std::to_string(odd) + " electron in the valence shell",
      "Group " + RomanGroup(even) + " elements have " + std::to_string(even) + " electrons in the valence shell",
      "Sort the elements of Group " + std::to_string(odd) + " and Group " + std::to_string(even) +
          " into seprate tubes.",
  };
}

}  // namespace Groups
