/*
 * Runs the stage around the flight: the angle's arc, the draggable target, the words and stars for
 * a shot, the camera, the clock's speed and pause, and the ruler. The components do not call one
 * another; they meet through the hub, the main camera, the landing event and the game clock. Those
 * with buttons or toggles wire them in OnStart. CameraZoom places the camera from its own stored
 * centre late in the frame and again straight after each zoom step.
 */
#include "simulations/physics/projectile_motion/views.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "simulations/physics/projectile_motion/ball.h"
#include "simulations/physics/projectile_motion/flight.h"
#include "simulations/physics/projectile_motion/settings.h"

namespace ProjectileMotion {

COMPONENT(CurvedLineController, FIELDS(startX, startY, radius, resolution, lineRenderer));
COMPONENT(MoveTarget, FIELDS(targetPositionX, leftEdge, rightEdge, clampX));
COMPONENT(DisplayStars,
          FIELDS(stars, targetPosition, slideDuration, initialPosition, audioSource, burst, word, missWord));
COMPONENT(CameraZoom, FIELDS(cam, zoomInButton, zoomOutButton, maxZoom, minZoom, zoomIncrement, groundMargin, shift),
          HANDLERS(ZoomIn, ZoomOut));
COMPONENT(RadioButton, FIELDS(normal, slow), HANDLERS(NormalToggleValueChanged, SlowToggleValueChanged));
COMPONENT(EraseChildObjects, FIELDS(eraseBtn), HANDLERS(EraseChildren));
COMPONENT(ExitGame, FIELDS(exitBtn), HANDLERS(OnClickExit));
COMPONENT(RulerLabels, FIELDS(marks, labels, giveWayTo));
COMPONENT(PauseGame, FIELDS(pauseBtn, resumeBtn, pausePanel, oldTimeScale),
          HANDLERS(OnClickPauseButton, OnClickResumeButton));

namespace {
// On a screen as wide as 3:2 or wider the view is at least 1.5 half heights wide; on a narrower one it is at least
// as wide as it is high, so that the flight is drawn as large as on a wide screen rather than shrunk to a strip at
// the foot of a tall view. Its left edge, by the cannon, stays where the 3:2 view has it.
constexpr float kWideAspect = 1.5f;
// With size 8 the view is 16 m high: kWideAspect asks for 24 m of width, kNarrowAspect for 16 m.
constexpr float kNarrowAspect = 1.0f;
constexpr float kRuleGap = 8;  // design pixels between a number of the rule and the name standing on it

// Adds a call to a button's clicks that ends with the component.
template <class C>
void OnClick(const Ref<Button>& button, C* component, void (C::*call)()) {
  // Buttons are optional: a component without one just gets no clicks from it.
  if (!button) return;
  component->Listen(button->onClick, [component, call] { (component->*call)(); });
}
}  // namespace

void CurvedLineController::OnFrame() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  explore::LineRenderer* line = lineRenderer.Get();
  if (!hub || !line) return;
  float theta = static_cast<float>(hub->launchAngle) * explore::kDegToRad;
  line->points.clear();
  // One point for the corner and resolution + 1 along the arc, since both ends are drawn. With
  // resolution 4 and 45° that is 6 points, the arc's at 0°, 11.25°, 22.5°, 33.75° and 45°. The
  // resolution has to be at least 1, as k is divided by it.
  line->SetPointCount(static_cast<size_t>(resolution) + 2);
  line->SetPoint(0, {startX, startY, 0});
  for (int k = 0; k <= resolution; ++k) {
    float phi = theta * static_cast<float>(k) / static_cast<float>(resolution);
    line->SetPoint(static_cast<size_t>(k) + 1, {startX + std::cos(phi) * radius, startY + std::sin(phi) * radius, 0});
  }
}

void MoveTarget::ShowPosition() {
  if (targetPositionX) targetPositionX->SetText(Metres(Owner().Position().x));
}

// Takes the view's left and right edges in world metres once per press; OnPointerDrag clamps
// against them, so the press must come first.
void MoveTarget::OnPointerPress(const explore::PointerEvent&) {
  explore::Camera* cam = explore::Camera::Main();
  if (!cam) return;
  explore::Rect view = cam->ViewportPixels();
  leftEdge = cam->ScreenToWorld({view.x, view.y, cam->nearClip});
  rightEdge = cam->ScreenToWorld({view.x + view.width, view.y, cam->nearClip});
}

void MoveTarget::OnPointerDrag(const explore::PointerEvent& e) {
  explore::Camera* cam = explore::Camera::Main();
  if (!cam) return;
  Vec3 p = Owner().Position();
  // The target's own depth goes back into ScreenToWorld, so the pointer is read on the target's
  // plane. Only x follows it; y and z stay.
  float depth = cam->WorldToScreen(p).z;
  float x = cam->ScreenToWorld({e.screen.x, e.screen.y, depth}).x;
  clampX = explore::Clamp(x, leftEdge.x + kEdgeMargin, rightEdge.x - kEdgeMargin);
  Owner().SetPosition({clampX, p.y, p.z});
  ShowPosition();
}

