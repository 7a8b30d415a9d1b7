#pragma once
// The Hamd game's rules: scoring a drop and the grade a score earns.
#include <string>

namespace Hamd_Urdu {

constexpr int kStartLives = 15;
constexpr int kRightToWin = 10;  // right answers that end the game
constexpr float kRightPoints = 1;
constexpr float kWrongPoints = 0.5f;  // taken away, never below 0
constexpr float kScoreBarStep = 0.1f;
constexpr float kScoreBarWrongStep = 0.05f;
constexpr float kLifeBarStep = 0.066666f;
constexpr int kRedLife = 4;  // from this many lives down, a wrong drop turns the life bar red
constexpr const char* kRedLifeColor = "#DC2626";

// The score after a wrong drop: half a point less, and 0 rather than below.
float AfterWrong(float score);

// 0 best ("8 or more"), 1 (6 to below 8), 2 (1 to below 6), 3 (below 1).
int Grade(float score);
// Stars lit for a grade: 3, 2, 1, 0.
int StarsFor(int grade);

}  // namespace Hamd_Urdu
