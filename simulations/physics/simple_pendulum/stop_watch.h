#pragma once
// The lab's clock: the stopwatch (the shared one, with its start and stop), the pause and play pair that freezes
// the whole lab, the step button that runs the paused lab a little, and the panel choices: stopwatch or energy
// bars, and in two-pendulum mode which pendulum's bars.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "simulations/common/hold_button.h"
#include "simulations/common/stepped_pace.h"
#include "simulations/common/stopwatch.h"

namespace Pendulum_Physics {

class SlowAndNormal;

class StopWatch : public explore::Stopwatch {
 public:
  explore::Ref<explore::Object> Pause, Play;
  explore::Ref<explore::Object> Step;  // carries the step button and its SlowAndNormal
  explore::Ref<explore::Object> _StopWatch, _EnergyGraph;
  explore::Ref<explore::Toggle> toggle1, toggle2;
  explore::Ref<explore::Object> objectToShow1, objectToShow2;
  explore::Ref<explore::Toggle> Toggle1, Toggle2;

  void OnStart() override;
  void Paused();
  void play();
};

// The slow-motion and normal-speed switches, and the step button they share an object with: a tap runs the
// paused lab for 0.01 s of its time, and holding it runs the lab at a tenth of normal speed.
//
// The physics runs in steps of a millisecond, not the usual 0.02 s: the hinge keeps the bob on its circle by taking
// away the speed each step's turn throws off it, and at 0.02 s a swing with no air drag lost half its energy in 20 s.
// In steps of 1 ms it keeps all but a few per cent of its amplitude for minutes.
class SlowAndNormal : public explore::SteppedPace {
 public:
  static constexpr float kPhysicsStep = 0.001f;
  void OnStart() override;

 protected:
  float StepSeconds() const override { return 0.01f; }
  float NormalStep() const override { return kPhysicsStep; }
};

}  // namespace Pendulum_Physics
