/*
 * Runs the stopwatch and the pace of the spring lab, and lets the pupil drag the stopwatch card.
 * Pausing and playing set shared flags, choose the pace and swap the buttons; the step button
 * works only while paused. The card's scale doubles as its docked state: full size when picked up,
 * shrunk when dropped on the dock. The fast toggle changes the pace together with the springs'
 * damping, and a separate component sets frame rate and physics step length.
 */
#include "simulations/physics/mass_spring_oscillator/clock.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/drawn_frame.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "simulations/common/hold_button.h"
#include "simulations/physics/mass_spring_oscillator/flags.h"

namespace SpringAndMasses_Physics {

COMPONENT(Spring_StopWatchManager, BASE(explore::Stopwatch), FIELDS(Bounce, Pause, Play, Step), HANDLERS(Paused, play));
COMPONENT(Spring_SlowMotionandMormal, BASE(explore::SteppedPace), FIELDS(Bounsing));
COMPONENT(StopWatchMovement, FIELDS(_stopWatchManager, StopWatchDefualtPosition, area, offset, ismove, isAreaStopWatch),
          REQUIRED(_stopWatchManager, StopWatchDefualtPosition));
COMPONENT(UI_Manager, FIELDS(timeToggle, joints), HANDLERS(ToggleTimeScale));
COMPONENT(SpringSimulation_FPS_Locker, FIELDS(fixedDeltaTime));

namespace {
constexpr float kNormalStep = 0.02f;  // seconds of physics at normal speed
constexpr float kDamper = 0.1f;       // N s/m, the springs' damping but in fast mode
constexpr float kRunning = 0.5f;      // the fast switch acts only above this pace
constexpr float kDockedScale = 0.6322432f;
constexpr int kFrameRate = 60;

// Gives null both when there is no step object and when it lacks the component, so callers need a
// single check.
Spring_SlowMotionandMormal* SpeedOf(const explore::Ref<explore::Object>& step) {
  return step ? step->Get<Spring_SlowMotionandMormal>() : nullptr;
}
}  // namespace

void Spring_StopWatchManager::OnStart() {
  // A visit starts running, whatever the last one was left as.
  Flags() = LabFlags{};
  // The flags are reset first, so the base start already finds a running lab.
  explore::Stopwatch::OnStart();
}

// Stops the pace and hands control to the step button, which play() takes away again.
void Spring_StopWatchManager::Paused() {
  Flags().Is_Paused = true;
  ApplyPace(0);
  explore::kit::SetShown(Pause, false);
  explore::kit::SetShown(Play, true);
  if (Step) {
    if (auto* button = Step->Get<explore::HoldButton>()) button->SetInteractable(true);
    if (auto* speed = SpeedOf(Step)) speed->SetEnabled(true);
  }
}

void Spring_StopWatchManager::play() {
  Flags().Is_Paused = false;
  Flags().Is_TimeScale = true;
  auto* speed = SpeedOf(Step);
  bool slow = speed && speed->slowMotionToggle && speed->slowMotionToggle->IsOn();
  // Fast wins over slow: with both toggles on the lab runs at kFast, and with neither it runs at
  // 1.
  ApplyPace(Bounce && Bounce->IsOn() ? kFast : slow ? kSlow : 1);
  explore::kit::SetShown(Pause, true);
  explore::kit::SetShown(Play, false);
  if (Step) {
    if (auto* button = Step->Get<explore::HoldButton>()) button->SetInteractable(false);
    if (speed) speed->SetEnabled(false);
  }
}

// Answers from the shared flag that Paused() sets and play() clears.
bool Spring_SlowMotionandMormal::LabPaused() const { return Flags().Is_Paused; }

void StopWatchMovement::OnUiPress(const explore::PointerEvent& e) {
  ismove = true;
  isAreaStopWatch = false;
  // Keeps the grip point, so the card does not jump to the pointer: pressed at (310, 200) with the
  // card at (300, 180), the offset is (10, 20) and FollowPointer gets (300, 180) back.
  offset = e.screen - Owner().Position().XY();
  // Full size has to be set before FollowPointer: it makes Docked() false, so the card is kept
  // inside the stage from the first press.
  Owner().SetLocalScale({1, 1, 1});
  FollowPointer(e.screen);
}

void StopWatchMovement::OnUiDrag(const explore::PointerEvent& e) {
  if (!ismove) return;
  FollowPointer(e.screen);
  Owner().SetLocalScale({1, 1, 1});
}

// Moves the card so that the grip point lies under the pointer. A docked card skips the limits,
// since its dock may lie outside the stage area.
void StopWatchMovement::FollowPointer(explore::Vec2 screen) {
  auto* layout = Owner().Get<explore::RectLayout>();
  if (!layout) return;
  explore::Vec2 at = screen - offset;
  if (area && !Docked()) {
    // The card as it is drawn at full size, moved to the pointer, and pushed back inside the stage card.
    explore::Vec2 pivot = Owner().Position().XY();
    explore::Rect card = explore::DrawnRect(Owner());
    explore::Rect stage = area->ScreenRect();
    // The drawn corner shifted by the planned move: where the card's low corner will be once its
    // pivot is at the new place.
    explore::Vec2 low = at - pivot + explore::Vec2{card.x, card.y};
    explore::Vec2 high = low + explore::Vec2{card.width, card.height};
    // Each push is the amount of overhang: if the stage ends at x = 500 and the card would reach
    // 540, it moves back by 40. Both corners are worked out before any push, so a card smaller
    // than the stage is pushed from one side at most on each axis.
    if (high.x > stage.x + stage.width) at.x -= high.x - (stage.x + stage.width);
    if (high.y > stage.y + stage.height) at.y -= high.y - (stage.y + stage.height);
    if (low.x < stage.x) at.x += stage.x - low.x;
    if (low.y < stage.y) at.y += stage.y - low.y;
  }
  // The position so far is in screen coordinates; the layout needs it relative to its anchor.
  layout->anchoredPosition = layout->AnchoredAt(at);
}

void StopWatchMovement::OnUiRelease(const explore::PointerEvent& e) {
  ismove = false;
  isAreaStopWatch = true;
  // Dropped on its dock, it goes back to zero and into place, shrunk; anywhere else it stays and keeps counting.
  if (!StopWatchDefualtPosition || !StopWatchDefualtPosition->ScreenRect().Contains(e.screen)) return;
  if (_stopWatchManager) _stopWatchManager->ResetStopwatch();
  // Shrinking first makes Docked() true, so the next call places the card without the stage
  // limits.
  Owner().SetLocalScale({kDockedScale, kDockedScale, 1});
  // FollowPointer subtracts the offset, so adding it here puts the card exactly on the dock.
  FollowPointer(StopWatchDefualtPosition->Owner().Position().XY() + offset);
}

// Keeps a docked card on its dock if the dock moves, for instance when the layout changes. The
// position is written only when it differs, and a card being dragged is left alone.
void StopWatchMovement::OnLateFrame() {
  if (ismove || !Docked() || !StopWatchDefualtPosition) return;
  auto* layout = Owner().Get<explore::RectLayout>();
  explore::Vec2 dock = StopWatchDefualtPosition->Owner().Position().XY();
  if (layout && Owner().Position().XY() != dock) layout->anchoredPosition = layout->AnchoredAt(dock);
}

// Reads the state from the scale: 0.63 is docked, 1 is not. A docked scale of 1 or more would
// break this test.
bool StopWatchMovement::Docked() const { return Owner().LocalScale().x < 1; }

void UI_Manager::OnStart() {
  if (timeToggle) Listen(timeToggle->onChange, [this](bool on) { ToggleTimeScale(on); });
}

void UI_Manager::ToggleTimeScale(bool on) {
  // At a pace of 0.5 or less, as when paused, the toggle changes neither the dampers nor the pace.
  if (!(explore::Time::Scale() > kRunning)) return;
  for (auto& joint : joints)
    if (joint) joint->damper = on ? 0 : kDamper;
  ApplyPace(on ? kFast : 1);
}

void SpringSimulation_FPS_Locker::OnStart() {
  // Must come before the division below, which reads the target frame rate back.
  explore::Time::SetTargetFrameRate(kFrameRate);
  fixedDeltaTime = kNormalStep / static_cast<float>(explore::Time::TargetFrameRate());
  explore::Time::SetStepLength(fixedDeltaTime);
}

// Sets the length again at every physics step, so a different one set elsewhere does not last.
void SpringSimulation_FPS_Locker::OnStep() { explore::Time::SetStepLength(fixedDeltaTime); }

}  // namespace SpringAndMasses_Physics
