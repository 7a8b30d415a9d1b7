/*
 * Pure functions without scene access: the game controller passes in its counts and an operator's
 * state, and acts on the Ending or Catch it gets back.
 */
#include "simulations/computing/falling_operators/catch_rules.h"

#include <algorithm>

namespace ComputerOperators {

std::string ScoreText(int score, int totalScore) {
  return "Score: " + std::to_string(score) + " out of " + std::to_string(totalScore);
}

std::string HealthText(int healthCount) { return std::to_string(std::clamp(healthCount, 0, kMaxLivesShown)); }

Ending CheckEnding(int score, int totalScore, int healthCount) {
  if (score >= totalScore) return Ending::Win;
  if (healthCount < 1) return Ending::Lose;
  return Ending::None;
}

// The order of the tests matters: a wrong operator that has landed, or that is caught behind an
// end panel, never reaches the kWrongAnswer test and costs no life.
Catch JudgeCatch(bool grounded, bool endPanelShowing, int answerID, bool alreadyCollected) {
  if (grounded) return Catch::Ignore;
  if (endPanelShowing) return Catch::RemoveOnly;
  if (answerID == kWrongAnswer) return Catch::Wrong;
  return alreadyCollected ? Catch::Repeat : Catch::Collect;
}

bool RemovesOperator(Catch c) { return c != Catch::Ignore; }

// At speed 0.75 and a 1/60 s frame, 400 pixels add 5 units: from 5.9 that gives 10.9, cut to a
// maxX of 6.
float BasketX(float x, float touchStartX, float touchEndX, float moveSpeed, float frameTime, float minX, float maxX) {
  // Not std::clamp: a basket wider than the screen has minX above maxX, and then the right limit wins.
  return std::min(std::max((touchEndX - touchStartX) * moveSpeed * frameTime + x, minX), maxX);
}

}  // namespace ComputerOperators
