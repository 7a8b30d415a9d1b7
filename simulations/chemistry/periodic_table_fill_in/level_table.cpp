/*
 * LevelController builds the coloured cells and legend on creation, draws distinct cell indexes at
 * start, and after a short delay turns them into shuffled names and class ids for the UI to deal.
 * From then on each right drop fills a cell, hides the tile and offers the next one, until the
 * names run out and victory follows. currentIndex stands one past the tile on show, so drop
 * handling looks one back. BuildTable and BuildLegend take everything they need as arguments and
 * can serve other tables too.
 */
#include "simulations/chemistry/periodic_table_fill_in/level_table.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_layout.h"
#include "simulations/chemistry/periodic_table_fill_in/ui_controller.h"

namespace PlayTable {

namespace el = explore::elements;
namespace Log = explore::Log;
using explore::Object;

// The template and the table are dereferenced unchecked on creation, so they are required; the
// legend and its entry are tested first and may be left out.
COMPONENT(LevelController, FIELDS(level, cellTemplate, table, legend, legendEntry, blankCount),
          REQUIRED(cellTemplate, table));

namespace {

// How much of white a pale (predicted) cell mixes into its class's colour.
constexpr float kPaleShare = 0.55f;
// Seconds before the blanks are chosen, and before the victory after the last right drop.
constexpr float kFillDelay = 0.2f;
constexpr float kVictoryDelay = 0.5f;

// Each channel of a pale cell moves 55% of the way to white: 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64.
// Table cells and predicted legend swatches both use this function, which keeps their shades
// equal.
explore::Color CellColor(const el::Element& e, Level level) {
  explore::Color c = explore::Color::Hex(ClassColor(level, ClassId(e, level)));
  if (!DrawnPale(e, level)) return c;
  return {c.r + (1 - c.r) * kPaleShare, c.g + (1 - c.g) * kPaleShare, c.b + (1 - c.b) * kPaleShare, 1};
}

explore::Label* LabelIn(Object& o, const char* name) {
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (o.Child(i).Name() == name) return o.Child(i).Get<explore::Label>();
  return nullptr;
}

}  // namespace

std::vector<PBox*> BuildTable(Object& table, const Object& cellTemplate, Level level, bool showSymbols) {
  std::vector<PBox*> cells;
  explore::World& world = explore::World::Current();
  for (const el::Element& e : el::All()) {
    Object& copy = world.Instantiate(cellTemplate, &table);
    copy.SetName(std::string(e.symbol));
    el::Cell at = el::CellOf(e);
    // Rows run downwards, so y is negative: column 2, row 1 lies at (100, -50). Rows from kPeriods
    // on drop a further 14.
    if (auto* rect = copy.Get<explore::RectLayout>())
      rect->anchoredPosition = {at.column * kCellPitch,
                                -(at.row * kCellPitch + (at.row >= el::kPeriods ? kFBlockGap : 0))};
    auto* box = copy.Get<PBox>();
    if (box) {
      box->moleculeName = std::string(e.name);
      box->symbol = std::string(e.symbol);
      box->number = e.number;
      box->groupID = ClassId(e, level);
      box->boxColor = CellColor(e, level);
      cells.push_back(box);
    }
    if (auto* image = copy.Get<explore::Image>()) image->color = CellColor(e, level);
    if (auto* text = LabelIn(copy, "Symbol")) text->SetText(showSymbols ? std::string(e.symbol) : "");
    // The copy is switched on last, when its fields, colour and text are already filled in.
    copy.SetActive(true);
  }
  return cells;
}

void BuildLegend(Object& legend, const Object& entryTemplate, Level level) {
  // Four short names a row (blocks, periods), three longer ones (families, natures).
  if (auto* grid = legend.Get<explore::LayoutGroup>()) {
    // The entry width follows the column count, so a full row spans the legend: a width of 600
    // gives 150 with four columns and 200 with three.
    grid->columns = level == Level::kBlock || level == Level::kPeriod ? 4 : 3;
    if (auto* rect = legend.Get<explore::RectLayout>()) grid->cellSize.x = rect->Size().x / grid->columns;
  }
  explore::World& world = explore::World::Current();
  auto add = [&](const std::string& name, explore::Color color) {
    Object& entry = world.Instantiate(entryTemplate, &legend);
    entry.SetName(name);
    if (auto* text = LabelIn(entry, "Name")) text->SetText(name);
    for (size_t i = 0; i < entry.ChildCount(); ++i)
      if (entry.Child(i).Name() == "Swatch")
        if (auto* image = entry.Child(i).Get<explore::Image>()) image->color = color;
    entry.SetActive(true);
  };
  for (const ElementClass& c : ClassesOf(level)) add(c.name, explore::Color::Hex(c.color));
  // Elements 104 to 118 are drawn pale: one swatch for each nature among them.
  if (level == Level::kNature) {
    for (const ElementClass& c : ClassesOf(level)) {
      // The first predicted element of a class supplies the swatch, and the break stops at one per
      // class. A class without predicted elements adds nothing.
      for (const el::Element& e : el::All()) {
        if (!e.NaturePredicted() || ClassId(e, level) != c.id) continue;
        add(c.name + ", predicted", CellColor(e, level));
        break;
      }
    }
  }
}

void LevelController::OnCreate() {
  if (!Register()) return;
  for (PBox* box : BuildTable(*table, *cellTemplate, TableLevel(), false)) boxList.emplace_back(box);
  if (legend && legendEntry) BuildLegend(*legend, *legendEntry, TableLevel());
}

void LevelController::OnStart() {
  // Distinct cells, drawn until there are enough.
  explore::Random random = explore::Random::FromPlatform();
  // The count is capped at the number of cells, because repeated indexes are rejected and the loop
  // could never end if it wanted more distinct ones than exist.
  int count = std::min<int>(blankCount, static_cast<int>(boxList.size()));
  while (static_cast<int>(randomIndexes.size()) < count) {
    int index = random.Range(0, static_cast<int>(boxList.size()));
    if (std::find(randomIndexes.begin(), randomIndexes.end(), index) == randomIndexes.end())
      randomIndexes.push_back(index);
  }
  After(kFillDelay, [this] { FillBlanks(); });
}

// Turns the drawn indexes into two parallel lists, where entry i of each describes the same tile.
// A cell that no longer exists is skipped in both, which keeps them aligned.
void LevelController::FillBlanks() {
  for (int index : randomIndexes) {
    PBox* box = boxList[index].Get();
    if (!box) continue;
    box->isBlank = true;
    moleculeNameList.push_back(box->moleculeName);
    groupIdList.push_back(box->groupID);
  }
  // One shuffle for both lists, so that each name keeps its class.
  explore::Random random = explore::Random::FromPlatform();
  // A Fisher-Yates shuffle from the back: with ten names, k runs from 10 down to 2 and slot k - 1
  // is swapped with a randomly drawn slot.
  for (size_t k = moleculeNameList.size(); k > 1; --k) {
    size_t j = random.Range(0, static_cast<int>(k));
    std::swap(moleculeNameList[j], moleculeNameList[k - 1]);
    std::swap(groupIdList[j], groupIdList[k - 1]);
  }
  // The tiles must be dealt before the first offer, which shows one of them by its index in these
  // lists.
  if (auto* ui = UIController::Instance()) ui->DealTiles(moleculeNameList, groupIdList);
  OfferNextTile();
}

// With ten names, the first call shows tile 0 and leaves currentIndex at 1. The eleventh, made
// after the tenth right drop, finds 10 equal to the list's size and schedules the victory instead.
void LevelController::OfferNextTile() {
  auto* ui = UIController::Instance();
  if (ui) ui->ShowProgress(placed_, blankCount);
  if (currentIndex == static_cast<int>(moleculeNameList.size())) {
    // The controller is looked up again when the delay ends, so no pointer to it has to stay valid
    // meanwhile.
    After(kVictoryDelay, [] {
      if (auto* ui = UIController::Instance()) ui->ShowVictory();
    });
    return;
  }
  if (ui) ui->ShowTile(currentIndex);
  ++currentIndex;
}

void LevelController::RightDrop(PBox& cell) {
  // Before the first offer currentIndex is 0, so t is -1 and the drop is ignored.
  int t = currentIndex - 1;
  if (t < 0 || t >= static_cast<int>(moleculeNameList.size())) return;
  const std::string& name = moleculeNameList[t];
  Log::Info("INDEX: " + std::to_string(t));
  Log::Info("MOL NAME: " + name);
  // The element lands in its own cell, wherever in its class it was dropped.
  for (auto& box : boxList)
    if (box && box->moleculeName == name) box->Place();
  // Counted before OfferNextTile runs, because that call reports the progress and should include
  // this drop.
  ++placed_;
  auto* ui = UIController::Instance();
  if (ui) {
    ui->HideTile(t);
    if (auto e = el::ByName(name)) ui->ShowVerdict(true, RightText(*e, TableLevel()));
    ui->PlaySound("correct");
  }
  Log::Info("Correct Group");
  OfferNextTile();
}

// The verdict describes the class of the cell that was hit, not that of the tile. Neither
// currentIndex nor the placed count changes, so the same tile stays on offer and can be tried
// again.
void LevelController::WrongDrop(PBox& cell) {
  auto* ui = UIController::Instance();
  if (!ui) return;
  if (auto e = el::ByNumber(cell.number)) ui->ShowVerdict(false, WrongText(*e, TableLevel()));
  ui->PlaySound("wrong");
}

}  // namespace PlayTable
