// A pupil's play-through: choose a table, drag the ten names one by one onto cells of their class, win the stars.
// The answer key is the element list, which elements_test checks against a textbook's table; the play-through
// checks that the scene's cells carry those classes and that the game judges drops by them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/chemistry/periodic_table_fill_in/cells.h"
#include "simulations/chemistry/periodic_table_fill_in/level_table.h"
#include "simulations/common/elements.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using ::testing::Contains;
using ::testing::Not;
namespace el = explore::elements;
using PlayTable::Level;

const char* const kKey = "PeriodicTableFillIn";

// The class a textbook gives an element in each table, worked out from its place rather than read from the game.
int TextbookClass(const el::Element& e, Level level) {
  switch (level) {
    case Level::kBlock: {
      // s: groups 1 and 2 and helium; d: groups 3 to 12; f: the two rows under the table; p: the rest.
      if (e.group == el::kNoGroup) return 4;
      if (e.group <= 2 || e.number == 2) return 1;
      return e.group <= 12 ? 3 : 2;
    }
    case Level::kPeriod: {
      const int lastOfPeriod[] = {2, 10, 18, 36, 54, 86, 118};
      int p = 1;
      while (e.number > lastOfPeriod[p - 1]) ++p;
      return p;
    }
    default:
      return PlayTable::ClassId(e, level);
  }
}

// The pupil's finger over a cell: "x,y" from the screen's top left.
std::string Over(explore::Player& pupil, PlayTable::PBox& cell) {
  explore::Rect r = cell.Owner().Get<explore::RectLayout>()->ScreenRect();
  return std::to_string(static_cast<int>(r.x + r.width / 2)) + "," +
         std::to_string(static_cast<int>(pupil.Height() - (r.y + r.height / 2)));
}

PlayTable::PBox* CellOf(explore::Player& pupil, int number) {
  for (auto* box : pupil.GetWorld().FindAll<PlayTable::PBox>())
    if (box->number == number) return box;
  return nullptr;
}

// The name on the tile on show.
std::string OfferedName(explore::Player& pupil) {
  for (auto* tile : pupil.GetWorld().FindAll<PlayTable::Draggable>())
    if (tile->Owner().Active()) return tile->Text();
  return "";
}

// Another cell of the element's class than its own, so that the drop shows the name going home.
PlayTable::PBox* AnotherCellOfItsClass(explore::Player& pupil, const el::Element& e, Level level) {
  for (const el::Element& other : el::All())
    if (other.number != e.number && TextbookClass(other, level) == TextbookClass(e, level))
      return CellOf(pupil, other.number);
  return nullptr;
}

void OpenTable(explore::Player& pupil, const std::string& button) {
  pupil.Tap("Start button");
  pupil.Wait(0.5f);  // the four buttons grow in one after another
  pupil.Tap(button);
  pupil.Wait(0.3f);  // the blanks are drawn after 0.2 s
}

// Drops every offered name on a cell of its class that is not its own; returns the names placed.
std::vector<std::string> PlaceAll(explore::Player& pupil, Level level, int count = 10) {
  std::vector<std::string> placed;
  for (int i = 0; i < count; ++i) {
    std::string name = OfferedName(pupil);
    auto e = el::ByName(name);
    if (!e) {
      ADD_FAILURE() << "no element is named \"" << name << "\"";
      break;
    }
    PlayTable::PBox* target = AnotherCellOfItsClass(pupil, *e, level);
    pupil.Drag(name, Over(pupil, *target));
    placed.push_back(name);
    pupil.Wait(0.05f);
  }
  return placed;
}

