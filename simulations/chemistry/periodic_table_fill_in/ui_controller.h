#pragma once
// The game's panels and tiles: the start card, the choice of the four tables, the level's bar with its tile, the hint
// with the full table, and the victory card.
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulations/chemistry/periodic_table_fill_in/cells.h"
#include "simulations/chemistry/periodic_table_fill_in/table_classes.h"

namespace PlayTable {

class UIController : public explore::SingleInstance<UIController> {
 public:
  explore::Ref<explore::Object> StartPanel;
  explore::Ref<explore::Object> LevelSelectionPanel;
  explore::Ref<explore::Object> ButtonPanel;  // the level's bar: its name, the count, the hint button and the verdict
  explore::Ref<explore::Object> hintPanel;
  explore::Ref<explore::Object> victoryPanel;
  std::vector<explore::Ref<explore::Object>> levels;  // the tables' templates: Block, Family, Nature, Period
  explore::Ref<explore::Label> levelName;
  explore::Ref<explore::Label> progress;
  explore::Ref<explore::Label> verdict;
  explore::Ref<explore::Object> rightMark;
  explore::Ref<explore::Object> wrongMark;
  explore::Ref<explore::Label> victoryText;
  explore::Ref<explore::Object> levelRoot;
  std::vector<explore::Ref<Draggable>> placeBoxTextList;

  void OnStart() override;
  // Buttons.
  void OnStartButton();
  void OpenLevel(int index);
  void OnHint();
  void OnCloseHint();
  void OnChooseLevel();  // the victory card's way back to the four tables

  // What the level controller asks for.
  void DealTiles(const std::vector<std::string>& names, const std::vector<int>& classIds);
  void ShowTile(int index);
  void HideTile(int index);
  void ShowProgress(int placed, int total);
  void ShowVerdict(bool right, const std::string& text);
  void ShowVictory();
  void PlaySound(const std::string& name);
  Level CurrentLevel() const { return level_; }

 private:
  void HideAllPanels();
  void ResetTiles();
  Level level_ = Level::kBlock;
};

// The four level buttons, grown in one after another when the choice first shows.
class LevelSelection : public explore::Component {
 public:
  explore::Ref<explore::Object> groupBtn;
  explore::Ref<explore::Object> familyBtn;
  explore::Ref<explore::Object> natureBtn;
  explore::Ref<explore::Object> periodBtn;

  void OnStart() override;

 private:
  void Grow(int index);
};

// The full table for a hint: every cell with its symbol, coloured by the level on show, with its legend.
class HintTable : public explore::Component {
 public:
  explore::Ref<explore::Object> cellTemplate;
  explore::Ref<explore::Object> table;
  explore::Ref<explore::Object> legend;
  explore::Ref<explore::Object> legendEntry;
  explore::Ref<explore::Label> heading;

  void ShowLevel(Level level);

 private:
  int shown_ = -1;
};

// The victory card: its picture and three stars grow in one after another as it shows.
class VictoryPanel : public explore::Component {
 public:
  explore::Ref<explore::Object> victoryImage;
  explore::Ref<explore::Object> stars;  // a row made by kit.stars

  void OnEnable() override;
  void OnDisable() override;

 private:
  void GrowStars();
};

}  // namespace PlayTable
