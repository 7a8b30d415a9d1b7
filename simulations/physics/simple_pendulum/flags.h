#pragma once
// The flags the pendulum lab's parts share: which pendulum is held, which marker may take a step, whether the lab
// is paused and whether the thermal bars may follow. They belong to the running scene, so a new visit starts
// with none of them set.
#include "engine/scene/scene_messages.h"
#include "simulations/common/stepped_pace.h"

namespace Pendulum_Physics {

struct PendulumFlags {
  bool isPendulumMove[2] = {false, false};  // pendulum one / two is held
  bool isAngleChange[2] = {false, false};   // its marker pair may take one step down
  bool isPaused = false;                    // the lab's pause button is down
  bool thermalReset[2] = {true, true};      // clear while a pendulum is held: the thermal bars empty
};

inline PendulumFlags& Flags() { return explore::SceneShared<PendulumFlags>(); }

// Runs the lab at this pace through the kit's clock: 0 pauses it.
using explore::ApplyPace;

}  // namespace Pendulum_Physics