void DisplayStars::OnStart() {
  explore::kit::SetShown(word, false);
  explore::kit::SetShown(missWord, false);
}

void DisplayStars::OnEnable() {
  // Only a miss is announced on landing. A hit has had its word already, when the ball touched the
  // target.
  Listen(Events().landed, [this](bool passed) {
    if (!passed) Say(false);
  });
}

void DisplayStars::Say(bool hit) {
  explore::kit::SetShown(word, hit);
  explore::kit::SetShown(missWord, !hit);
  // Each call takes a new number, and a timer hides the words only if its number is still the
  // latest. If a second shot speaks while the first word shows, the first timer holds 1, finds
  // said_ at 2 and leaves the new word its full time.
  int said = ++said_;
  After(kWordTime, [this, said] {
    if (said != said_) return;
    explore::kit::SetShown(word, false);
    explore::kit::SetShown(missWord, false);
  });
}

void DisplayStars::OnContactBegin(const explore::ContactEvent& e) {
  if (!initialPosition || !stars) return;
  // Measured from the resting place, not from where the stars are now, so a second hit while they
  // are still rising does not send them higher.
  targetPosition = initialPosition->Position() + Vec3{0, kRise, 0};
  Object* ball = e.other.Get();
  auto* landing = ball ? ball->Get<stopCannonBall>() : nullptr;
  // A ball that has already landed is refused, so touching the target afterwards earns no stars.
  if (!ball || ball->Tag() != kBallTag || !landing || landing->isTriggeredAlready) return;
  Ref<Object> starsRef = stars;
  Ref<Object> rest = initialPosition;
  explore::Tween::Move(stars, targetPosition, slideDuration)
      .SetEase(explore::Ease::Linear)
      .OnComplete([starsRef, rest] {
        // Puts the stars back for the next hit. The references are captured and checked because
        // either object may be gone by the time the move ends.
        if (starsRef && rest) starsRef->SetPosition(rest->Position());
      });
  if (burst) burst->Play();
  if (audioSource) audioSource->Play();
  landing->passedTarget = true;
  Say(true);
}

void CameraZoom::OnStart() {
  // centreX_ is the view's centre before any correction for a narrow screen. The zoom steps change
  // it, and OnLateFrame derives the camera's position from it; taking the corrected position as
  // the centre would add the correction again every frame.
  if (cam) centreX_ = cam->Owner().Position().x;
  OnClick(zoomInButton, this, &CameraZoom::ZoomIn);
  OnClick(zoomOutButton, this, &CameraZoom::ZoomOut);
  OnLateFrame();
}

void CameraZoom::OnLateFrame() {
  explore::Camera* c = cam.Get();
  if (!c) return;
  // The ground stays at the view's bottom.
  c->stage = {2 * kNarrowAspect * c->size, 2 * c->size};
  Vec3 p = c->Owner().Position();
  c->Owner().SetPosition({centreX_, c->EffectiveSize() - groundMargin, p.z});
  // A view narrower than 3:2 is moved left by half the missing width, which holds its left edge
  // still. At size 8, wide is 24; if 21 m is shown, the centre moves 1.5 m left and the edge is at
  // centreX_ − 1.5 − 10.5, the same 12 m left of centreX_ as in the 3:2 view.
  float shown = c->ShownStage().width, wide = 2 * kWideAspect * c->size;
  if (shown < wide) c->Owner().SetPosition({centreX_ - (wide - shown) / 2, c->EffectiveSize() - groundMargin, p.z});
}

void CameraZoom::ZoomIn() {
  explore::Camera* c = cam.Get();
  if (!c) return;
  // A smaller size is a closer view, so minZoom is the closest. Returning before the shift keeps
  // the view from sliding sideways at the limit. The exact comparison works because Clamp returns
  // the limit itself.
  if (c->size == minZoom) {
    explore::Log::Info("max zoom reached");
    return;
  }
  // The shift nearly makes up for the change in width, so the cannon's side stays put. From size 8
  // to 5 a 3:2 view loses 4.5 m on each side; with a shift of 5 m its left edge moves by only 0.5
  // m.
  centreX_ -= shift;
  c->size = explore::Clamp(c->size - zoomIncrement, minZoom, maxZoom);
  // Applied at once rather than at the end of the frame, as ShowFlight measures the view between
  // steps.
  OnLateFrame();
}

void CameraZoom::ZoomOut() {
  explore::Camera* c = cam.Get();
  if (!c) return;
  if (c->size == maxZoom) {
    explore::Log::Info("min zoom reached");
    return;
  }
  centreX_ += shift;
  c->size = explore::Clamp(c->size + zoomIncrement, minZoom, maxZoom);
  OnLateFrame();
}

