/*
 * Drives a derived class's Advance in two ways that exclude each other: every frame while
 * isPlaying is set, or through a short routine that steps forward or back. OnPlay stops a running
 * step, and StartStep clears isPlaying before it starts its routine.
 */
#include "simulations/common/stepped_motion.h"

#include "engine/scene/schema.h"
#include "kit/game_clock.h"

namespace explore {

COMPONENT(SteppedMotion, FIELDS(isPlaying, PauseSprite, PlaySprite, PlayButtonImage),
          HANDLERS(OnPlay, OnPlayForward, OnPlayReverse, OnPause, OnSpeed));

void SteppedMotion::OnPlay() {
  StopStep();
  isPlaying = !isPlaying;
  ShowPlaying(isPlaying);
}

void SteppedMotion::OnSpeed(bool slow) { game_clock::SetSlowMotion(slow); }

void SteppedMotion::RunWhilePlaying() {
  if (isPlaying) Advance(Time::Delta(), +1);
}

void SteppedMotion::ShowPlaying(bool playing) {
  if (!PlayButtonImage) return;
  const SpriteRef& face = playing ? PauseSprite : PlaySprite;
  if (face) PlayButtonImage->SetSprite(face);
}

void SteppedMotion::StartStep(int direction) {
  StopStep();
  isPlaying = false;
  step_ = StartRoutine(Step(direction));
}

// Moves on the first frame always, then until the summed frame times reach the step's length.
Routine SteppedMotion::Step(int direction) {
  float elapsed = 0;
  // The length is tested before each move, so a step can overrun: at 0.06 s a frame it moves four
  // times, 0.24 s in all.
  while (elapsed < kStepSeconds) {
    float dt = Time::Delta();
    Advance(dt, direction);
    elapsed += dt;
    co_await NextFrame();
  }
  ShowPlaying(false);
}

}  // namespace explore
