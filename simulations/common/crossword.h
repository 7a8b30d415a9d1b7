#pragma once
// The crossword game, English and Urdu alike: a grid of letter cells built at load, a data file that gives the
// words, clues and shared starting cells, selection by tapping a cell or stepping through the clues, typing on an
// on-screen keyboard of two pages, a word check, and a submission that grades the grid and shows the result with
// stars. The two forms differ only as `Variant` says. The clock and the result's stars are the round's
// (kit::GameRound): the clock runs from the first frame and stops at submission; the result shows the time taken.
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"
#include "simulations/common/crossword_rules.h"

namespace CrossWord {

using explore::Ref;

enum class Variant { English, Urdu };

class Box_Tag_Manager;
class BlackBoxManager;

// One cell of the grid: its answer, the word it now belongs to, and whether its letter was right at submission.
class Box_Value : public explore::Component {
 public:
  std::string Box_value;
  int Box_ID = 0;
  bool Box_Correct = false;

  // Shows the answer over the letter when the letter is right (the scene may bind it; the game does not call it).
  void Result();
};

// Notes a press on a shared starting cell, so that the click that follows selects the word named for it.
class _OnPointerDown : public explore::Component {
 public:
  bool _IsDown = false;
  void OnPointerPress(const explore::PointerEvent&) override;
  void Press();
};

// The data component: reads the data file and numbers the cells.
class Box_Tag_Manager : public explore::Component {
 public:
  Ref<explore::Object> Grid;
  explore::DataRef json;
  BoxData boxData;
  bool loaded = false;
  std::vector<std::vector<int>> indices;  // entry k: the cells of word k + 1
  std::vector<int> UsedBoxes;

  void OnCreate() override;
  void OnStart() override;
  void EmplementTagAnswerBox(int boxNumber, const std::vector<int>& cells, const std::vector<std::string>& values,
                             int ID);
};

// Paints the cells of no word black and shows the clue numbers.
class BlackBoxManager : public explore::Component {
 public:
  Ref<explore::Object> Grid;

  void OnStart() override;
  void EmplementBlackColor();
  bool checkForWhiteBox(int index) const;
  void EnableHintText();
};

// The background music switch of the English crossword.
class SoundManager : public explore::Component {
 public:
  Ref<explore::Object> Music, MusicOn, MusicOff;
  void ClickMucicOn();
  void ClickMucicOff();
};

// The grid manager: builds the cells, selects, types, checks and submits.
class GridLayoutManager : public explore::Component {
 public:
  Variant variant = Variant::English;
  Ref<explore::Object> GridSetting;
  Ref<explore::Object> Grid;
  Ref<explore::Object> imageTemplate;
  int numRows = 10;
  int numColumns = 10;
  std::vector<Ref<explore::Object>> Hint;
  Ref<explore::Object> Right, Left;
  std::string hexColor = "#A7D8FF";
  std::vector<Ref<explore::Object>> KeyboardEffecrt;
  Ref<explore::Object> OneKeyboard, TwoKeyboard;
  Ref<explore::kit::GameRound> round;  // the clock chip and the result with its stars and time
  Ref<explore::Object> ResultPanel;
  Ref<explore::Object> Mazeed_Bahtar_Karan, Shabash, Bahtreen, DubaraKoshishKaran;
  Ref<explore::Object> submit, check, reset, back;
  Ref<explore::Object> erase;  // hidden with check once the grid is submitted
  Ref<explore::Label> ScoreText;
  std::vector<Ref<explore::Button>> Buttons;
  // The design pixels the grid may take; the grid is scaled down to fit them.
  Ref<explore::Object> area;

  // Run-time state.
  int childIndex = -1;
  int ID = 0;
  int BoxCount = 0;
  int currentIndex = 0;
  int Selectindex = 0;
  std::string SelectedWord;
  int HintSelecter = 0;
  int correctCount = 0;
  // The word the last letter was typed into, until the pupil picks a word: after a word's last letter the selection
  // moves on to the next word, and Check still tests the word just typed. 0 when the pupil picked the word.
  int typedWord = 0;
  std::vector<bool> passes;    // the one-time passes of MoveNextWordHelper
  float letterDesignSize = 0;  // the cell template's letter size, which small squares scale down from

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void GenerateGrid();
  std::string DetectDeviceType() const;
  void OnImageClick(explore::Object& cell, int row, int col);
  void SimulateClickOnImage(int index);
  void ResetAllImages();
  void Compair_BoxAnswer(const std::vector<int>& cells);
  void CheckHintStatus();
  void UpdateHintUI();
  void HintRightArrow();
  void HintLeftArrow();
  void UpdaeButtonInteractable();
  void SelectButton(int index) { Selectindex = index; }
  void ClickWord(const std::string& word);
  void Wait();
  void CheckInputFieldValue();
  bool IsGridFilled() const;
  int isEmptyHitIndex();
  void ShiftOne();
  void ShiftTwo();
  void CrossCurrentWord();
  void Check();
  // The word Check tests: the one just typed into, else the selected square's.
  int CheckedWord() const;
  void waitsome();
  void ShowResult();
  void CompileResults();
  void Hal();
  void ShowResultPanel();
  void ShowCorrectAnswer();
  void DisplayCorrectAnswer();
  void Back();
  void Quit();

  // For the scene's own use and for tests.
  explore::Object* Cell(int index) const;
  int CellCount() const;
  std::string Letter(int index) const;
  explore::Color CellColor(int index) const;
  // Where each square's letter stands for the squares' present size, clear of its clue number.
  void PlaceLetters();

 private:
  Box_Tag_Manager* Data() const;
  BlackBoxManager* Painter() const;
  void PaintBlack();
  void ShowOnlyHint(int clue);
  void FitGrid();
  void FitClue();
};

}  // namespace CrossWord

ENUM_NAMES(CrossWord::Variant, "english", "urdu");
