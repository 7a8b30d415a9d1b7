#pragma once
// The four ways the game classes the elements: a level's table gives every cell the id of its element's block,
// family, nature or period, and a tile is right on any cell whose id is its own element's.
#include <string>
#include <vector>

#include "simulations/common/elements.h"

namespace PlayTable {

enum class Level { kBlock, kFamily, kNature, kPeriod };
constexpr int kLevelCount = 4;

// One class of a level: its id (never 0), its name in the legend and its colour.
struct ElementClass {
  int id;
  std::string name;
  const char* color;  // "#RRGGBB"
};

// "Block", "Family", "Nature", "Period".
std::string LevelName(Level level);
// The same in a sentence: "block", "family", "nature", "period".
std::string LevelWord(Level level);
int ClassId(const explore::elements::Element& element, Level level);
// Every class of a level, in legend order.
std::vector<ElementClass> ClassesOf(Level level);
const char* ClassColor(Level level, int id);
// Elements whose nature is only predicted are drawn in a paler shade of their class on the Nature table.
bool DrawnPale(const explore::elements::Element& element, Level level);

// What a right drop teaches: "Sodium (Na) is in the s-block."
std::string RightText(const explore::elements::Element& element, Level level);
// What a wrong drop says of the cell it fell on: "Not there: that cell holds a transition metal."
std::string WrongText(const explore::elements::Element& cellElement, Level level);

}  // namespace PlayTable