TEST(PeriodicTableFillIn, EveryCellCarriesItsElementsClassInEachTable) {
  explore::Player pupil(kKey);
  EXPECT_THAT(pupil.Texts(), Contains("Place the element"));
  pupil.Wait(0.3f);
  pupil.Checkpoint("start");
  const char* buttons[] = {"Block button", "Family button", "Nature button", "Period button"};
  for (int i = 0; i < PlayTable::kLevelCount; ++i) {
    if (i == 0) {
      OpenTable(pupil, buttons[0]);
    } else {
      // Back to the choice through the restart, as a pupil would try each table.
      pupil.Open(kKey);
      OpenTable(pupil, buttons[i]);
    }
    Level level = static_cast<Level>(i);
    auto cells = pupil.GetWorld().FindAll<PlayTable::PBox>();
    ASSERT_EQ(cells.size(), 118u);
    for (auto* cell : cells) {
      const el::Element& e = *el::ByNumber(cell->number);
      EXPECT_EQ(cell->moleculeName, e.name);
      // Two cells share an id exactly when the textbook puts their elements in one class.
      for (auto* other : cells) {
        const el::Element& o = *el::ByNumber(other->number);
        EXPECT_EQ(cell->groupID == other->groupID, TextbookClass(e, level) == TextbookClass(o, level))
            << PlayTable::LevelName(level) << ": " << e.symbol << " and " << o.symbol;
      }
    }
    // Cells stand in their textbook places: a period's row from left to right, the f-block in the rows below.
    auto place = [&](int number) { return CellOf(pupil, number)->Owner().Get<explore::RectLayout>()->ScreenRect(); };
    EXPECT_LT(place(1).x, place(2).x);           // H at the left, He at the right of period 1
    EXPECT_NEAR(place(2).x, place(10).x, 0.5f);  // He above Ne
    EXPECT_GT(place(2).y, place(10).y);
    EXPECT_NEAR(place(39).x, place(71).x, 0.5f);  // Lu under Y in group 3
    EXPECT_NEAR(place(57).y, place(58).y, 0.5f);  // La and Ce in the lanthanide row
    EXPECT_LT(place(57).y, place(103).y);         // under period 7
    EXPECT_GT(place(57).y, place(89).y);          // the actinides under the lanthanides
    pupil.Checkpoint(std::string("table ") + PlayTable::LevelName(level));
  }
}

