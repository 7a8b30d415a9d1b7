#pragma once
// The oxidation-state game: twenty formulas fall one after another, each with one element in bold, and the pupil
// presses that element's oxidation state before the formula lands. GameplayHandler runs the falls and judges the
// presses; UIHandler shows what happens; a StateButton is one of the twelve answers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/record.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "kit/dialog.h"
#include "kit/game_round.h"

namespace CHM11C10OXIDATIONSTATE {

using explore::Ref;

// One formula of the asset: `key` the state exactly as a button writes it, `value` the formula as rich text with the
// asked element in "<b>" and "</b>".
struct CustomKeyValuePair {
  std::string key;
  std::string value;
};

RECORD(CustomKeyValuePair, key, value);

struct GameplayHandlerData {
  std::vector<CustomKeyValuePair> oxidationValue;
};
RECORD(GameplayHandlerData, oxidationValue);

class GameplayHandler : public explore::SingleInstance<GameplayHandler> {
 public:
  int questionsCount = 0;  // formulas answered or timed out
  bool canClick = false;
  std::vector<CustomKeyValuePair> oxidationValue;  // the formulas not yet asked in this game
  CustomKeyValuePair currentOxidationValue;
  explore::DataRef jsonFile;
  float dropDuration = 5;               // seconds the next formula takes to fall
  Ref<explore::RectLayout> canvasRect;  // the fall: from its top edge to its bottom edge
  explore::Vec2 startPosition, endPosition;
  Ref<explore::kit::GameRound> round;  // the score and the result

  void OnStart() override;

  int Score() const;
  // The next formula's fall; the menu's Play begins the first.
  void BeginFall();
  // A state button was pressed; true when it was taken and judged wrong.
  bool Press(const std::string& state);
  void CorrectMove();
  // A wrong state, or with `timedOut` a formula that landed unanswered.
  void WrongMove(bool timedOut = false);
  // A fall is on screen.
  bool Falling() const { return fall_.Running(); }

 private:
  explore::Routine Fall();
  std::optional<CustomKeyValuePair> Draw();
  void StopFall();
  void QuestionIncrement();
  void Refresh();

  explore::RoutineHandle fall_;
  explore::Random random_ = explore::Random::FromPlatform();
};

class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  Ref<explore::kit::Dialog> pnlMenu;
  Ref<explore::Object> pnlGame;
  Ref<explore::Label> txtTimer, txtCount;
  Ref<explore::Label> txtFormula;
  Ref<explore::RectLayout> formulaCard;  // the card that falls, with txtFormula on it
  Ref<explore::RectLayout> txt10Score;   // the points gained, rising from where the formula was
  Ref<explore::RectLayout> txtAnswer;    // after a wrong press or a timeout: the state that was asked for
  Ref<explore::Label> txtAnswerText;
  Ref<explore::Object> padCaption;               // gives way to the note while it shows
  Ref<explore::CanvasGroup> imgBreak;            // the broken formula at the bottom, after a timeout
  Ref<explore::CanvasGroup> pad;                 // the state buttons, faint while they wait out a fall's first second
  Ref<explore::Label> txtHeading, txtRightLine;  // on the result

  void OnStart() override;

  // The menu's Play.
  void OnPlay();

  void ShowFormula(const std::string& richText);
  void PlaceFormula(explore::Vec2 at);
  explore::Vec2 FormulaPosition() const;
  void HideFormula();
  void ShowTimer(const std::string& text);
  void ShowCount(const std::string& text);
  void ShowButtonsReady(bool ready);
  void FlashPoints(explore::Vec2 at);
  // The note on a missed state, in its own place over the pad's caption.
  void FlashAnswer(const std::string& note);
  void FlashBreak();
  // The game-over panel's words for the final score; the round shows the panel.
  void ShowGameOver(int score);

 private:
  explore::Routine BreakFlash();
  // Shows `what` at `at`, rising by `rise` design pixels as it fades over `seconds`.
  void Flash(const Ref<explore::RectLayout>& what, explore::Vec2 at, float seconds, float rise,
             std::function<void()> done = {});
  explore::RoutineHandle breakFlash_;
  explore::Vec2 answerPlace_;
};

// One answer button: its state is its label's text, read when it starts.
class StateButton : public explore::Component {
 public:
  std::string stateValue;
  Ref<explore::Label> label;
  Ref<explore::Image> face;  // turns red for a moment when its state was wrong
  explore::Color wrongColour{0xFE / 255.0f, 0xCA / 255.0f, 0xCA / 255.0f, 1};

  void OnStart() override;
  void OnPress();

 private:
  explore::Color colour_;
};

// Plays a sound of the scene's bank by name.
void PlaySound(const std::string& name);

}  // namespace CHM11C10OXIDATIONSTATE
