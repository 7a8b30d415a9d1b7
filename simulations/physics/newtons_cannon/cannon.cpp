#include "simulations/physics/newtons_cannon/cannon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "kit/shown.h"

namespace NEWTONS_CANNON {

COMPONENT(EscapeVelocityController,
          FIELDS(MyCannon, b, segments, velocitySlider, velocitySliderText, ExtraInfoPanel, ExtraInfoPanelText, Cannon,
                 blast, launchingSound, hitingSound, screamSound, LabelSpot, labelOffset, cannonLabel,
                 cannonLabelBacking, outcomeText, Sky, launchButton),
          HANDLERS(Launch, OnPointerDown, OnPointerUp));

using explore::Object;
using explore::Ref;
using explore::Vec3;

namespace {
constexpr float kAim = 0.2f;  // seconds between the shot and the ball leaving
constexpr float kCameraDepth = -10;
constexpr float kZoomTime = 0.05f;  // seconds for the view to close most of the way on a new path
// Wider than this the cannon is too small to name.
constexpr float kWidestNamedView = 1.6f;
}  // namespace

void EscapeVelocityController::OnStart() {
  if (ExtraInfoPanel) ExtraInfoPanel->SetActive(false);
  Draw();
}

void EscapeVelocityController::UpdateValues() {
  float s = velocitySlider ? velocitySlider->Value() : b;
  std::string text = SpeedText(s);
  if (velocitySliderText) velocitySliderText->SetText(text);
  if (ExtraInfoPanelText) ExtraInfoPanelText->SetText(text);
}

void EscapeVelocityController::OnFrame() {
  UpdateValues();
  if (velocitySlider) b = velocitySlider->Value();
  Draw();
  FitCamera();
}

// The camera widens to show the whole path drawn, so a long ellipse never leaves the stage and the ball is never
// lost, and closes in again for a short one.
void EscapeVelocityController::FitCamera() {
  explore::Camera* cam = explore::Camera::Main();
  explore::LineRenderer* l = line();
  if (!cam || !l) return;
  if (!fitted_) {
    leastStage_ = cam->stage;
    lineWidth_ = l->width;
    fitted_ = true;
  }
  if (leastStage_.y <= 0) return;
  View view = FitView(l->points, Owner().Position(), leastStage_);
  float k = 1 - std::exp(-explore::Time::UnscaledDelta() / kZoomTime);
  float y = cam->Owner().Position().y;
  y += (view.centreY - y) * k;
  cam->stage = cam->stage + (view.stage - cam->stage) * k;
  cam->Owner().SetPosition({0, y, kCameraDepth});
  float zoom = Zoom();
  if (LabelSpot && Cannon) LabelSpot->SetPosition(Owner().Position() + labelOffset * zoom);
  for (auto* label : {&cannonLabel, &cannonLabelBacking}) explore::kit::SetShown(*label, zoom <= kWidestNamedView);
  l->width = lineWidth_ * zoom;
  if (Sky) {
    Sky->SetPosition({0, y, Sky->Position().z});
    Sky->SetLocalScale({zoom, zoom, 1});
  }
}

float EscapeVelocityController::Zoom() const {
  explore::Camera* cam = explore::Camera::Main();
  return cam && fitted_ && leastStage_.y > 0 ? cam->stage.y / leastStage_.y : 1;
}

void EscapeVelocityController::Draw() {
  path_ = DrawPath(ShownLaunchSpeed(b), segments, Owner().Position());
  if (fitted_) KeepInView(path_, Owner().Position(), leastStage_);
  if (explore::LineRenderer* l = line()) {
    l->worldSpace = false;
    l->points = path_.points;
  }
}

void EscapeVelocityController::OnPointerDown() {
  if (ExtraInfoPanel) ExtraInfoPanel->SetActive(true);
}

void EscapeVelocityController::OnPointerUp() {
  if (ExtraInfoPanel) ExtraInfoPanel->SetActive(false);
}

void EscapeVelocityController::Launch() {
  if (!Cannon || flying_) return;
  flying_ = true;
  if (launchButton) launchButton->SetInteractable(false);
  if (outcomeText) outcomeText->SetText("");
  Object& ball = explore::World::Current().Instantiate(*Cannon, Owner().Position(), {}, Cannon->Parent());
  ball.SetActive(true);
  StartRoutine(firing(Ref<Object>(&ball)));
  if (launchingSound) launchingSound->Play();
}

explore::Routine EscapeVelocityController::firing(Ref<Object> ball) {
  if (!MyCannon) MyCannon = ball;
  co_await explore::Seconds(kAim);
  if (velocitySlider) velocitySlider->SetInteractable(false);
  // The flight follows the path drawn at the launch: the slider cannot move during it.
  Path flight = path_;
  float periods = flight.times.empty() ? 0 : flight.times.back();
  float seconds = FlightSeconds(periods);
  for (float t = 0; ball; t += explore::Time::Delta()) {
    ball->SetPosition(Owner().Position() + PositionAt(flight, periods * std::min(t / seconds, 1.0f)));
    ball->SetLocalScale({Zoom(), Zoom(), 1});
    if (t >= seconds) break;
    co_await explore::NextFrame();
  }
  if (ball && blast) blast->Owner().SetPosition(ball->Position());
  // Only a path that ends on the planet ends in a blast; a closed one is an orbit, an open one an escape.
  if (flight.ending == Ending::Orbit) {
    if (screamSound) screamSound->Play();
  } else if (flight.ending == Ending::Impact) {
    if (hitingSound) hitingSound->Play();
    if (blast) {
      for (explore::ParticleSystem* p : blast->Owner().GetAllInChildren<explore::ParticleSystem>()) p->Play();
    }
  }
  if (outcomeText) outcomeText->SetText(EndingText(flight.ending));
  if (ball) explore::World::Current().Destroy(*ball);
  if (velocitySlider) velocitySlider->SetInteractable(true);
  if (launchButton) launchButton->SetInteractable(true);
  flying_ = false;
}

}  // namespace NEWTONS_CANNON