TEST(PeriodicTableFillIn, TenRightDropsWinThreeStars) {
  explore::Player pupil(kKey);
  OpenTable(pupil, "Family button");
  EXPECT_THAT(pupil.Texts(), Contains("0 of 10 placed"));
  EXPECT_THAT(pupil.Texts(), Contains("Alkali metals"));  // the legend
  pupil.Checkpoint("family");
  pupil.Sounds();
  std::vector<std::string> placed = PlaceAll(pupil, Level::kFamily, 9);
  EXPECT_THAT(pupil.Texts(), Contains("9 of 10 placed"));
  auto sounds = pupil.Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound:correct"), 9);
  // Every shape from 4:3 to 20:9 shows the whole table, its bar and its legend.
  for (auto [w, h, name] : {std::tuple{960, 720, "nine placed 4x3"}, std::tuple{1600, 720, "nine placed 20x9"},
                            std::tuple{1280, 720, "nine placed"}}) {
    pupil.SetScreenSize(w, h);
    pupil.Wait(0.1f);
    pupil.Checkpoint(name);
  }
  // Each placed name stands in its own cell, whichever cell of its class took it.
  for (const std::string& name : placed) {
    const el::Element& e = *el::ByName(name);
    PlayTable::PBox* own = CellOf(pupil, e.number);
    EXPECT_TRUE(own->placed) << name;
    EXPECT_THAT(pupil.Texts(), Contains(std::string(e.symbol)));
  }
  placed = PlaceAll(pupil, Level::kFamily, 1);
  // The victory waits half a second after the tenth.
  pupil.Wait(0.4f);
  EXPECT_FALSE(pupil.Shows("Victory"));
  pupil.Wait(0.2f);
  EXPECT_TRUE(pupil.Shows("Victory"));
  pupil.Wait(2.5f);  // the trophy and the three stars grow in one after another
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_THAT(pupil.Texts(), Contains("You placed ten elements by their family."));
  EXPECT_TRUE(pupil.Shows("Victory/Card/Stars/Star 3/Lit"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:win"));
  pupil.Checkpoint("won");
  pupil.SetScreenSize(960, 720);
  pupil.Wait(0.1f);
  pupil.Checkpoint("won 4x3");
  pupil.SetScreenSize(1280, 720);

  // Another table from the victory: the old one goes, the tiles start again with new picks.
  pupil.Tap("Choose a table");
  pupil.Wait(0.5f);
  pupil.Tap("Period button");
  // No tile shows until the new table has dealt its names, 0.2 s after it opens: the last name never shows again.
  EXPECT_EQ(OfferedName(pupil), "");
  pupil.Wait(0.3f);
  EXPECT_NE(el::ByName(OfferedName(pupil)), nullptr);
  explore::Object* root = pupil.GetWorld().Find("Table root");
  EXPECT_EQ(root->ChildCount(), 1u);
  EXPECT_EQ(pupil.GetWorld().FindAll<PlayTable::PBox>().size(), 118u);
  EXPECT_THAT(pupil.Texts(), Contains("0 of 10 placed"));
  EXPECT_THAT(pupil.Texts(), Contains("Period"));
}

TEST(PeriodicTableFillIn, HeliumBelongsWithTheSBlockThoughItStandsAboveNeon) {
  explore::Player pupil(kKey);
  // Tables are drawn afresh each time: open the Block table until helium is one of its ten.
  auto heliumDrawn = [&] {
    auto* level = PlayTable::LevelController::Instance();
    return level && std::count(level->moleculeNameList.begin(), level->moleculeNameList.end(), "Helium") > 0;
  };
  OpenTable(pupil, "Block button");
  for (int tries = 0; tries < 200 && !heliumDrawn(); ++tries) {
    pupil.Open(kKey);
    OpenTable(pupil, "Block button");
  }
  ASSERT_TRUE(heliumDrawn());
  PlayTable::PBox* helium = CellOf(pupil, 2);
  EXPECT_EQ(helium->groupID, CellOf(pupil, 3)->groupID);   // lithium's: the s-block
  EXPECT_NE(helium->groupID, CellOf(pupil, 10)->groupID);  // not neon's, below it
  // Names before helium's go to their classes; helium itself is tried on neon, then on lithium.
  while (OfferedName(pupil) != "Helium") PlaceAll(pupil, Level::kBlock, 1);
  pupil.Sounds();
  pupil.Drag("Helium", Over(pupil, *CellOf(pupil, 10)));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  EXPECT_THAT(pupil.Texts(), Contains("Not there: that cell is in the p-block."));
  EXPECT_TRUE(pupil.Shows("Level bar/Verdict/Wrong"));
  EXPECT_EQ(OfferedName(pupil), "Helium");  // the same tile stays on offer
  EXPECT_FALSE(helium->placed);
  pupil.Wait(0.5f);  // the tile flies home
  pupil.Checkpoint("helium wrong");
  pupil.Drag("Helium", Over(pupil, *CellOf(pupil, 3)));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
  EXPECT_THAT(pupil.Texts(), Contains("Helium (He) is in the s-block."));
  EXPECT_TRUE(pupil.Shows("Level bar/Verdict/Right"));
  EXPECT_TRUE(helium->placed);
  EXPECT_FALSE(CellOf(pupil, 3)->placed);  // lithium's cell took the drop; helium went to its own
  pupil.Checkpoint("helium right");
}

TEST(PeriodicTableFillIn, TheHintShowsTheWholeTableAndTheBarLeavesAndRestarts) {
  explore::Player pupil(kKey);
  OpenTable(pupil, "Nature button");
  pupil.Tap("Hint button");
  pupil.Wait(0.4f);
  EXPECT_THAT(pupil.Texts(), Contains("The whole table, by nature"));
  EXPECT_THAT(pupil.Texts(), Contains("Og"));
  // Elements 104 to 118 are pale, each in its own nature's colour, and the legend has a pale swatch for each.
  EXPECT_THAT(pupil.Texts(), Contains("Metal, predicted"));
  EXPECT_THAT(pupil.Texts(), Contains("Nonmetal, predicted"));
  explore::Object* swatch = pupil.GetWorld().Find("Hint panel/Card/Legend/Nonmetal, predicted/Swatch");
  explore::Object* oganesson = pupil.GetWorld().Find("Hint panel/Card/Table/Og");
  ASSERT_TRUE(swatch && oganesson);
  EXPECT_EQ(swatch->Get<explore::Image>()->color, oganesson->Get<explore::Image>()->color);
  EXPECT_NE(oganesson->Get<explore::Image>()->color,
            pupil.GetWorld().Find("Hint panel/Card/Table/Rn")->Get<explore::Image>()->color);
  pupil.Checkpoint("hint");
  pupil.SetScreenSize(1600, 720);
  pupil.Wait(0.1f);
  pupil.Checkpoint("hint 20x9");
  pupil.SetScreenSize(1280, 720);
  pupil.Tap("Close hint");
  pupil.Wait(0.4f);
  pupil.Tap("Help");
  pupil.Wait(0.4f);
  EXPECT_THAT(pupil.Texts(), Contains("How it works"));
  pupil.Checkpoint("help");
  pupil.Tap("Got it");
  pupil.Wait(0.4f);
  EXPECT_FALSE(pupil.Shows("Hint panel"));
  explore::ShellStandIn shell;
  pupil.Tap("Restart");
  EXPECT_EQ(shell.restarts, 1);
  pupil.Tap("Leave");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
