#include "simulations/computing/communication_modes/mode_rules.h"

#include <algorithm>

namespace DCModes {

int ChooseLevel(int levelCount, int last, const std::vector<int>& cleared, const std::function<int(int)>& draw) {
  if (levelCount <= 1) return 0;
  if (cleared.empty()) {
    int r = draw(levelCount);
    while (r == last) r = draw(levelCount);
    return r;
  }
  std::vector<int> open;
  for (int i = 0; i < levelCount; ++i)
    if (std::find(cleared.begin(), cleared.end(), i) == cleared.end()) open.push_back(i);
  // Every level cleared: nothing new is left to ask, and the caller shows the scoreboard instead.
  if (open.empty()) return last;
  return open[draw(static_cast<int>(open.size()))];
}

int StarsFor(int totalSeconds) {
  if (totalSeconds <= 30) return 3;
  if (totalSeconds < 60) return 2;
  return 1;
}

bool Snaps(float distanceToTarget) { return distanceToTarget <= kSnapDistance; }

}  // namespace DCModes
