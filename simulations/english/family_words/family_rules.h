#pragma once
// The rules of the family-words game as plain functions: points and the rating at the end.
#include <string>

namespace Vacob_Hero_Simulation {

constexpr int kRightPoints = 10;     // a right tap or drop
constexpr int kWrongPoints = 5;      // taken for a wrong one
constexpr int kAnswersPerLevel = 3;  // right answers that end a level
constexpr float kCountdownSeconds = 10;

// The labels the end panel shows for a score. The three tests are independent, so a high score shows all three.
struct Rating {
  bool goodJob = false;    // 30 or more: one star
  bool wellDone = false;   // 40 or more: two stars
  bool excellent = false;  // 55 or more: three stars
  int Stars() const { return excellent ? 3 : wellDone ? 2 : goodJob ? 1 : 0; }
};
Rating RateScore(int score);

// Words whose pictures a pupil cannot tell apart by looking (a father and an uncle are both grown men): they are never
// on screen together, so that no answer is a guess.
bool LookAlike(const std::string& a, const std::string& b);

// Card and picture names are compared without regard to case.
bool SameName(const std::string& a, const std::string& b);

}  // namespace Vacob_Hero_Simulation
