/*
 * Keeps pace and pause apart in state shared by the scene, and writes their combined result to the
 * engine's time scale after every change.
 */
#include "kit/game_clock.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_messages.h"

namespace explore::game_clock {

namespace {
struct ClockState {
  float pace = 1;
  bool paused = false;
};

ClockState& State() { return SceneShared<ClockState>(); }

// Pause wins: at pace 0.25 the scale is 0, then 0.25 on Resume.
void Apply(const ClockState& s) { Time::SetScale(s.paused ? 0 : s.pace); }
}  // namespace

void Pause() {
  State().paused = true;
  Apply(State());
}

void Resume() {
  State().paused = false;
  Apply(State());
}

bool Paused() { return State().paused; }

void SetSlowMotion(bool on, float pace) {
  State().pace = on ? pace : 1;
  Apply(State());
}

bool SlowMotion() { return State().pace != 1; }

}  // namespace explore::game_clock
