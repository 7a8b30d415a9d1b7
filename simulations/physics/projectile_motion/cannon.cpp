/*
 * Turns the pupil's clicks, drags and typed angles into a cannon angle and fired balls. Drags and
 * the angle panel both turn the cannon and write the hub's launchAngle; the launcher reads it back
 * at each physics step to work out the launch velocity and flight time. Firing uses those stored
 * values, so a shot takes the settings of the last step that ran. The hub's shootCount is shared
 * with the balls: it goes up here at launch and down in stopCannonBall on landing or removal.
 */
#include "simulations/physics/projectile_motion/cannon.h"

#include <cmath>
#include <string>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "kit/dialog.h"
#include "simulations/physics/projectile_motion/ball.h"
#include "simulations/physics/projectile_motion/flight.h"
#include "simulations/physics/projectile_motion/settings.h"
#include "simulations/physics/projectile_motion/views.h"

namespace ProjectileMotion {

COMPONENT(Launcher,
          FIELDS(shootBtn, ballRoot, launchAngleRad, vx0, vy0, rb, cc, audioSource, cannonShootSound, sin, cos,
                 spawnPos, time),
          HANDLERS(FireProjectile, ReActiveButton));
COMPONENT(RotateCanon,
          FIELDS(audioSource, minRotation, maxRotation, cannonRotateSound, isRotating, isMouseDown, previousAngle));
COMPONENT(InputAngle, FIELDS(okButton, inputField, cannon), HANDLERS(OnOkButtonClicked));
COMPONENT(ClickAngleButton, FIELDS(angleButton, angleInputField), HANDLERS(OnAngleButtonClicked));

namespace {
std::string Degrees(int angle) { return explore::FormatReading(static_cast<float>(angle), 0, "°"); }
}  // namespace

void Launcher::OnStart() {
  if (!shootBtn) return;
  Ref<Launcher> self(this);
  // The callbacks hold a Ref and look the launcher up again each time, since the scene may have
  // dropped it before a click or before the pause runs out. The button goes dead right after the
  // shot and ReActiveButton wakes it after kShootPause, which keeps one press from firing a burst.
  Listen(shootBtn->onClick, [self] {
    Launcher* l = self.Get();
    if (!l) return;
    l->FireProjectile();
    l->shootBtn->SetInteractable(false);
    l->After(kShootPause, [self] {
      if (Launcher* me = self.Get()) me->ReActiveButton();
    });
  });
}

void Launcher::ReActiveButton() {
  if (shootBtn) shootBtn->SetInteractable(true);
}

void Launcher::OnFrame() {
  // The count is read afresh for the second test: with 11 balls the first line leaves 10 and the
  // second does nothing, with 12 both act. Child 0 is the oldest because new balls are added at
  // the end. A ball removed in flight gives its place in shootCount back through its OnDestroy.
  if (Object* root = ballRoot.Get()) {
    // The oldest balls make room: one at once, a second at the end of the frame.
    if (root->ChildCount() > kMostBalls) explore::World::Current().DestroyNow(root->Child(0));
    if (root->ChildCount() > kMostBalls) explore::World::Current().Destroy(root->Child(0));
  }
  if (ProjectileMotion* hub = ProjectileMotion::Instance()) {
    if (hub->angleText) hub->angleText->SetText(Degrees(hub->launchAngle));
    if (hub->angleTextRightSide) hub->angleTextRightSide->SetText(Degrees(hub->launchAngle));
  }
}

void Launcher::OnStep() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (!hub) return;
  launchAngleRad = static_cast<float>(hub->launchAngle) * explore::kPi / 180;
  // The rounded components from LaunchVelocity are kept in fields because FireProjectile launches
  // with them as they stand.
  Launch l = LaunchVelocity(hub->launchAngle, hub->initialSpeed);
  cos = l.cos;
  sin = l.sin;
  vx0 = l.vx;
  vy0 = l.vy;
  time = TimeOfFlight(static_cast<float>(hub->initialSpeed), static_cast<float>(hub->launchAngle), hub->height,
                      kFlightGravity);
}

