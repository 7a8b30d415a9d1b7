/*
 * Takes the player from the start card to the choice of tables, into play and on to the victory
 * card. OpenLevel clears the tiles, destroys the old table and sets the current level before it
 * makes the new table and fills the texts that name that level. DealTiles then fills the tiles by
 * index, and ShowTile and HideTile switch them singly. The level buttons and the victory card
 * animate themselves when started or enabled, while the hint table is rebuilt on request from
 * OpenLevel.
 */
#include "simulations/chemistry/periodic_table_fill_in/ui_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "kit/dialog.h"
#include "kit/shown.h"
#include "shell/audio_manager.h"
#include "simulations/chemistry/periodic_table_fill_in/level_table.h"

namespace PlayTable {

namespace Log = explore::Log;
using explore::Object;
using explore::Vec3;

// OpenLevel dereferences levelRoot without a test, so it has to be required. The text labels are
// optional and are tested before each use.
COMPONENT(UIController,
          FIELDS(StartPanel, LevelSelectionPanel, ButtonPanel, hintPanel, victoryPanel, levels, levelName, progress,
                 verdict, rightMark, wrongMark, victoryText, levelRoot, placeBoxTextList),
          HANDLERS(OnStartButton, OpenLevel, OnHint, OnCloseHint, OnChooseLevel),
          REQUIRED(StartPanel, LevelSelectionPanel, ButtonPanel, victoryPanel, levelRoot));
COMPONENT(LevelSelection, FIELDS(groupBtn, familyBtn, natureBtn, periodBtn));
// ShowLevel dereferences cellTemplate and table, while the legend, its entry and the heading may
// be left out.
COMPONENT(HintTable, FIELDS(cellTemplate, table, legend, legendEntry, heading), REQUIRED(cellTemplate, table));
COMPONENT(VictoryPanel, FIELDS(victoryImage, stars));

namespace {

// The victory picture and each star grow in over this long, one after another.
constexpr float kGrowSeconds = 0.5f;
// The four level buttons grow in one after another, all within the third of a second a dialog takes to ease in, so
// that the choice is whole (and its words full size) as soon as it stands.
constexpr float kButtonGrowSeconds = 0.08f;
// Every finished table earns all three stars.
constexpr int kStars = 3;

}  // namespace

void UIController::OnStart() {
  PlaySound("music");
  HideAllPanels();
  explore::kit::SetShown(StartPanel, true);
}

void UIController::HideAllPanels() {
  explore::kit::SetShown({StartPanel, LevelSelectionPanel, ButtonPanel, hintPanel, victoryPanel}, false);
}

void UIController::OnStartButton() {
  HideAllPanels();
  explore::kit::SetShown(LevelSelectionPanel, true);
}

void UIController::ResetTiles() {
  for (auto& tile : placeBoxTextList) {
    if (!tile) continue;
    tile->ResetPlace();
    tile->Owner().SetActive(false);
  }
  // The first tile shows once the new table has dealt its names, so that the last table's name never shows on it.
}

// The index picks the template and also becomes the Level, so levels must follow the enum's order:
// index 2 opens levels[2] as Level::kNature. A bad index or an empty slot returns before anything
// changes, leaving the present screen up.
void UIController::OpenLevel(int index) {
  if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[index]) return;
  ResetTiles();
  HideAllPanels();
  // The old table goes now, before the new one is made, so that the new one's controller registers.
  if (levelRoot->ChildCount() > 0) {
    Object& old = levelRoot->Child(0);
    Log::Info("obejct to Destroy: " + old.Name());
    explore::World::Current().DestroyNow(old);
  }
  // Set before the table is made, so that anything asking CurrentLevel while the table starts up
  // gets the new level.
  level_ = static_cast<Level>(index);
  Object& table = explore::World::Current().Instantiate(*levels[index], levelRoot.Get());
  table.SetActive(true);
  explore::kit::SetShown(ButtonPanel, true);
  if (levelName) levelName->SetText(LevelName(level_));
  // The empty text puts out both marks left from the last table. The instruction is then written
  // straight to the label, because sending it through ShowVerdict would light one of them.
  ShowVerdict(true, "");
  if (verdict) verdict->SetText("Drag the name onto any cell of its " + LevelWord(level_) + ".");
  // Prepared while the hint panel is still hidden, so OnHint only has to show it.
  if (hintPanel)
    if (auto* hint = hintPanel->Get<HintTable>()) hint->ShowLevel(level_);
}

void UIController::OnHint() { explore::kit::SetShown(hintPanel, true); }
void UIController::OnCloseHint() { explore::kit::SetShown(hintPanel, false); }

// The finished table stays under levelRoot until the next OpenLevel destroys it.
void UIController::OnChooseLevel() {
  HideAllPanels();
  explore::kit::SetShown(LevelSelectionPanel, true);
}

