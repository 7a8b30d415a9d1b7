#include "simulations/english/poem_claw_sorter/claw_rules.h"

#include <algorithm>
#include <cmath>

namespace Poetry_Saga_Poem_1_5 {

explore::Vec3 ClawStep(explore::Vec3 at, explore::Vec3 target, float elapsed) {
  float share = std::clamp(elapsed / kMoveSeconds, 0.0f, 1.0f);
  return at + (target - at) * share;
}

bool CountDown(float& timeRemaining, float dt) {
  if (timeRemaining <= 0) {
    timeRemaining = 0;
    return false;
  }
  timeRemaining = std::max(0.0f, timeRemaining - dt);
  return timeRemaining == 0;
}

bool WarningDue(float timeRemaining, bool alreadyWarned) { return !alreadyWarned && timeRemaining <= kWarningSeconds; }

std::string CountdownText(float seconds) {
  float t = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  int minutes = static_cast<int>(std::floor(t / 60));
  int rest = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return two(minutes) + ":" + two(rest);
}

bool Wins(int rightPicks) { return rightPicks >= kWinningPicks; }

std::string ResultScore(int rightPicks) { return std::to_string(rightPicks) + "/" + std::to_string(kShownTotal); }

StarPicture FilledStar(int index) {
  static constexpr StarPicture kOrder[] = {StarPicture::Small, StarPicture::Medium, StarPicture::Big,
                                           StarPicture::Small, StarPicture::Medium};
  return kOrder[std::clamp(index, 0, kStarCount - 1)];
}

}  // namespace Poetry_Saga_Poem_1_5
