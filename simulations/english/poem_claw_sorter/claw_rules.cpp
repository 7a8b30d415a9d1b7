/*
 * Pure functions of their arguments and the header's constants: the callers keep what lasts
 * between frames, such as the position ClawStep moves on from and the flag WarningDue reads.
 */
#include "simulations/english/poem_claw_sorter/claw_rules.h"

#include <algorithm>

namespace Poetry_Saga_Poem_1_5 {

explore::Vec3 ClawStep(explore::Vec3 at, explore::Vec3 target, float elapsed) {
  float share = std::clamp(elapsed / kMoveSeconds, 0.0f, 1.0f);
  return at + (target - at) * share;
}

bool WarningDue(float timeRemaining, bool alreadyWarned) { return !alreadyWarned && timeRemaining <= kWarningSeconds; }

int StarsShown(int rightPicks) { return std::clamp(rightPicks, 0, kStarCount); }

bool Wins(int rightPicks) { return rightPicks >= kWinningPicks; }

std::string ResultScore(int rightPicks) { return std::to_string(rightPicks) + "/" + std::to_string(kShownTotal); }

StarPicture FilledStar(int index) {
  static constexpr StarPicture kOrder[] = {StarPicture::Small, StarPicture::Medium, StarPicture::Big,
                                           StarPicture::Small, StarPicture::Medium};
  // The clamp keeps the lookup inside the five entries: -1 gives Small and 7 gives Medium.
  return kOrder[std::clamp(index, 0, kStarCount - 1)];
}

}  // namespace Poetry_Saga_Poem_1_5