// Zooms out step by step until the landing point and the highest point, each with kFlightMargin to
// spare, lie inside the right and top edges, or until maxZoom is reached. It never zooms in, so a
// short shot leaves the view alone. The loop needs a positive zoomIncrement to end.
void CameraZoom::ShowFlight(float landingX, float apexY) {
  explore::Camera* c = cam.Get();
  if (!c) return;
  auto holds = [&] {
    explore::Rect view = c->ShownStage();
    return landingX + kFlightMargin <= view.x + view.width && apexY + kFlightMargin <= view.y + view.height;
  };
  while (c->size < maxZoom && !holds()) ZoomOut();
}

void RadioButton::OnStart() {
  // Both toggles are set before the listeners are added, so this first setting runs neither
  // handler.
  if (normal) normal->SetOn(true);
  if (slow) slow->SetOn(false);
  Ref<RadioButton> self(this);
  if (normal)
    Listen(normal->onChange, [self](bool on) {
      if (RadioButton* r = self.Get()) r->NormalToggleValueChanged(on);
    });
  if (slow)
    Listen(slow->onChange, [self](bool on) {
      if (RadioButton* r = self.Get()) r->SlowToggleValueChanged(on);
    });
}

void RadioButton::NormalToggleValueChanged(bool isOn) {
  // Switching off does nothing by itself. Each handler turns the other toggle off, and that change
  // must not set the clock's speed a second time.
  if (!isOn) return;
  if (slow) slow->SetOn(false);
  explore::game_clock::SetSlowMotion(false);
}

void RadioButton::SlowToggleValueChanged(bool isOn) {
  if (!isOn) return;
  if (normal) normal->SetOn(false);
  explore::game_clock::SetSlowMotion(true, kSlowScale);
}

void EraseChildObjects::OnStart() { OnClick(eraseBtn, this, &EraseChildObjects::EraseChildren); }

void EraseChildObjects::EraseChildren() {
  // Each ball still in flight takes itself off the count as it goes (see stopCannonBall).
  auto& world = explore::World::Current();
  for (auto& child : Owner().Children()) world.Destroy(*child);
  if (ProjectileMotion* hub = ProjectileMotion::Instance(); hub && hub->shootCount < 0) hub->shootCount = 0;
}

void ExitGame::OnStart() { OnClick(exitBtn, this, &ExitGame::OnClickExit); }

void ExitGame::OnClickExit() {
  // The button's own wiring leaves through the shell.
  explore::Time::SetStepLength(kDefaultStep);
}

void PauseGame::OnStart() {
  if (pausePanel) pausePanel->SetActive(false);
  oldTimeScale = explore::Time::Scale();
  explore::Log::Info("tIME sCALE: " + explore::FormatGeneral(oldTimeScale));
  if (resumeBtn) resumeBtn->Owner().SetActive(false);
  OnClick(pauseBtn, this, &PauseGame::OnClickPauseButton);
  OnClick(resumeBtn, this, &PauseGame::OnClickResumeButton);
}

void PauseGame::OnClickPauseButton() {
  explore::game_clock::Pause();
  if (pausePanel) pausePanel->SetActive(true);
  if (pauseBtn) pauseBtn->Owner().SetActive(false);
  if (resumeBtn) resumeBtn->Owner().SetActive(true);
}

void PauseGame::OnClickResumeButton() {
  // The clock itself brings back the speed from before the pause, so a lab paused at half speed
  // resumes at half speed. oldTimeScale plays no part in it.
  explore::game_clock::Resume();
  if (pausePanel) pausePanel->SetActive(false);
  if (pauseBtn) pauseBtn->Owner().SetActive(true);
  if (resumeBtn) resumeBtn->Owner().SetActive(false);
}

void RulerLabels::OnFrame() {
  explore::Camera* cam = explore::Camera::Main();
  if (!cam) return;
  explore::Rect view = cam->ViewportPixels();
  for (size_t i = 0; i < marks.size() && i < labels.size(); ++i) {
    Object* mark = marks[i].Get();
    explore::RectLayout* label = labels[i].Get();
    if (!mark || !label) continue;
    // The mark's position is read even while it is hidden, so a number comes back as soon as it
    // fits again.
    float x = cam->WorldToScreen(mark->Position()).x;
    // sizeDelta is in design pixels and Scale() turns it into screen pixels, the unit of x and
    // view: a label 60 wide at scale 2 reaches 60 pixels to each side.
    float half = label->sizeDelta.x / 2 * label->Scale();
    bool fits = x - half >= view.x && x + half <= view.x + view.width;
    if (giveWayTo && giveWayTo->Owner().Active()) {
      explore::Rect name = giveWayTo->ScreenRect();
      // The number must end a gap before the name or begin a gap after it. With half at 60, scale
      // 2 and a name starting at 500, a number on its left fits up to x = 424.
      fits = fits && (x + half + kRuleGap * label->Scale() <= name.x ||
                      x - half - kRuleGap * label->Scale() >= name.x + name.width);
    }
    // The label's pin shows it only while its mark is active.
    if (mark->ActiveSelf() != fits) mark->SetActive(fits);
  }
}

}  // namespace ProjectileMotion