// Names, ids and tiles are matched by index, so classIds must be at least as long as the part of
// names that is dealt. Surplus names or tiles are passed over: ten names on eight tiles deal the
// first eight.
void UIController::DealTiles(const std::vector<std::string>& names, const std::vector<int>& classIds) {
  for (size_t i = 0; i < names.size() && i < placeBoxTextList.size(); ++i) {
    Draggable* tile = placeBoxTextList[i].Get();
    if (!tile) continue;
    Object& o = tile->Owner();
    // The tile carries its class id as its object name, so id 3 makes a tile named "3". Renaming
    // the object would lose the class.
    o.SetName(std::to_string(classIds[i]));
    for (size_t c = 0; c < o.ChildCount(); ++c) {
      auto* label = o.Child(c).Get<explore::Label>();
      if (!label) continue;
      if (o.Child(c).Name() == "Name") label->SetText(names[i]);
      // The symbol is looked up by the element's full name. If none is found, the label keeps its
      // earlier text.
      if (o.Child(c).Name() == "Symbol")
        if (auto e = explore::elements::ByName(names[i])) label->SetText(std::string(e->symbol));
    }
    // Dealt tiles stay hidden until ShowTile is called with their index.
    o.SetActive(false);
  }
}

// An index outside the list or an empty slot does nothing, so a caller may step past the last
// tile.
void UIController::ShowTile(int index) {
  if (index >= 0 && index < static_cast<int>(placeBoxTextList.size()) && placeBoxTextList[index])
    placeBoxTextList[index]->Owner().SetActive(true);
}

void UIController::HideTile(int index) {
  if (index >= 0 && index < static_cast<int>(placeBoxTextList.size()) && placeBoxTextList[index])
    placeBoxTextList[index]->Owner().SetActive(false);
}

void UIController::ShowProgress(int placed, int total) {
  if (progress) progress->SetText(std::to_string(placed) + " of " + std::to_string(total) + " placed");
}

// Empty text hides both marks; otherwise one is shown and the other hidden.
void UIController::ShowVerdict(bool right, const std::string& text) {
  if (verdict) verdict->SetText(text);
  explore::kit::SetShown(rightMark, right && !text.empty());
  explore::kit::SetShown(wrongMark, !right && !text.empty());
}

void UIController::ShowVictory() {
  // The number in this sentence is fixed text and doesn't follow the count given to ShowProgress.
  if (victoryText) victoryText->SetText("You placed ten elements by their " + LevelWord(level_) + ".");
  explore::kit::SetShown(victoryPanel, true);
}

void UIController::PlaySound(const std::string& name) {
  if (auto* bank = explore::AudioManager::Instance()) bank->Play(name);
}

void LevelSelection::OnStart() {
  for (auto* b : {&groupBtn, &familyBtn, &natureBtn, &periodBtn})
    if (*b) (*b)->SetLocalScale(Vec3{0, 0, 0});
  Grow(0);
}

// Each button's tween starts the next when it completes, so four buttons take about 4 × 0.08 =
// 0.32 seconds. A missing button is skipped at once, without a gap.
void LevelSelection::Grow(int index) {
  const explore::Ref<Object>* buttons[] = {&groupBtn, &familyBtn, &natureBtn, &periodBtn};
  // Must come before buttons[index] is read, since the last button calls Grow(4).
  if (index >= 4) return;
  if (!*buttons[index]) return Grow(index + 1);
  explore::Tween::Scale(*buttons[index], Vec3::One(), kButtonGrowSeconds).OnComplete([this, index] {
    Grow(index + 1);
  });
}

void HintTable::ShowLevel(Level level) {
  // shown_ starts at -1, which matches no level, so the first call builds the table and a repeat
  // of the same level costs nothing.
  if (shown_ == static_cast<int>(level)) return;
  shown_ = static_cast<int>(level);
  explore::World& world = explore::World::Current();
  // Both parents are emptied before the templates are copied, so the templates must not be
  // children of either.
  for (Object* parent : {table.Get(), legend.Get()}) {
    if (!parent) continue;
    while (parent->ChildCount() > 0) world.DestroyNow(parent->Child(parent->ChildCount() - 1));
  }
  BuildTable(*table, *cellTemplate, level, true);
  if (legend && legendEntry) BuildLegend(*legend, *legendEntry, level);
  if (heading) heading->SetText("The whole table, by " + LevelWord(level));
}

// The stars wait for the picture to finish growing, or start at once if there is no picture.
void VictoryPanel::OnEnable() {
  if (auto* bank = explore::AudioManager::Instance()) bank->Play("victory");
  if (victoryImage) {
    victoryImage->SetLocalScale(Vec3{0, 0, 0});
    explore::Tween::Scale(victoryImage, Vec3::One(), kGrowSeconds).IgnoreTimeScale().OnComplete([this] {
      GrowStars();
    });
  } else {
    GrowStars();
  }
}

void VictoryPanel::GrowStars() {
  if (!stars) return;
  explore::kit::LightStars(*stars, kStars);
  explore::kit::GrowStarsIn(*stars, kStars, kGrowSeconds);
}

// Puts the picture back to nothing and the stars out, so the card doesn't reopen with the last
// win's full display.
void VictoryPanel::OnDisable() {
  if (victoryImage) victoryImage->SetLocalScale(Vec3{0, 0, 0});
  if (stars) explore::kit::LightStars(*stars, 0);
}

}  // namespace PlayTable
