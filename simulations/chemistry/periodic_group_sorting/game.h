#pragma once
// The game's hub and its two controllers. The hub holds the interaction gate, the carried tile and the live tubes,
// and carries a tile with the pointer; the level controller deals each level's tiles and tubes; the UI controller
// runs the panels and the submit.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulations/chemistry/periodic_group_sorting/group_rules.h"
#include "simulations/chemistry/periodic_group_sorting/items.h"

namespace Groups {

class UiController;
class LevelController;

class GameController : public explore::SingleInstance<GameController> {
 public:
  explore::Ref<UiController> _uiControllerRef;
  explore::Ref<LevelController> _levelControllerRef;
  explore::Ref<explore::Camera> _camRef;

  void OnStart() override;
  void OnFrame() override;

  bool CanInteract() const { return _interaction; }
  bool SetInteractionState(bool open) { return _interaction = open; }
  ElementItem* GetPickedElement() const { return CurrentlyPickedItem.Get(); }
  void SetPickedElement(ElementItem* tile) { CurrentlyPickedItem = explore::Ref<ElementItem>(tile); }
  bool CanPickElement() const { return _interaction && !CurrentlyPickedItem; }
  void RegisterTube(TubeItem& tube);
  void UnregisterTube(TubeItem& tube);
  const std::vector<explore::Ref<TubeItem>>& Tubes() const { return AvailableTubes; }
  // A press on a tile: it comes out of its tube and follows the pointer.
  void Pick(ElementItem& tile);
  // Destroys a carried tile (a level cleared while one is held).
  void DropCarried();

 private:
  bool _interaction = false;
  explore::Ref<ElementItem> CurrentlyPickedItem;
  std::vector<explore::Ref<TubeItem>> AvailableTubes;
  explore::Ref<TubeItem> targetTubeitem;
};

// One tile of a level: "Na 11" and its group's colour.
struct level {
  std::string symbol;
  explore::Color clr;
};

class LevelController : public explore::Component {
 public:
  std::vector<std::string> Symbols_Group1A, Symbols_Group2A, Symbols_Group3A, Symbols_Group4A, Symbols_Group5A,
      Symbols_Group6A, Symbols_Group7A, Symbols_Group8A;
  explore::Color Color_Group1A, Color_Group2A, Color_Group3A, Color_Group4A, Color_Group5A, Color_Group6A,
      Color_Group7A, Color_Group8A;
  explore::Ref<explore::Object> TubeTemplate;
  explore::Ref<explore::Object> ElementTemplate;
  explore::Ref<explore::Object> TubeHolder;
  explore::Ref<explore::Object> ElementDragablesHolder_L;
  explore::Ref<explore::Object> ElementDragablesHolder_R;
  // The racks the stacks stand on, with a socket for each tile a stack is dealt: three, or four.
  std::vector<explore::Ref<explore::SpriteRenderer>> Racks;
  explore::SpriteRef ShortRack_Sprite, TallRack_Sprite;
  int currentMode = 0;
  int currentLevel = 1;
  std::vector<level> levelData;
  std::vector<explore::Ref<TubeItem>> instantiatedTubes;

  void OnCreate() override;
  void OnStart() override;

  void PlayLevel();
  std::vector<level> GetRandomLevel(int n);
  void ClearLevelChunks();
  void AdjustElementsPosition_Holders();
  bool AnyElementInQueue() const;
  void ResetCurrentLevel() { currentLevel = 1; }
  void IncrementCurrentLevel() { ++currentLevel; }
  int GetCurrentLevel() const { return currentLevel; }
  Mode CurrentMode() const { return static_cast<Mode>(currentMode); }
  void SetMode(Mode mode) { currentMode = static_cast<int>(mode); }
  explore::Color GetColorByGroup(const std::string& symbol) const;
  bool IsLevelCompleted();
  int TilesPerGroupNow() const { return tilesPerGroup_; }
  explore::Color ColorOf(int mainGroup) const;
  // The emptied racks step back while the groups' colours show, and come forward again with the next deal.
  void DimRacks(bool dim);

 private:
  const std::vector<std::string>& Symbols(int mainGroup) const;
  int tilesPerGroup_ = 3;
};

class UiController : public explore::Component {
 public:
  explore::Ref<explore::Object> MenuUI, SelectionUI, GameUI, HintUI, GameOverUI, GameWinUI, TrickToSolveUI;
  explore::Ref<explore::Label> Level_Text, Mission_Text, Trick1_Text, Trick2_Text;
  explore::SpriteRef MediumTube_Sprite;
  explore::Ref<PromptItem> PromptUI;
  explore::Ref<LevelController> levels;
  // Shown with the colours after Submit: the pair's two groups, odd first, each with its colour and what it means.
  explore::Ref<explore::Object> Legend;
  std::vector<explore::Ref<explore::Label>> Legend_Texts;
  std::vector<explore::Ref<explore::Image>> Legend_Swatches;

  void OnStart() override;
  void Play_Fn();
  void CloseSelectionUI_Fn();
  void Group1A2A_Fn() { StartPair(Mode::Group1A2A); }
  void Group3A4A_Fn() { StartPair(Mode::Group3A4A); }
  void Group5A6A_Fn() { StartPair(Mode::Group5A6A); }
  void Group7A8A_Fn() { StartPair(Mode::Group7A8A); }
  void Submit_Fn();
  void Next_Fn();
  void TryAgain_Fn();
  void Home_Fn();
  void ShowHint_Fn();
  void HideHint_Fn();
  void TrickToSolveUI_Fn();
  void CloseTrickToSolveUI_Fn();

  void SetLevelUI(int n);
  void SetPromptPosY(float y);
  void ActivePromptUI();
  void DeactivePromptUI();
  void HidePrompt();
  const explore::SpriteRef& GetMeduimSizeSprite() const { return MediumTube_Sprite; }

 private:
  void StartPair(Mode mode);
  void ShowLegend(bool shown);
  explore::Routine SubmitSequence();
};

// The hint: the main groups of the periodic table, each cell with its symbol and atomic number, coloured by group.
class HintTable : public explore::Component {
 public:
  explore::Ref<explore::Object> cellTemplate;
  explore::Ref<explore::Object> table;
  std::vector<explore::Color> groupColors;  // I-A to VIII-A

  void OnCreate() override;
};

}  // namespace Groups
