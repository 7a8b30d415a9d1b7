#pragma once
// The claw sorter's rules: the countdown's warning, the claws' easing and the result.
#include <string>

#include "engine/core/math.h"

namespace Poetry_Saga_Poem_1_5 {

constexpr float kMoveSeconds = 0.6f;   // each claw move: swoop, lift, return
constexpr float kWarningSeconds = 10;  // the warning sound starts on first reaching this or less
constexpr int kWinningPicks = 3;       // right picks needed to win
constexpr int kShownTotal = 5;         // the result reads "n/5", whatever the number of questions
constexpr int kStarCount = 5;

// One frame of a claw move: from `at`, the share e / kMoveSeconds (clamped) of the way still left to `target`.
explore::Vec3 ClawStep(explore::Vec3 at, explore::Vec3 target, float elapsed);

// Whether the warning starts this frame: first reaching kWarningSeconds or less.
bool WarningDue(float timeRemaining, bool alreadyWarned);

bool Wins(int rightPicks);
// The stars filled on the result: one for each right pick, five at most.
int StarsShown(int rightPicks);
// "3/5".
std::string ResultScore(int rightPicks);
// Which filled picture star i gets: 0 small, 1 medium, 2 big, then small and medium again.
enum class StarPicture { Small, Medium, Big };
StarPicture FilledStar(int index);

}  // namespace Poetry_Saga_Poem_1_5
