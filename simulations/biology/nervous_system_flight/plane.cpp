/*
 * Flies the plane in, steers it by a held finger, judges the clouds it touches and scrolls the
 * background. StartSequence slides the plane to its place and then calls the hub's StartGame.
 * PlaneController ignores finger and clouds until the hub allows interaction, and again once the
 * match is over. A right cloud raises the score through the hub; a wrong one goes through
 * DeductHealth, which ends the match through the hub when no heart is left. BGScroller learns of
 * the match only through ToggleBGParallax messages.
 */
#include "simulations/biology/nervous_system_flight/plane.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"

namespace HumanNervousSystem {

using explore::Vec3;

COMPONENT(PlaneController, FIELDS(moveSpeed, rotateAngle, yLimit, centreY, totalHealth, smokeParticles, WhiteTexture,
                                  DimTexture, DarkTexture, _gameControllerRef, TargetRotaionZ, _currentHealth));
COMPONENT(StartSequence, FIELDS(moveSpeed, TargetPosX, _initialPos));
COMPONENT(BGScroller, FIELDS(moveSpeed, resetOffset, AddOffset_OnPosX, posX, stopScroller));

namespace {
constexpr float kLevelWithin = 0.02f;  // units from the finger's height at which the plane flies level
constexpr float kTurnRate = 3;         // the tilt's blend factor a second
constexpr float kScreenDepth = 10;     // the pointer's depth in front of the camera
}  // namespace

void PlaneController::OnStart() {
  if (auto* hub = GameController::Instance()) {
    _gameControllerRef = hub;
    hub->_planeControllerRef = this;
  }
  _currentHealth = totalHealth;
  ResetOrientation();
  ChangeParticlesColor_White();
}

// Also vouches for _gameControllerRef: OnContactBegin dereferences it on the strength of this
// check alone.
bool PlaneController::Playing() const {
  return _gameControllerRef && _gameControllerRef->canInteract() && !_gameControllerRef->isMatchOver();
}

void PlaneController::OnFrame() {
  if (!Playing()) return;
  const explore::InputState& input = explore::UiInput::Current()->FrameInput();
  if (input.held) MoveTowardsPosY(GetMousePosY_World());
  // Comes after the held branch so that a release overrides the tilt that branch set; otherwise
  // the plane would go on leaning with no finger down.
  if (input.up) TargetRotaionZ = 0;
  RotateTowardsInput();
}

float PlaneController::GetMousePosY_World() const {
  const explore::InputState& input = explore::UiInput::Current()->FrameInput();
  explore::Camera* camera = explore::Camera::Main();
  // Without a camera the plane's own height is returned, so inside the band the gap is zero and it
  // holds its height.
  if (!camera) return Owner().Position().y;
  return camera->ScreenToWorld({input.position.x, input.position.y, kScreenDepth}).y;
}

void PlaneController::MoveTowardsPosY(float posY) {
  posY = std::clamp(posY, centreY - yLimit, centreY + yLimit);
  Vec3 at = Owner().Position();
  float step = moveSpeed * explore::FrameTime();
  float gap = posY - at.y;
  // A gap no longer than one step is closed exactly, so the plane never overshoots and shakes
  // around the finger. At speed 2 and a frame of 0.02 s the step is 0.04: a gap of 0.03 lands on
  // posY, a gap of 1 shrinks to 0.96.
  at.y = std::abs(gap) <= step ? posY : at.y + (gap > 0 ? step : -step);
  Owner().SetPosition(at);
  // Measured after the move, so the tilt target is already level in the frame the plane arrives.
  float left = std::abs(posY - at.y);
  TargetRotaionZ = left > kLevelWithin ? (posY > at.y ? rotateAngle : -rotateAngle) : 0;
  RotateTowardsInput();
}

void PlaneController::RotateTowardsInput() {
  explore::Quat target = explore::Quat::Euler(0, 0, TargetRotaionZ);
  // Blends by a share of the angle still left, so the tilt eases in: a 0.02 s frame covers 0.06 of
  // it, or 1.5 of 25 degrees from level.
  Owner().SetRotation(explore::Slerp(Owner().Rotation(), target, explore::FrameTime() * kTurnRate));
}

void PlaneController::ResetOrientation() {
  TargetRotaionZ = 0;
  Owner().SetLocalRotation(explore::Quat{});
}

void PlaneController::SetSmoke(Smoke smoke) {
  if (!smokeParticles) return;
  smokeParticles->startRotation = SmokeRotation(smoke);
  smokeParticles->sprite = smoke == Smoke::White ? WhiteTexture : smoke == Smoke::Dim ? DimTexture : DarkTexture;
}

void PlaneController::ChangeParticlesColor_White() { SetSmoke(Smoke::White); }
void PlaneController::ChangeParticlesColor_Dim() { SetSmoke(Smoke::Dim); }
void PlaneController::ChangeParticlesColor_Dark() { SetSmoke(Smoke::Dark); }

void PlaneController::DeductHealth() {
  GameController* hub = _gameControllerRef.Get();
  // Counts only without a hub or round; otherwise the result of LoseLife replaces it.
  --_currentHealth;
  if (hub && hub->round) _currentHealth = hub->round->LoseLife();  // the hearts of the round show what is left
  if (smokeParticles) smokeParticles->Stop();
  // The smoke is already stopped, and returning here skips Play, so it stays off until ResetData
  // starts it again.
  if (_currentHealth < 1) {
    if (hub) hub->MatchOver();
    return;
  }
  SetSmoke(SmokeFor(_currentHealth, totalHealth));
  if (smokeParticles) smokeParticles->Play();
}

void PlaneController::ResetData() {
  _currentHealth = totalHealth;
  ResetOrientation();
  ChangeParticlesColor_White();
  if (smokeParticles) smokeParticles->Play();
}

void PlaneController::OnContactBegin(const explore::ContactEvent& contact) {
  if (!Playing()) return;
  explore::Object* other = contact.other.Get();
  if (!other) return;
  auto* answer = other->Get<AnswerItem>();
  if (!answer || !answer->isAvailable()) return;
  GameController& hub = *_gameControllerRef;
  // With no level controller registered, a cloud counts as wrong.
  bool right = hub._levelControllerRef && hub._levelControllerRef->isCorrectAnswer(answer->GetOption());
  if (right) {
    answer->OnCorrect();
    hub.IncrementScore();
    if (hub._audioControllerRef) hub._audioControllerRef->PlaySfx_Correct();
  } else {
    answer->OnWrong();
    DeductHealth();
    if (hub._audioControllerRef) hub._audioControllerRef->PlaySfx_Wrong();
  }
  // One cloud counts once.
  if (auto* collider = other->Get<explore::Collider2D>()) collider->SetEnabled(false);
}

// The start flight.

void StartSequence::OnEnable() {
  // OnDisable puts the plane back here. Left at its target, it would have no distance to cover
  // when next enabled, and the match would begin without a flight.
  _initialPos = Owner().Position();
  StartRoutine(MoveTowardsStartPos());
}

void StartSequence::OnDisable() { Owner().SetPosition(_initialPos); }

explore::Routine StartSequence::MoveTowardsStartPos() {
  Vec3 at = Owner().Position();
  Vec3 target{TargetPosX, at.y, at.z};
  // The exact test for zero can end because the last step sets the target itself instead of adding
  // a fraction.
  while ((target - Owner().Position()).Length() > 0) {
    Vec3 now = Owner().Position();
    Vec3 d = target - now;
    float step = moveSpeed * explore::FrameTime();
    Owner().SetPosition(d.Length() <= step ? target : now + d * (step / d.Length()));
    co_await explore::NextFrame();
  }
  if (auto* hub = GameController::Instance()) hub->StartGame();
}

// The background.

void BGScroller::OnEnable() {
  // Each message flips the state rather than setting it, so a match must send exactly one at its
  // start and one at its end.
  Listen(explore::SceneMessage<ToggleBGParallax>(), [this](const ToggleBGParallax&) { OnToggleParallax(); });
}

void BGScroller::OnFrame() {
  Vec3 at = Owner().Position();
  at.x += (stopScroller ? 0 : moveSpeed) * explore::FrameTime();
  Owner().SetPosition(at);
  ResetPosition();
}

void BGScroller::ResetPosition() {
  posX = Owner().Position().x;
  // The limit is tested in world x but the jump is made in local x, and local y and z become 0, so
  // a layer's height must come from its parent. Adding the offset keeps the overshoot: with both x
  // at -251, the layer lands at 7427.4.
  if (posX < AddOffset_OnPosX) Owner().SetLocalPosition({Owner().LocalPosition().x + resetOffset, 0, 0});
}

}  // namespace HumanNervousSystem
