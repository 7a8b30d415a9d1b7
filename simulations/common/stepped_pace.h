#pragma once
// A lab's pace, as its pause, step and slow-motion controls set it, through the kit's clock: 0 pauses, 1 runs,
// between runs slowly. And the step button that shares an object with the slow-motion and normal-speed switches:
// a tap runs the paused lab for a moment of its time, holding it runs the lab at a tenth of normal speed, and
// choosing Slow or Normal while the lab runs sets its pace and a physics step to match. A lab gives it its own
// name and says how long a tap runs and when the lab counts as paused:
//
//   class SlowAndNormal : public explore::SteppedPace { float StepSeconds() const override { return 0.01f; } };
//   COMPONENT(SlowAndNormal, BASE(explore::SteppedPace));
#include "engine/scene/component.h"
#include "engine/ui/toggle.h"

namespace explore {

void ApplyPace(float pace);

class SteppedPace : public Component {
 public:
  static constexpr float kSlow = 0.1f;         // the pace of slow motion, and of a held step button
  static constexpr float kNormalStep = 0.02f;  // seconds of physics a step at normal speed

  Ref<Toggle> slowMotionToggle, normalTimeToggle;
  float originalTimeScale = 1;
  bool isLongPressing = false, isButtonDown = false;

  void OnStart() override;
  void OnFrame() override;
  void OnToggleChanged(bool isOn, float timeScale);
  void SetTimeScale(float scale);
  void Step();
  void Wait();
  void CheckForLongPress();
  void PointerDown();
  void PointerUp();

 protected:
  // How much of the lab's time a tap runs.
  virtual float StepSeconds() const = 0;
  // Seconds of physics a step at normal speed; slow motion shortens it in proportion.
  virtual float NormalStep() const { return kNormalStep; }
  // The lab stands paused, so that choosing Slow or Normal waits for it to run.
  virtual bool LabPaused() const;
};

}  // namespace explore
