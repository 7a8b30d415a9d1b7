#pragma once
// The rules of the family-words game as plain functions: points, the texts of the score and the countdown, and the
// rating at the end.
#include <string>

namespace Vacob_Hero_Simulation {

constexpr int kRightPoints = 10;     // a right tap or drop
constexpr int kWrongPoints = 5;      // taken for a wrong one
constexpr int kAnswersPerLevel = 3;  // right answers that end a level
constexpr float kCountdownSeconds = 10;

// The score with at least two digits, as level 1 shows it: 5 is "05", -5 is "-05".
std::string TwoDigits(int value);
// The countdown's whole seconds, rounded down, with at least two digits: 9.7 is "09".
std::string CountdownText(float seconds);

// The labels the end panel shows for a score. The three tests are independent, so a high score shows all three.
struct Rating {
  bool goodJob = false;    // 30 or more: one star
  bool wellDone = false;   // 40 or more: two stars
  bool excellent = false;  // 55 or more: three stars
  int Stars() const { return excellent ? 3 : wellDone ? 2 : goodJob ? 1 : 0; }
};
Rating RateScore(int score);

// Card and picture names are compared without regard to case.
bool SameName(const std::string& a, const std::string& b);

}  // namespace Vacob_Hero_Simulation
