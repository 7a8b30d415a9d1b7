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
                 winPanel, losePanel, gamePanel, redBallSprite, gameContent, spawnOperatorsCount, healthCount, score,
                 totalScore, ballRoot, spawner, isGameOver),
          HANDLERS(OnStartButton, OnEasy, OnMedium, OnHard, ResetLevel));

namespace {
constexpr float kEndTestPause = 0.6f;  // after a replay, no end test runs for this long
}  // namespace

void GameController::OnCreate() {
  if (!Register()) return;
  DisableUIPanels();
}

void GameController::OnStart() {
  DisableUIPanels();
  if (startPanel) startPanel->Show();
}

void GameController::OnFrame() {
  if (isGameOver) return;
  switch (CheckEnding(score, totalScore, healthCount)) {
    case Ending::Win:
      isGameOver = true;
      if (winPanel) winPanel->Show();
      if (spawner) spawner->SetEnabled(false);
      break;
    case Ending::Lose:
      isGameOver = true;
      if (losePanel) losePanel->Show();
      if (spawner) spawner->SetEnabled(false);
      break;
    case Ending::None:
      break;
  }
}

void GameController::DisableUIPanels() {
  if (startPanel) startPanel->Hide();
  if (levelselectionPanel) levelselectionPanel->Hide();
  if (winPanel) winPanel->Hide();
  if (losePanel) losePanel->Hide();
}

void GameController::EnableGameContent() { explore::kit::SetShown(gameContent, true); }

void GameController::UpdateUI() {
  if (!gamePanel) return;
  if (gamePanel->score) gamePanel->score->SetText(ScoreText(score, totalScore));
  if (gamePanel->health) gamePanel->health->SetText(HealthText(healthCount));
}

bool GameController::EndPanelShowing() const {
  return (winPanel && winPanel->Showing()) || (losePanel && losePanel->Showing());
}

void GameController::Caught(OperatorBall& ball) {
  explore::SpriteRef picture = ball.Picture();
  bool collected = gamePanel && gamePanel->isExist(picture);
  Catch c = JudgeCatch(ball.isGrounded, EndPanelShowing(), ball.answerID, collected);
  if (!RemovesOperator(c)) return;
  explore::World::Current().Destroy(ball.Owner());
  ball.SetEnabled(false);  // no second catch or landing before it goes at the end of the frame
  switch (c) {
    case Catch::Wrong:
      explore::device::Vibrate();
      explore::Log::Info("WRONG ANSWER");
      explore::device::Vibrate();
      --healthCount;
      UpdateUI();
      break;
    case Catch::Collect:
      explore::Log::Info("Correct Answer");
      ++score;
      UpdateUI();
      if (gamePanel) gamePanel->FillImage(picture);
      break;
    default:
      break;
  }
  --spawnOperatorsCount;
}

void GameController::ResetLevel() {
  explore::Log::Info("level reset");
  DisableUIPanels();
  if (ballRoot)
    for (auto& child : ballRoot->Children()) explore::World::Current().Destroy(*child);
  spawnOperatorsCount = 0;
  healthCount = kReplayLives;
  score = 0;
  if (gamePanel) gamePanel->ResetImage();
  UpdateUI();
  if (spawner) spawner->SetEnabled(true);
  After(kEndTestPause, [this] { ResetGameOverState(); });
}

void GameController::OnStartButton() {
  DisableUIPanels();
  if (levelselectionPanel) levelselectionPanel->Show();
}

void GameController::PickSpeed(float speed) {
  currentLevelSpeed = speed;
  DisableUIPanels();
  EnableGameContent();
}

}  // namespace ComputerOperators
