/*
 * Sets the game clock's pace from a step button and two speed toggles. A tap through Step runs the
 * lab slowly until Wait pauses it, a held button has CheckForLongPress set the slow pace again and
 * again, and a toggle goes through SetTimeScale, which also changes the physics step.
 */
#include "simulations/common/stepped_pace.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "kit/game_clock.h"

namespace explore {

COMPONENT(SteppedPace, FIELDS(slowMotionToggle, normalTimeToggle, originalTimeScale, isLongPressing, isButtonDown),
          HANDLERS(Step, PointerDown, PointerUp));

namespace {
constexpr float kHoldCheck = 0.02f;  // how often a held button is looked at
}  // namespace

void ApplyPace(float pace) {
  if (pace <= 0) {
    game_clock::Pause();
    return;
  }
  // A pace of exactly 1 switches slow motion off; any other positive pace switches it on at that
  // rate.
  game_clock::SetSlowMotion(pace != 1, pace);
  game_clock::Resume();
}

bool SteppedPace::LabPaused() const { return Time::Scale() == 0; }

void SteppedPace::OnStart() {
  originalTimeScale = Time::Scale();
  if (slowMotionToggle) Listen(slowMotionToggle->onChange, [this](bool on) { OnToggleChanged(on, kSlow); });
  if (normalTimeToggle) Listen(normalTimeToggle->onChange, [this](bool on) { OnToggleChanged(on, 1); });
}

void SteppedPace::OnToggleChanged(bool isOn, float timeScale) {
  // Only the toggle that turns on sets the pace; the report of one turning off is ignored.
  if (!LabPaused() && isOn) SetTimeScale(timeScale);
}

void SteppedPace::SetTimeScale(float scale) {
  float s = std::max(scale, kSlow);
  ApplyPace(s);
  // The physics step shrinks with the pace: at 0.1 a normal step of 0.02 s becomes 0.002 s, so
  // each step covers the same share of the slowed motion.
  Time::SetStepLength(s * NormalStep());
}

void SteppedPace::PointerDown() {
  if (!Enabled()) return;
  isButtonDown = true;
  CheckForLongPress();
  // Earlier scheduled calls are dropped first, so repeated presses do not pile up repeating
  // checks.
  CancelCalls();
  Every(kHoldCheck, [this] { CheckForLongPress(); });
}

void SteppedPace::PointerUp() {
  isLongPressing = false;
  isButtonDown = false;
  CancelCalls();
}

void SteppedPace::OnFrame() { CheckForLongPress(); }

void SteppedPace::CheckForLongPress() {
  if (!isButtonDown) return;
  isLongPressing = true;
  ApplyPace(kSlow);
}

void SteppedPace::Step() {
  ApplyPace(kSlow);
  After(StepSeconds(), [this] { Wait(); });
}

void SteppedPace::Wait() { ApplyPace(0); }

}  // namespace explore
