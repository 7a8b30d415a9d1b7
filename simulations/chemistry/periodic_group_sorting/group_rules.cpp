#include "simulations/chemistry/periodic_group_sorting/group_rules.h"

#include <algorithm>

#include "simulations/common/elements.h"

namespace Groups {

namespace el = explore::elements;

namespace {
// Half or fewer of the rolls (1 to 60 of 100) deal three tiles a group.
constexpr int kLastRollForThree = 60;
// The squared difference of two colours' channels under which they count as one.
constexpr float kSameColor = 9.99999944E-11f;
// Main group VIII-A, whose first element, helium, has a valence shell of 2.
constexpr int kNobleGases = 8;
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

bool EachStackMixed(const std::vector<DealtTile>& tiles, int n) {
  auto mixed = [&](size_t from, size_t to) {
    to = std::min(to, tiles.size());
    for (size_t i = from + 1; i < to; ++i)
      if (tiles[i].group != tiles[from].group) return true;
    return false;
  };
  return mixed(0, n) && mixed(n, tiles.size());
}

std::vector<DealtTile> DealLevel(const std::vector<std::string>& odd, int oddGroup,
                                 const std::vector<std::string>& even, int evenGroup, int n, explore::Random& random) {
  std::vector<DealtTile> tiles;
  if (odd.size() < static_cast<size_t>(n) || even.size() < static_cast<size_t>(n)) return tiles;
  auto taken = [&](const std::string& s) {
    return std::any_of(tiles.begin(), tiles.end(), [&](const DealtTile& t) { return t.entry == s; });
  };
  auto draw = [&](const std::vector<std::string>& list, int group) {
    for (;;) {
      const std::string& s = list[random.Range(0, static_cast<int>(list.size()))];
      if (!taken(s)) {
        tiles.push_back({s, group});
        return;
      }
    }
  };
  for (int i = 0; i < n; ++i) {
    draw(odd, oddGroup);
    draw(even, evenGroup);
  }
  // Fisher–Yates, again while a stack would hold one group only (one shuffle in ten of three a group).
  do {
    for (int m = static_cast<int>(tiles.size()); m > 1;) {
      int k = random.Range(0, m);
      --m;
      std::swap(tiles[m], tiles[k]);
    }
  } while (n > 1 && !EachStackMixed(tiles, n));
  return tiles;
}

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
  // The game's own words, kept as they stand ("3 electron", "seprate"). Helium, which the table shows at the top
  // of group VIII-A, has only its 2 electrons: the tip says so, rather than give it 8.
  std::string heliumToo = even == kNobleGases ? " (helium has 2)" : "";
  return {
      "Group " + RomanGroup(odd) + " elements have " + std::to_string(odd) + " electron in the valence shell",
      "Group " + RomanGroup(even) + " elements have " + std::to_string(even) + " electrons in the valence shell" +
          heliumToo,
      "Sort the elements of Group " + std::to_string(odd) + " and Group " + std::to_string(even) +
          " into seprate tubes.",
  };
}

}  // namespace Groups
