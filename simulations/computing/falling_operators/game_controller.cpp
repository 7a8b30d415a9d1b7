/*
 * Runs a game from the start panel to the replay. The start button opens the difficulty choice,
 * which sets the fall speed and shows the game content. Caught then turns each touch of the basket
 * into a point, a lost life or nothing, and OnFrame tests the resulting totals and calls End.
 * spawnOperatorsCount is shared: the spawner raises it, while a catch here or a landing in the
 * operator lowers it.
 */
#include "engine/core/log.h"
#include "engine/device/vibration.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "kit/shown.h"
#include "simulations/computing/falling_operators/catch_game.h"
#include "simulations/computing/falling_operators/catch_rules.h"
#include "simulations/computing/falling_operators/panels.h"

namespace ComputerOperators {

COMPONENT(GameController,
          FIELDS(easyModeSpeed, mediumModeSpeed, hardModeSpeed, currentLevelSpeed, startPanel, levelselectionPanel,
                 winPanel, losePanel, gamePanel, redBallSprite, gameContent, spawnOperatorsCount, totalScore, ballRoot,
                 spawner, round),
          HANDLERS(OnStartButton, OnEasy, OnMedium, OnHard, ResetLevel));

namespace {
constexpr float kEndTestPause = 0.6f;  // after a replay, no end test runs for this long
}  // namespace

void GameController::OnCreate() {
  if (!Register()) return;
  DisableUIPanels();
  if (round) {
    // The lambda keeps its own copy of totalScore, so the total has to be set before this runs for
    // the text and the end test to agree.
    int total = totalScore;
    round->scoreFormat = [total](float score) { return ScoreText(static_cast<int>(score), total); };
    round->livesFormat = HealthText;
  }
}

void GameController::OnStart() {
  DisableUIPanels();
  if (startPanel) startPanel->Show();
}

void GameController::OnFrame() {
  if (Over() || endTestPaused_) return;
  switch (CheckEnding(Score(), totalScore, Lives())) {
    case Ending::Win:
      End(true);
      break;
    case Ending::Lose:
      End(false);
      break;
    case Ending::None:
      break;
  }
}

void GameController::End(bool won) {
  // The end panels light their own stars as they pop in: a win has all three, a loss none.
  if (round) round->Finish(won ? kWinStars : 0);
  if (won && winPanel) winPanel->Show();
  if (!won && losePanel) losePanel->Show();
  if (spawner) spawner->SetEnabled(false);
}

void GameController::DisableUIPanels() {
  if (startPanel) startPanel->Hide();
  if (levelselectionPanel) levelselectionPanel->Hide();
  if (winPanel) winPanel->Hide();
  if (losePanel) losePanel->Hide();
}

void GameController::EnableGameContent() { explore::kit::SetShown(gameContent, true); }

bool GameController::EndPanelShowing() const {
  return (winPanel && winPanel->Showing()) || (losePanel && losePanel->Showing());
}

void GameController::Caught(OperatorBall& ball) {
  // The picture identifies an operator: two with the same sprite count as one, and the second is
  // judged a repeat.
  explore::SpriteRef picture = ball.Picture();
  bool collected = gamePanel && gamePanel->isExist(picture);
  Catch c = JudgeCatch(ball.isGrounded, EndPanelShowing(), ball.answerID, collected);
  // A landed operator stops here because its own landing destroys it and lowers the count; going
  // on would free its place twice.
  if (!RemovesOperator(c)) return;
  explore::World::Current().Destroy(ball.Owner());
  ball.SetEnabled(false);  // no second catch or landing before it goes at the end of the frame
  switch (c) {
    case Catch::Wrong:
      explore::device::Vibrate();
      explore::Log::Info("WRONG ANSWER");
      explore::device::Vibrate();
      if (round) round->LoseLife();
      break;
    case Catch::Collect:
      explore::Log::Info("Correct Answer");
      if (round) round->AddScore(1);
      if (gamePanel) gamePanel->FillImage(picture);
      break;
    default:
      break;
  }
  // Reached for wrong, repeated and merely removed operators too, since each of them has just
  // given up its place.
  --spawnOperatorsCount;
}

// Leaves currentLevelSpeed and the game content as they are, so a replay goes straight on at the
// chosen speed without the start or difficulty panel.
void GameController::ResetLevel() {
  explore::Log::Info("level reset");
  DisableUIPanels();
  if (ballRoot)
    for (auto& child : ballRoot->Children()) explore::World::Current().Destroy(*child);
  spawnOperatorsCount = 0;
  if (round) {
    round->lives = kReplayLives;
    round->Replay();
  }
  if (gamePanel) gamePanel->ResetImage();
  if (spawner) spawner->SetEnabled(true);
  // Catches still count during the pause; only the end test waits.
  endTestPaused_ = true;
  After(kEndTestPause, [this] { endTestPaused_ = false; });
}

void GameController::OnStartButton() {
  DisableUIPanels();
  if (levelselectionPanel) levelselectionPanel->Show();
}

// Each operator copies currentLevelSpeed once, in its OnStart, so the speed is set before the
// content is shown.
void GameController::PickSpeed(float speed) {
  currentLevelSpeed = speed;
  DisableUIPanels();
  EnableGameContent();
}

}  // namespace ComputerOperators
