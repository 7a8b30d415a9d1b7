/*
 * Takes points off a score for a wrong drop, and turns a score into a grade and stars.
 */
#include "simulations/urdu/hamd_matching/hamd_rules.h"

namespace Hamd_Urdu {

float AfterWrong(float score) {
  float s = score - kWrongPoints;
  return s <= 0 ? 0 : s;
}

int Grade(float score) {
  if (score >= 8) return 0;
  if (score >= 6) return 1;
  if (score >= 1) return 2;
  return 3;
}

// Grades outside 0 to 2, such as 3 or -1, light none.
int StarsFor(int grade) { return grade >= 0 && grade < 3 ? 3 - grade : 0; }

}  // namespace Hamd_Urdu
