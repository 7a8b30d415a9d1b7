#pragma once
// A level's periodic table: 118 cells built from the element list, each coloured and numbered by its class, and the
// legend of those classes. The level's controller picks the ten blanks and offers their tiles one at a time; the
// hint shows the same table with every symbol written in.
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "simulations/chemistry/periodic_table_fill_in/cells.h"
#include "simulations/chemistry/periodic_table_fill_in/table_classes.h"

namespace PlayTable {

// Cells stand this far apart, in design pixels, with a gap above the f-block rows.
constexpr float kCellPitch = 50;
constexpr float kFBlockGap = 14;

// Builds one cell per element from `cellTemplate` under `table`, placed by the element's row and column and
// coloured by its class in `level`; with `showSymbols` every cell shows its symbol. Returns the cells in atomic-number
// order.
std::vector<PBox*> BuildTable(explore::Object& table, const explore::Object& cellTemplate, Level level,
                              bool showSymbols);
// One legend entry per class of the level (and, for natures, one for the predicted shade) from `entryTemplate`
// (a swatch picture and a "Name" label) under `legend`.
void BuildLegend(explore::Object& legend, const explore::Object& entryTemplate, Level level);

class LevelController : public explore::SingleInstance<LevelController> {
 public:
  int level = 0;  // Level as a number: 0 Block, 1 Family, 2 Nature, 3 Period
  explore::Ref<explore::Object> cellTemplate;
  explore::Ref<explore::Object> table;  // the cells' parent
  explore::Ref<explore::Object> legend;
  explore::Ref<explore::Object> legendEntry;
  int blankCount = 10;

  std::vector<explore::Ref<PBox>> boxList;
  std::vector<std::string> moleculeNameList;
  std::vector<int> groupIdList;
  std::vector<int> randomIndexes;
  int currentIndex = 0;

  void OnCreate() override;
  void OnStart() override;
  Level TableLevel() const { return static_cast<Level>(level); }
  // A tile that fell on a cell of its class: its element goes into its own cell, and the next tile comes.
  void RightDrop(PBox& cell);
  void WrongDrop(PBox& cell);
  // Shows tile `currentIndex` and counts it, or after the last one the victory.
  void OfferNextTile();
  int PlacedCount() const { return placed_; }

 private:
  void FillBlanks();
  int placed_ = 0;
};

}  // namespace PlayTable
