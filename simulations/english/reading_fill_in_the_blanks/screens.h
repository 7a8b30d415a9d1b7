#pragma once
// The screens round the quiz: the animated main menu, the game-over screen with the score and its stars, the
// review of every sentence with its word, and the sound switch.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"

namespace TheDyingSun {

// The menu's pieces, the outcome and the stars are each in within 0.3 s.
constexpr float kLogoSeconds = 0.1f, kBannerSeconds = 0.1f, kPlayButtonSeconds = 0.1f;
constexpr float kGameOverTextSeconds = 0.3f;
constexpr float kPlayingMusicVolume = 0.8f;

class MainMenu : public explore::Component {
 public:
  explore::Ref<explore::Object> gameplayPanel;
  explore::Ref<explore::Button> playBtn;
  explore::Ref<explore::RectLayout> playButtonTransform;
  explore::Ref<explore::Object> mainLogo;
  explore::Ref<explore::RectLayout> banner;
  float targetX = 0, buttonTargetY = 0;
  void OnStart() override;
  void OnStartButtonClick();
};

class GameOver : public explore::Component {
 public:
  explore::Ref<explore::Object> animationPanel, scorePanel, resultPanel;
  explore::Ref<explore::Label> correctAnswer, wrongAnswer;
  explore::Ref<explore::Label> notDoneAnswer;  // sentences never tried
  explore::Ref<explore::Button> resultButton, retryButton, ExitButton;
  explore::Ref<explore::Object> GameOverTextImage;
  explore::Ref<explore::Label> outcomeText;     // says whether the blanks were all filled or health ran out
  explore::Ref<explore::Label> outcomeHeading;  // praise for a win; "Game over" only when health ran out
  void OnStart() override;
  void ShowOutcome(bool allFilled);
  void AnimateGameOverText();
  void UpdateGameOverUI();
  void CalculateStars();
  void OnResultButtonClick();
  void OnRetryButtonClick();
  void LoadScene();
};

class ResultPanel : public explore::SingleInstance<ResultPanel> {
 public:
  explore::Ref<explore::Label> questionText;
  std::vector<explore::Ref<explore::Object>> answersList;  // per sentence: child 0 its word, child 1 a mark
  explore::Ref<explore::Button> left, right, crossBtn;
  explore::Ref<explore::Label> pageText;  // "Sentence 3 of 8"
  int index = 0;

  void OnStart() override;
  void OnEnable() override;
  void DisableAll();
  void OnClickPreviousButton();
  void OnClickNextButton();
  void OnCrossButtonClick();

 private:
  void ShowEntry();
  bool started_ = false;
};

// Two buttons, one shown: "on" mutes music and effects and gives way to "off", which undoes it.
class SoundController : public explore::Component {
 public:
  explore::Ref<explore::Button> on, off;
  void OnStart() override;
};

}  // namespace TheDyingSun
