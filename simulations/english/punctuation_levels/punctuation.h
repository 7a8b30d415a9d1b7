#pragma once
// The punctuation levels: a loading animation, a menu of levels (those unlocked are kept in the preferences), a
// board where the pupil drags marks between word tiles and a capital tool onto words, and an end-of-level panel with
// stars. Four single-instance handlers hold the level data, the level and score, the panels and the words.
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/reorderable_list.h"
#include "engine/ui/toggle.h"
#include "kit/game_round.h"
#include "simulations/english/punctuation_levels/punctuation_rules.h"

namespace Punctuation {

using explore::Ref;

class MenuPanel;
class GameplayPanel;
class LevelPanel;
class InstructionPanel;
class CompletePanel;
class ExitPanel;

class PunctuationDataHandler : public explore::SingleInstance<PunctuationDataHandler> {
 public:
  explore::DataRef jsonData;
  std::vector<LevelData> levelDataList;

  void LoadLevelData();
  // The preferences key of the unlocked level: the level file's name.
  std::string Key() const;
  // The stored index of the highest unlocked level, 0 when none is stored.
  int Unlocked() const;
  void StoreUnlocked(int level) const;
};

// The level being played, and its round: the score (one point for each right mark or capital) and the end-of-level
// panel with the stars it earns.
class GameplayHandler : public explore::SingleInstance<GameplayHandler> {
 public:
  int levelCounter = 0;
  Ref<explore::kit::GameRound> round;
  void OnStart() override;
  const LevelData* Level() const;

  int correctCounter() const { return round ? static_cast<int>(round->Score()) : 0; }
  void AddPoint(int points) {
    if (round) round->AddScore(static_cast<float>(points));
  }
  // A new board: a new round, with no score and the stars out.
  void NewRound();
  // Submit: the round lights the stars the score earns and shows the end-of-level panel.
  void Submit();
  // Back from the end-of-level panel to the same board: the round goes on with the score it had.
  void BackToBoard();
};

class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  Ref<MenuPanel> menuPanel;
  Ref<GameplayPanel> gameplayPanel;
  Ref<LevelPanel> levelPanel;
  Ref<InstructionPanel> instructionPanel;
  Ref<CompletePanel> completePanel;
  Ref<ExitPanel> exitPanel;

  // Hides every panel but the instructions and shows this one.
  void LoadPanel(explore::Component* panel);
  static void Show(explore::Component* panel);
  static void Hide(explore::Component* panel);
};

// The words of the current level, as given and as the pupil has punctuated them so far.
class PunctuationController : public explore::SingleInstance<PunctuationController> {
 public:
  std::vector<std::string> nonPunctuatedWords;
  std::vector<std::string> punctuatedWords;
  std::vector<WordMarks> marks;       // per word: the marks the punctuated word has
  std::vector<PlacedMarks> placed;    // per word: which of them the pupil has placed
  std::vector<std::string> original;  // the words as the level gives them

  void FillWordsList();
  // Fills a slot, or empties it when a right mark is taken back, and joins the word again.
  void SetPlaced(const MarkPlace& where, bool in);
};

// A word tile on the board: which word of the sentence it shows.
class WordItem : public explore::Component {
 public:
  int word = 0;
};

// A mark the pupil placed right, and the slot it fills.
class PlacedMark : public explore::Component {
 public:
  int word = 0;
  bool after = false;
  int slot = 0;
};

class GameplayPanel : public explore::Component {
 public:
  Ref<explore::Label> txtLevel;
  Ref<explore::ReorderableList> WordsContainer;  // the sentence: word tiles and the marks placed between them
  Ref<explore::ReorderableList> MarksRow;        // the row of marks the pupil drags from
  Ref<explore::Button> btnSubmit, btnReset, btnInstructions, btnExit;
  Ref<explore::Toggle> btnSound;
  Ref<explore::Object> WordItemTemplate;
  explore::SpriteRef correctSprite, normalSprite, wrongSprite;
  int correctCounterBefore = 0;

  void OnStart() override;
  void OnEnable() override;

  void CreateUI();
  void ItemAddedFromHorizontalList();
  void ItemAddedFromGrid();
  void ItemGrabbed();
  void OnItemDropped();
  void OnSound(bool on);

  // The number of word tiles before this child of the sentence: the gap it stands in.
  int WordsBefore(const explore::Object& child) const;
  explore::Object* Tile(int word) const;

 private:
  void Rebuild();
  void SetSprite(explore::Object& o, const explore::SpriteRef& sprite);
  // Puts a dropped mark in the gap the pupil aimed at, when the room opened for it had pushed a word down a line.
  void KeepInAimedGap(explore::Object& mark);
  std::vector<explore::Rect> wordBoxesAtPickUp_;
  void MoveIntoSlot(explore::Object& mark, const MarkPlace& where);
};

// The capital tool: dragged onto a word, it raises the word's first letter when the sentence needs it there.
class DragAndDrop : public explore::Control {
 public:
  Ref<explore::ReorderableList> words;
  explore::SpriteRef correctSprite, normalSprite, wrongSprite;
  Ref<explore::Object> dropTarget;
  int correctCounterBefore = 0;

  bool TakesDrag() const override { return true; }
  void OnStart() override;
  void OnUiPress(const explore::PointerEvent& e) override;
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiEndDrag(const explore::PointerEvent& e) override;
  void ResetToNormal(Ref<explore::Object> tile, explore::SpriteRef sprite);

 private:
  void Judge(explore::Object& tile);
  explore::Vec2 stPosition;
  bool dragging_ = false;
};

class MenuPanel : public explore::Component {
 public:
  Ref<explore::Object> loadingContainer;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

class LevelPanel : public explore::Component {
 public:
  Ref<explore::Button> btnExit;
  Ref<explore::Object> levelTemplate;
  Ref<explore::Object> levelContainer;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void AddLevelButtons();
};

class LevelButton : public explore::Component {
 public:
  int level = 0;
  Ref<explore::Label> number;
  Ref<explore::Object> lockIcon;
  explore::Color lockedInk = {0, 0, 0, 1};  // the number and lock of a locked level, dark on its pale tile
  void OnStart() override;
  void OnClick();
};

class CompletePanel : public explore::Component {
 public:
  Ref<explore::Button> btnBack, btnNext, btnMenu;
  Ref<explore::Object> stars;  // a row of three stars
  Ref<explore::Label> txtLevels, txtScore;
  Ref<explore::Label> txtVerdict;  // what the score means for the next level
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void EnableStars();
  void UpdateTexts();
  void DisableStars();
};

class InstructionPanel : public explore::Component {
 public:
  Ref<explore::Button> btnOK;
  void OnStart() override;
};

// While shown, the game's clock stands still.
class ExitPanel : public explore::Component {
 public:
  Ref<explore::Button> btnNo, btnYes;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // What Yes does this time the panel asks.
  void OnYes(std::function<void()> action);

 private:
  explore::Subscription yes_;
};

// Plays a sound of the scene's bank by name.
void Play(const std::string& name);

}  // namespace Punctuation
