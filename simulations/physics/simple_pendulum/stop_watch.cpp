/*
 * Switches the lab between paused and running, and shows or hides panels as their toggles change.
 * Paused and play mirror each other: each sets the shared pause flag, the pace, which of the two
 * buttons shows, and whether the step button and its SlowAndNormal component are active.
 */
#include "simulations/physics/simple_pendulum/stop_watch.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "simulations/physics/simple_pendulum/flags.h"

namespace Pendulum_Physics {

COMPONENT(StopWatch, BASE(explore::Stopwatch),
          FIELDS(Pause, Play, Step, _StopWatch, _EnergyGraph, toggle1, toggle2, objectToShow1, objectToShow2, Toggle1,
                 Toggle2),
          HANDLERS(Paused, play));
COMPONENT(SlowAndNormal, BASE(explore::SteppedPace));

namespace {
constexpr float kSlow = explore::SteppedPace::kSlow;

constexpr float kDimmedStep = 0.4f;  // the step button's alpha while the lab runs and it cannot be used

// Null when the reference is empty, so callers check before use.
SlowAndNormal* SpeedOf(const explore::Ref<explore::Object>& step) {
  return step ? step->Get<SlowAndNormal>() : nullptr;
}

// The step button can be used only while the lab is paused, and looks it: its icon dims with its disc.
void LetStep(const explore::Ref<explore::Object>& step, bool on) {
  if (!step) return;
  if (auto* button = step->Get<explore::HoldButton>()) button->SetInteractable(on);
  if (auto* group = step->Get<explore::CanvasGroup>()) group->alpha = on ? 1 : kDimmedStep;
}
}  // namespace

void StopWatch::OnStart() {
  explore::Stopwatch::OnStart();
  // Set before the listeners below are attached, so they do not hear this change.
  if (toggle2) toggle2->SetOn(false);
  auto showWith = [this](const explore::Ref<explore::Toggle>& t, explore::Ref<explore::Object> panel) {
    // The panel is captured by value because the listener outlives this call's parameter.
    if (t) Listen(t->onChange, [panel](bool on) { explore::kit::SetShown(panel, on); });
  };
  showWith(toggle1, _StopWatch);
  showWith(toggle2, _EnergyGraph);
  if (Toggle1)
    Listen(Toggle1->onChange, [this](bool on) {
      explore::kit::SetShown(objectToShow1, on);
      // Turning one toggle on hides the other's panel but leaves the other toggle as it is;
      // turning it off hides only its own.
      if (on) explore::kit::SetShown(objectToShow2, false);
    });
  if (Toggle2)
    Listen(Toggle2->onChange, [this](bool on) {
      explore::kit::SetShown(objectToShow2, on);
      if (on) explore::kit::SetShown(objectToShow1, false);
    });
}

void StopWatch::Paused() {
  Flags().isPaused = true;
  ApplyPace(0);
  explore::kit::SetShown(Pause, false);
  explore::kit::SetShown(Play, true);
  LetStep(Step, true);
  if (auto* speed = SpeedOf(Step)) speed->SetEnabled(true);
}

void StopWatch::play() {
  Flags().isPaused = false;
  auto* speed = SpeedOf(Step);
  // The slow toggle is read at the moment of resuming, so playing returns to slow motion if it is
  // on; without the component or its toggle, the pace is 1.
  bool slow = speed && speed->slowMotionToggle && speed->slowMotionToggle->IsOn();
  ApplyPace(slow ? kSlow : 1);
  explore::kit::SetShown(Pause, true);
  explore::kit::SetShown(Play, false);
  LetStep(Step, false);
  if (speed) speed->SetEnabled(false);
}

void SlowAndNormal::OnStart() {
  SteppedPace::OnStart();
  // Comes after the base's start so that this step length is the one left standing.
  explore::Time::SetStepLength(kPhysicsStep);
}

}  // namespace Pendulum_Physics
