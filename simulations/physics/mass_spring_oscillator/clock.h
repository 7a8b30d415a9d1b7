#pragma once
// The lab's clock: pause and play, the step button, slow motion and normal speed, the fast switch (which also takes
// the springs' damping away), the stopwatch that can be dragged over the lab and docked again, and the frame lock
// that runs the physics in steps of 1/3000 s.
#include <vector>

#include "engine/core/math.h"
#include "engine/physics_scene/spring_joint3d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/toggle.h"
#include "simulations/common/stepped_pace.h"
#include "simulations/common/stopwatch.h"

namespace SpringAndMasses_Physics {

// The paces of the lab.
inline constexpr float kSlow = explore::SteppedPace::kSlow, kFast = 3;

class Spring_SlowMotionandMormal;

class Spring_StopWatchManager : public explore::Stopwatch {
 public:
  explore::Ref<explore::Toggle> Bounce;  // fast mode
  explore::Ref<explore::Object> Pause, Play;
  explore::Ref<explore::Object> Step;  // carries the step button and its Spring_SlowMotionandMormal

  void OnStart() override;
  void Paused();
  void play();
};

// The slow-motion and normal-speed switches and the step button: a tap runs the paused lab for 0.02 s of its time,
// and holding it runs the lab at a tenth of normal speed; the switches wait while the lab's pause is down.
class Spring_SlowMotionandMormal : public explore::SteppedPace {
 public:
  explore::Ref<explore::Toggle> Bounsing;

 protected:
  float StepSeconds() const override { return 0.02f; }
  bool LabPaused() const override;
};

// The stopwatch's card: dragged anywhere over the lab (and kept inside the stage card, so that it never goes under
// the controls or off the screen), where it keeps counting; dropped on its dock it goes back to zero and shrinks
// into place.
class StopWatchMovement : public explore::Control {
 public:
  explore::Ref<Spring_StopWatchManager> _stopWatchManager;
  explore::Ref<explore::RectLayout> StopWatchDefualtPosition;  // the dock
  explore::Ref<explore::RectLayout> area;                      // the stage card, which it stays inside
  explore::Vec2 offset;
  bool ismove = false, isAreaStopWatch = false;

  bool TakesDrag() const override { return true; }
  // While docked it stays on its dock, wherever the dock stands on this screen.
  void OnLateFrame() override;
  void OnUiPress(const explore::PointerEvent& e) override;
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiRelease(const explore::PointerEvent& e) override;
  void RefreshLook(bool) override {}
  bool Docked() const;

 private:
  void FollowPointer(explore::Vec2 screen);
};

// The fast switch and the springs' joints it takes the damping from.
class UI_Manager : public explore::Component {
 public:
  explore::Ref<explore::Toggle> timeToggle;
  std::vector<explore::Ref<explore::SpringJoint>> joints;

  void OnStart() override;
  void ToggleTimeScale(bool on);
};

// Holds the frame rate at 60 and the physics step at a fiftieth of a frame's 0.02 s, 1/3000 s. The engine returns
// both to their defaults when the next scene comes.
class SpringSimulation_FPS_Locker : public explore::Component {
 public:
  float fixedDeltaTime = 0.02f / 60;

  void OnStart() override;
  void OnStep() override;
};

// Runs the lab at this pace through the kit's clock: 0 pauses it.
using explore::ApplyPace;

}  // namespace SpringAndMasses_Physics
