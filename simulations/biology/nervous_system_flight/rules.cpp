/*
 * Pure functions that turn hearts, score and the previous draw, all passed in by the caller, into
 * choices and texts. For a positive question count, StarsFor, EndHeading and EndLine share one
 * test for a win, score >= questions, so keep them in step.
 */
#include "simulations/biology/nervous_system_flight/rules.h"

#include <cctype>

namespace HumanNervousSystem {

int DrawDifferent(int count, int previous, explore::Random& random) {
  // With count 1 and previous 0 the loop below would never end.
  if (count < 2) return 0;
  int drawn = random.Range(0, count);
  while (drawn == previous) drawn = random.Range(0, count);
  return drawn;
}

Smoke SmokeFor(int heartsLeft, int totalHearts) {
  if (heartsLeft >= totalHearts) return Smoke::White;
  return heartsLeft == 2 ? Smoke::Dim : Smoke::Dark;
}

float SmokeRotation(Smoke smoke) { return smoke == Smoke::White ? -25 : -50; }

int StarsFor(int score, int questions) {
  if (questions <= 0) return 0;
  if (score >= questions) return 3;
  // Multiplying keeps the fractions in whole numbers: 7 of 10 gives 70 >= 70.
  if (score * 10 >= questions * 7) return 2;
  if (score * 10 >= questions * 4) return 1;
  return 0;
}

std::string EndHeading(int score, int questions) { return score >= questions ? "Well done!" : "Out of hearts"; }

std::string ScoreLine(int score, int questions) {
  return "Score: " + std::to_string(score) + " out of " + std::to_string(questions);
}

std::string PartLine(const std::string& answer) {
  std::string part = answer;
  // std::tolower is undefined for a negative char, hence the cast.
  if (!part.empty()) part[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(part[0])));
  return "The orange part was the " + part + ".";
}

std::string EndLine(int score, int questions, const std::string& missed) {
  if (score >= questions) return "Every part named: brain, neuron and reflex arc.";
  return missed.empty() ? "" : PartLine(missed);
}

}  // namespace HumanNervousSystem
