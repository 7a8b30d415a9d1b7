/*
 * Runs the game from its first fall to its result. A fall draws a formula and moves its card down
 * frame by frame, until it lands or a button passes a press to the handler that is taken. Either
 * ending stops the fall, counts the question and starts the next fall, until the count reaches its
 * limit and the round is finished with its stars. The formula list has to be read before the first
 * fall.
 */
#include "simulations/chemistry/oxidation_states/gameplay.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/vibration.h"
#include "engine/scene/data_record.h"
#include "engine/scene/schema.h"
#include "shell/audio_manager.h"
#include "simulations/chemistry/oxidation_states/game_rules.h"

namespace CHM11C10OXIDATIONSTATE {

namespace Log = explore::Log;

COMPONENT(GameplayHandler, FIELDS(jsonFile, dropDuration, canvasRect, round), REQUIRED(jsonFile, canvasRect, round));

void PlaySound(const std::string& name) {
  if (auto* bank = explore::AudioManager::Instance()) bank->Play(name);
}

void GameplayHandler::OnStart() {
  PlaySound("BG");
  if (auto* ui = UIHandler::Instance()) ui->ShowTimer(TimerText(dropDuration));
  // With a missing or unreadable asset the list stays empty, and a fall then ends before it shows
  // a formula.
  oxidationValue.clear();
  if (!jsonFile) return;
  std::string error;
  if (auto data = explore::ReadDataRecord<GameplayHandlerData>(*jsonFile, &error))
    oxidationValue = data->oxidationValue;
  else
    Log::Error("The formulas of " + jsonFile->name + " do not read: " + error);
}

int GameplayHandler::Score() const { return round ? static_cast<int>(round->Score()) : 0; }

std::optional<CustomKeyValuePair> GameplayHandler::Draw() {
  if (oxidationValue.empty()) {
    Log::Warning("List is empty");
    return std::nullopt;
  }
  int index = random_.Range(0, static_cast<int>(oxidationValue.size()));
  CustomKeyValuePair entry = oxidationValue[static_cast<size_t>(index)];
  // Taken out so that no entry is drawn twice in a game; twenty questions therefore need at least
  // twenty entries.
  oxidationValue.erase(oxidationValue.begin() + index);
  Log::Info("Key: " + entry.key + ", Value: " + entry.value);
  return entry;
}

void GameplayHandler::BeginFall() {
  // The earlier fall is stopped first, so that two never move the one card together.
  StopFall();
  fall_ = StartRoutine(Fall());
}

explore::Routine GameplayHandler::Fall() {
  auto* ui = UIHandler::Instance();
  explore::Vec2 size = canvasRect ? canvasRect->Size() : explore::Vec2{};
  startPosition = {0, size.y / 2};
  endPosition = {0, -size.y / 2};
  auto entry = Draw();
  if (!entry) co_return;
  currentOxidationValue = *entry;
  if (ui) ui->ShowFormula(ColourAsked(currentOxidationValue.value));
  float elapsed = 0;
  while (elapsed < dropDuration) {
    canClick = elapsed > kButtonsWaitSeconds;
    if (ui) {
      ui->ShowButtonsReady(canClick);
      ui->ShowTimer(TimerText(dropDuration - elapsed));
      ui->PlaceFormula(startPosition + (endPosition - startPosition) * std::clamp(elapsed / dropDuration, 0.0f, 1.0f));
    }
    elapsed += explore::FrameTime();
    co_await explore::NextFrame();
  }
  // It landed unanswered.
  if (ui) {
    ui->PlaceFormula(endPosition);
    ui->HideFormula();
    ui->FlashBreak();
  }
  WrongMove(true);
}

void GameplayHandler::StopFall() {
  fall_.Stop();
  canClick = false;
}

bool GameplayHandler::Press(const std::string& state) {
  // False means an ignored press as well as a right one. Stopping a fall clears canClick, so a
  // quick second press is not judged against the same formula.
  if (!canClick) return false;
  if (state == currentOxidationValue.key) {
    CorrectMove();
    return false;
  }
  WrongMove();
  return true;
}

void GameplayHandler::WrongMove(bool timedOut) {
  Log::Info("Wrong");
  PlaySound("Wrong");
  explore::device::Vibrate();
  // The note is made before the question count goes on, because the next fall replaces
  // currentOxidationValue.
  if (auto* ui = UIHandler::Instance())
    ui->FlashAnswer(AnswerNote(currentOxidationValue.value, currentOxidationValue.key, timedOut));
  StopFall();
  QuestionIncrement();
  Refresh();
}

void GameplayHandler::CorrectMove() {
  Log::Info("Correct");
  // The position is read while this formula is still in place, before the next fall moves the
  // card.
  if (auto* ui = UIHandler::Instance()) ui->FlashPoints(ui->FormulaPosition());
  PlaySound("Correct");
  StopFall();
  // Scored before the count goes on, so that a right twentieth answer is in the final score.
  if (round) round->AddScore(kPointsPerRight);
  QuestionIncrement();
  Refresh();
}

void GameplayHandler::QuestionIncrement() {
  if (auto* ui = UIHandler::Instance()) ui->HideFormula();
  ++questionsCount;
  if (questionsCount >= kFormulasPerGame) {
    Log::Info("Game Over");
    Refresh();
    if (auto* ui = UIHandler::Instance()) {
      ui->ShowTimer(TimerText(0));  // no formula falls any more
      ui->ShowGameOver(Score());
    }
    if (round) round->Finish(StarsFor(Score()));
    return;
  }
  // From the default 5 s, falls take 4 s after five formulas, 3 s after ten and 2 s after fifteen;
  // the twentieth has already returned above.
  if (questionsCount % kFormulasPerSpeedUp == 0) dropDuration -= kSpeedUpSeconds;
  BeginFall();
}

void GameplayHandler::Refresh() {
  if (auto* ui = UIHandler::Instance()) ui->ShowCount(CountText(questionsCount));
}

// ---- the buttons ----

COMPONENT(StateButton, FIELDS(stateValue, label, face, wrongColour), HANDLERS(OnPress));

namespace {
constexpr float kWrongMarkSeconds = 0.6f;
}  // namespace

// The resting colour is kept from the start, not from the press, so a press while the face is
// still red cannot save the red as normal.
void StateButton::OnStart() {
  if (label) stateValue = label->Text();
  if (face) colour_ = face->color;
}

void StateButton::OnPress() {
  PlaySound("Click");
  auto* game = GameplayHandler::Instance();
  if (!game || !game->Press(stateValue) || !face) return;
  // The pressed button shows that it was the wrong one, beside the note that gives the right one.
  face->color = wrongColour;
  // A second wrong press drops the restore still waiting from the first, so the mark lasts its
  // full time.
  CancelCalls();
  After(kWrongMarkSeconds, [this] {
    if (face) face->color = colour_;
  });
}

}  // namespace CHM11C10OXIDATIONSTATE
