#pragma once
// The fill-in-the-blank quiz: word chips dragged onto the blank of the sentence shown, paging through the
// sentences, the health bar, and the end of the game when every blank is filled or health is gone.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"
#include "simulations/english/reading_fill_in_the_blanks/blanks.h"

namespace TheDyingSun {

class GameOver;
class MainMenu;

constexpr float kReturnSeconds = 0.5f;  // a chip flies back to its place
constexpr float kScoreBoardDelay = 5;   // from the end of the game to the score
constexpr float kRestartDelay = 0.2f;   // from a restart button to the shell's restart
constexpr int kWrongCountBase = 8;      // the wrong count shown is this less the first-try answers

// Which bar picture and icon the health shows; the round fills the bar by the share left and writes the percent.
class HealthBar : public explore::Component {
 public:
  explore::SpriteRef bar100, bar80, bar60, bar40, energyIcon, crossIcon;
  explore::Ref<explore::Image> bar;  // the round's lives bar
  explore::Ref<explore::Image> icon;
  void ChangeBar(int value);
  void InitialHealth();
};

class ChangeQuestion : public explore::Component {
 public:
  explore::Ref<explore::Label> questionText;
  explore::Ref<explore::Button> previousButton, nextButton;
  explore::Ref<explore::Label> pageText;  // "Sentence 3 of 8"
  // Once the sentence shown is filled and others are not, the next button is filled in this colour, its arrow white.
  explore::Color nextCue = explore::Color::White();
  void OnStart() override;
  void InitialQuestion();
  void OnClickPreviousButton();
  void OnClickNextButton();

 private:
  void CueNext(bool cue);
  std::optional<explore::Color> restColor_, restIcon_;
};

// A word chip on the board's canvas: pressed, dragged with the finger and let go over the blank.
class DragAndDropOption : public explore::Control {
 public:
  explore::Vec2 initialPosition;
  bool isCorrect = false;

  void OnStart() override;
  void OnUiPress(const explore::PointerEvent& e) override;
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiRelease(const explore::PointerEvent& e) override;
  bool TakesDrag() const override { return true; }
  std::string Text() const;

 private:
  void FlyBack(std::function<void()> then = {});
  explore::Vec2 offset_;
  bool dragging_ = false;
};

class GameManager : public explore::SingleInstance<GameManager, explore::InstanceRule::kLatestReplaces> {
 public:
  std::vector<explore::Ref<DragAndDropOption>> optionButtons;
  explore::Ref<explore::Object> blankContainer, answerContainer;
  explore::Ref<explore::Object> blankOptionTemplate;  // child 0 the word, child 1 the tick or cross
  std::vector<bool> isFilled;                         // per question, all false at the start
  explore::Ref<explore::Button> startOverBtn;         // may be left out: the top bar's restart does the same
  explore::Ref<HealthBar> healthBar;
  explore::Ref<GameOver> gameOver;
  explore::Ref<explore::Object> questionDataRoot;
  explore::SpriteRef tick, cross;
  explore::Ref<MainMenu> mainMenuPanel;
  explore::Ref<explore::Object> gamePlayPanel;
  explore::Ref<ChangeQuestion> changeQuestion;
  explore::DataRef questionsJson;
  // The health as lives kept as points (100, a wrong drop 20 of them) and the score's stars.
  explore::Ref<explore::kit::GameRound> round;

  QuestionAndOptionList questionOptions;
  std::vector<explore::Ref<explore::Object>> fillBlanks;
  int totalQuestions = 0;
  int correctAttempt = 0;
  int wrongAttempt = kWrongCountBase;
  int currentQuestionIndex = 0;
  std::vector<int> alreadyAttempted;  // -1: no wrong drop yet on that question
  int attempted = 0;
  bool isDraging = false;

  void OnCreate() override;
  void OnStart() override;

  void FillOptionList();
  void FillBlankAndAnswers();
  void PlayGame();
  void FillOptionButtons();
  void EnableDisableBlanks();
  void CheckIsGameOver();
  void ShowScoreBoard();
  void LoadScene();

  // A chip let go, its isCorrect already judged: right (the blank fills), returned (let go away from the blank or
  // on a filled one, at no cost) or wrong (a cross and 20 health).
  enum class Drop { Right, Returned, Wrong };
  Drop Release(DragAndDropOption& chip, bool overBlank);
  explore::Object* CurrentBlank() const;
  const std::string& BlankOption(int index) const;
  bool Ended() const { return ended_; }
  int Health() const { return round ? round->Lives() : 0; }

 private:
  bool ended_ = false;
};

// Plays a sound of the scene's bank, if the scene has one.
void PlaySound(const std::string& name);
void StopSound(const std::string& name);
void SetMusicVolume(float volume);

}  // namespace TheDyingSun
