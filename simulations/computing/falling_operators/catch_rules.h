#pragma once
// The rules of the operators catch game, apart from the scene: what a catch does, when a game ends, what the
// HUD reads and where the dragged basket goes.
#include <string>

namespace ComputerOperators {

constexpr int kWrongAnswer = -1;   // the answerID of an operator that must not be caught
constexpr int kMaxLivesShown = 3;  // the health text never reads more
constexpr int kReplayLives = 3;    // every replay starts with this many
constexpr int kWinStars = 3;       // a win lights every star; a loss none

// "Score: 2 out of 5".
std::string ScoreText(int score, int totalScore);
// The lives as shown: clamped to 0..3.
std::string HealthText(int healthCount);

enum class Ending { None, Win, Lose };
// The end test of a frame. A win comes first and skips the lose test, so the two panels never open together.
Ending CheckEnding(int score, int totalScore, int healthCount);

enum class Catch {
  Ignore,      // the operator has landed: it is no longer in play and its landing removes it
  RemoveOnly,  // an end panel shows: the operator goes, nothing is counted
  Wrong,       // costs a life
  Collect,     // a right operator not yet collected: one point and a picture in the row
  Repeat,      // a right operator already collected: it goes and changes nothing
};
Catch JudgeCatch(bool grounded, bool endPanelShowing, int answerID, bool alreadyCollected);
// Whether the operator leaves the screen with this catch, and so frees a spawn place.
bool RemovesOperator(Catch c);

// The basket's x after the finger moved from `touchStartX` to `touchEndX` pixels in one frame, kept in its limits.
float BasketX(float x, float touchStartX, float touchEndX, float moveSpeed, float frameTime, float minX, float maxX);

}  // namespace ComputerOperators