void Launcher::FireProjectile() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (!hub || !hub->cannonBallTemplate) return;
  auto& world = explore::World::Current();
  Object& ball = world.Instantiate(*hub->cannonBallTemplate, spawnPos, explore::Quat(), nullptr);
  if (Object* root = ballRoot.Get()) ball.SetParent(root, true);
  ball.SetActive(true);
  rb = Ref<explore::Rigidbody2D>(ball.Get<explore::Rigidbody2D>());
  cc = Ref<explore::CircleCollider2D>(ball.Get<explore::CircleCollider2D>());
  if (audioSource) audioSource->PlayOneShot(cannonShootSound);

  // Children are found by their place in the template, so reordering them there would switch or
  // scale the wrong one. The count checks skip a child the template lacks.
  if (ball.ChildCount() > kDragMarkerChild) ball.Child(kDragMarkerChild).SetActive(hub->AirResistance());
  if (ball.ChildCount() > kPictureChild) ball.Child(kPictureChild).SetLocalScale({hub->diameter, hub->diameter, 1});
  // The collider is the ball's own size, so a small ball lands when it touches the ground, not above it.
  if (cc) cc->radius = hub->diameter / 2;

  auto* landing = ball.Get<stopCannonBall>();
  // shootCount and isLaunched must change together: the ball takes one off the count later only if
  // isLaunched is set. Setting one without the other would leave the count wrong for every later
  // shot.
  if (hub->shootCount < hub->maxBallsToShoot) {
    if (rb) rb->SetVelocity({vx0, vy0});
    if (cc) cc->SetEnabled(true);
    ++hub->shootCount;
    if (landing) landing->isLaunched = true;
    // Without air the ball goes farthest and highest; the view is widened to hold that flight.
    if (auto* zoom = world.FindFirst<CameraZoom>()) {
      float g = kFlightGravity;
      // The farthest x is the level speed times the flight time; the top is the spawn height plus
      // the stand's height plus vy²/2g, the rise until the upward speed is spent.
      zoom->ShowFlight(spawnPos.x + vx0 * time, spawnPos.y + hub->height + vy0 * vy0 / (2 * g));
    }
  } else {
    // No launch: the ball waits in the barrel.
    if (rb) rb->Freeze(true, true, true);
    if (landing) landing->HideArrows();
  }
}

void RotateCanon::OnPointerPress(const explore::PointerEvent&) { isMouseDown = true; }

void RotateCanon::OnPointerDrag(const explore::PointerEvent& e) {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  explore::Camera* cam = explore::Camera::Main();
  if (!hub || !cam) return;
  isRotating = true;
  Vec3 cannon = Owner().Position();
  // ScreenToWorld needs a depth, so the cannon's own is used to put the pointer in the cannon's
  // plane; the angle between the two is then true on screen.
  Vec3 depth = cam->WorldToScreen(cannon);
  Vec3 pointer = cam->ScreenToWorld({e.screen.x, e.screen.y, depth.z});
  float a = std::atan2(pointer.y - cannon.y, pointer.x - cannon.x) * explore::kRadToDeg;
  a = CannonAngle(a, minRotation, maxRotation);
  // CannonAngle has already rounded to a whole step, so the cast drops nothing.
  int whole = static_cast<int>(a);
  explore::Log::Info("Angle: " + std::to_string(whole));
  Owner().SetLocalAngle(a);
  hub->launchAngle = whole;
  // Drag events within one step give the same angle and stay silent; the sound plays when the
  // cannon moves to another step, as from 45° to 50°.
  if (std::fabs(a - static_cast<float>(previousAngle)) > 0.1f) {
    previousAngle = whole;
    if (audioSource) audioSource->PlayOneShot(cannonRotateSound);
  }
}

void RotateCanon::OnPointerRelease(const explore::PointerEvent&) {
  isRotating = false;
  isMouseDown = false;
}

void InputAngle::OnStart() {
  Ref<InputAngle> self(this);
  if (okButton)
    Listen(okButton->onClick, [self] {
      if (InputAngle* me = self.Get()) me->OnOkButtonClicked();
    });
  if (inputField)
    Listen(inputField->onChange, [self](const std::string& text) {
      if (InputAngle* me = self.Get()) me->OnInputValueChanged(text);
    });
}

void InputAngle::OnInputValueChanged(const std::string& text) {
  // Signs and points go too, so "-4.5" becomes "45". Filtering text that is already digits changes
  // nothing, so a second pass is harmless.
  if (inputField) inputField->SetText(DigitsOnly(text));
}

void InputAngle::OnOkButtonClicked() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (!inputField || !hub) return;
  auto angle = TypedAngle(inputField->Text());
  // Text that gives no number leaves the cannon, the hub and the field as they were.
  if (!angle) return;
  if (Object* c = cannon.Get()) c->SetLocalAngle(static_cast<float>(*angle));
  hub->launchAngle = *angle;
  // The field shows the angle really used: "120" is limited to 90 and reads 90 afterwards.
  inputField->SetText(std::to_string(*angle));
}

void ClickAngleButton::OnStart() {
  Ref<ClickAngleButton> self(this);
  if (angleButton)
    Listen(angleButton->onClick, [self] {
      if (ClickAngleButton* me = self.Get()) me->OnAngleButtonClicked();
    });
}

void ClickAngleButton::OnAngleButtonClicked() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  InputField* field = angleInputField.Get();
  if (!field) return;
  // The panel is the field's grandparent: the field sits on the panel's card.
  Object* card = field->Owner().Parent();
  Object* panel = card ? card->Parent() : nullptr;
  if (panel) {
    if (auto* dialog = panel->Get<explore::kit::Dialog>())
      dialog->Show();
    else
      panel->SetActive(true);
  }
  // Filled in after the panel opens, so it shows the hub's present angle, also when that was last
  // set by dragging.
  if (hub) field->SetText(std::to_string(hub->launchAngle));
}

}  // namespace ProjectileMotion
