#pragma once
// The rules of the group sorting game as plain functions: which elements each main group offers, how many tiles a
// level deals, when a tube is sorted and when a level is won, and the texts each pair of groups shows.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Groups {

// The pair of neighbouring main groups a game sorts.
enum class Mode { Group1A2A = 0, Group3A4A = 1, Group5A6A = 2, Group7A8A = 3 };
constexpr int kModes = 4;

// Main groups I-A to VIII-A are the long table's groups 1, 2 and 13 to 18.
int TableGroup(int mainGroup);
// The odd group of a pair (1, 3, 5, 7) and the even one (2, 4, 6, 8).
int OddGroup(Mode mode);
int EvenGroup(Mode mode);
// A main group's elements as the tiles name them, "Na 11", top to bottom of the table: every element of the group
// up to period 7 except hydrogen and helium (whose valence shells break the group's rule) and the elements from 104
// on, made only a few atoms at a time.
std::vector<std::string> GroupEntries(int mainGroup);

// A level deals 3 tiles of each group when the roll (1 to 100) is 60 or under, else 4.
int TilesPerGroup(int roll);

// One tile of a deal: "Na 11" and its main group.
struct DealtTile {
  std::string entry;
  int group = 0;
};
// A level's tiles: n different entries of each group, drawn alternately (odd, even, odd ...), then shuffled; the
// first n go onto the left stack and the rest onto the right. A shuffle that leaves a stack with one group only
// would show the answer, so it is shuffled again until both stacks mix the two groups.
std::vector<DealtTile> DealLevel(const std::vector<std::string>& odd, int oddGroup,
                                 const std::vector<std::string>& even, int evenGroup, int n, explore::Random& random);
// True when the first n tiles (the left stack) and the rest (the right) each hold tiles of both groups.
bool EachStackMixed(const std::vector<DealtTile>& tiles, int n);

// Colours are the same when their four channels differ by less than a trace.
bool SameColor(explore::Color a, explore::Color b);
// A tube is sorted when it is full and every tile in it, from the bottom, has the top tile's colour.
bool TubeSorted(const std::vector<explore::Color>& bottomFirst, int capacity);
// A level is won when no tile is left in a holder and every tube is sorted or empty.
bool LevelWon(bool tilesLeftInHolders, const std::vector<std::vector<explore::Color>>& tubes, int capacity);

// "Level - 3".
std::string LevelText(int level);

struct PairTexts {
  std::string trick1, trick2, mission;
};
// The tip panel's two lines and the mission line, as the game words them.
PairTexts TextsFor(Mode mode);
// "I-A and II-A": the pair's name on its button.
std::string PairName(Mode mode);
// "I-A".
std::string RomanGroup(int mainGroup);
// What a group's colour means once Submit shows it: "Group III-A: 3 valence electrons".
std::string LegendText(int mainGroup);

}  // namespace Groups
