#pragma once
// The rules of the communication-modes game, apart from the scene: which level comes next, the stars for the time
// taken and when a dropped card snaps onto the target.
#include <functional>
#include <string>
#include <vector>

namespace DCModes {

constexpr float kSnapDistance = 1.7f;  // world units: a card dropped this close to the target lands on it

// The next level of `levelCount`. `draw(n)` gives a uniform integer from 0 to n - 1. The first choice of a play
// avoids `last`, the level chosen before (perhaps in an earlier run); every later one avoids every cleared level,
// so each level is asked once. With a single level that level is taken.
int ChooseLevel(int levelCount, int last, const std::vector<int>& cleared, const std::function<int(int)>& draw);

// Stars for a play that took `totalSeconds` whole seconds: up to 30 three, up to 59 two, then one.
int StarsFor(int totalSeconds);

bool Snaps(float distanceToTarget);

}  // namespace DCModes
