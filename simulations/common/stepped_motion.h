#pragma once
// Play, pause, step and slow motion for a lab whose motion advances frame by frame: a turning body, a spinning rod.
// Play runs the motion every frame; the step buttons run it forward or back for 0.2 s of summed frame time and stop;
// the slow-motion switch sets the clock to a quarter. A lab derives its controller from it and says what one frame
// of motion does (class CircularMotionController : public SteppedMotion).
#include "engine/core/handle.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"

namespace explore {

constexpr float kStepSeconds = 0.2f;
constexpr float kDegreesPerRadian = 57.29578f;

class SteppedMotion : public Component {
 public:
  bool isPlaying = false;
  SpriteRef PauseSprite, PlaySprite;
  Ref<Image> PlayButtonImage;

  // Play/pause: cancels a step and flips between playing and paused.
  void OnPlay();
  void OnPlayForward() { StartStep(+1); }
  void OnPlayReverse() { StartStep(-1); }
  // Forces paused; the button's picture stays as it is.
  void OnPause() { isPlaying = false; }
  // The slow-motion switch: a quarter of the clock while on.
  void OnSpeed(bool slow);
  bool Stepping() const { return step_.Running(); }

 protected:
  // One frame of motion, dt already scaled by the clock; direction is +1 forward and -1 back.
  virtual void Advance(float dt, int direction) = 0;
  // Runs one frame forward while playing; call it from the lab's per-frame step.
  void RunWhilePlaying();
  void ShowPlaying(bool playing);
  void StopStep() { step_.Stop(); }

 private:
  void StartStep(int direction);
  Routine Step(int direction);
  RoutineHandle step_;
};

}  // namespace explore
