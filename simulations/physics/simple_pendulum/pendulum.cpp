/*
 * Carries a pupil's pull on the bob through to the swing: the grip passes pointer events to its
 * pendulum, which stores the finger's place and applies it once a frame, until letting go
 * unfreezes the body for the physics. Each frame keeps a set order: the held rotation first, then
 * the string and the markers, then the readings and the amplitude taken from the new rotation.
 * Press and release also write the scene's shared flags, which the markers and the thermal bars
 * read. The choice of one or two pendulums goes to the key-value store, and the next start
 * restores it.
 */
#include "simulations/physics/simple_pendulum/pendulum.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "shell/key_value_store.h"
#include "simulations/physics/simple_pendulum/energy.h"
#include "simulations/physics/simple_pendulum/flags.h"
#include "simulations/physics/simple_pendulum/stop_watch.h"

namespace Pendulum_Physics {

COMPONENT(DrawLine, FIELDS(lineRenderer, point1, point2));
// AngleUpdate uses all three objects without a null check, so each must be set.
COMPONENT(SetAngle1, FIELDS(object1, object2, object3, rotateAmount, oppositeRotation),
          REQUIRED(object1, object2, object3));
COMPONENT(SetAngle2, BASE(SetAngle1));
COMPONENT(Pendulum,
          FIELDS(drawLine, setAngle1, setAngle2, SlowMotion, rigidbody2, hingeJoint, rigidbody1, Pendulum2,
                 PendulumTwoProperties, PendulumTwoAngles, EnergyPanel, EnergyGraphParant, LengthSlider, angleText,
                 ShowandHideEnergyGraph, PendulumOneCurrentSituation, FrictionText, stopWatch, twoPendulums, aloneX,
                 besideX, moveWith, isRotating, startRotationZ, roundedRotationZ, angle, CurrentRotation, recentMax),
          HANDLERS(Reset, Wait, Single_Pendulum, Double_Pendulum));
COMPONENT(PendulumGrip, FIELDS(pendulum, bob), REQUIRED(pendulum, bob));

namespace {
constexpr float kRest = 180;
constexpr float kGripNearer = -0.01f;
constexpr float kKeyTurn = 5;  // degrees a frame
constexpr float kSlowPace = 0.1f;
// Five degrees past rest, on one side only: a swing to the other side takes no step.
constexpr float kMarkerStepAbove = 185;  // degrees of the pendulum's rotation
constexpr float kAfterMarkerStep = 1;    // seconds
// The stored text is not the count itself: "1" means two pendulums, and anything else, or no
// store, starts with one.
constexpr const char* kCountKey = "PendulumCount";
constexpr const char* kTwo = "1";
constexpr const char* kOne = "0";

// fmod keeps the sign of its input, hence the added turn: -30 becomes 330, and 725 becomes 5.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

// A null object is passed over, so callers may hand in a reference that was left unset.
void Turn(explore::Object* o, float z) {
  if (o) o->SetLocalEuler({0, 0, z});
}

// The pace the lab runs at now: stopped while paused, else slow or normal as the slow-motion switch says.
float PaceNow(const explore::Ref<explore::Toggle>& slowMotion) {
  if (Flags().isPaused) return 0;
  return slowMotion && slowMotion->IsOn() ? kSlowPace : 1;
}
}  // namespace

void DrawLine::OnCreate() {
  if (!lineRenderer) lineRenderer = explore::Ref<explore::LineRenderer>(Owner().Get<explore::LineRenderer>());
}

void DrawLine::UpdateLine() {
  if (!lineRenderer) {
    explore::Log::Error("DrawLine on " + Owner().Name() + " has no LineRenderer");
    return;
  }
  // With an end missing, the line keeps the points it last had.
  if (!point1 || !point2) return;
  lineRenderer->SetPointCount(2);
  lineRenderer->SetPoint(0, point1->Position());
  lineRenderer->SetPoint(1, point2->Position());
}

void SetAngle1::OnStart() { StartRoutine(AngleChange()); }

void SetAngle1::AngleUpdate() {
  PendulumFlags& f = Flags();
  int i = Which();
  if (f.isPendulumMove[i]) {
    // The arrow keys turn the held pendulum too, 5° a frame at full tilt of the axis.
    auto* ui = explore::UiInput::Current();
    rotateAmount = (ui ? ui->FrameInput().Axis("Horizontal") : 0) * kKeyTurn;
    if (rotateAmount != 0) object1->SetLocalEuler({0, 0, object1->LocalEuler().z + rotateAmount});
    // The marker follows the held pendulum; the mirror marker shows the same angle on the other side.
    object2->SetLocalEuler({0, 0, object1->LocalEuler().z});
    // Negating the angle mirrors it about the vertical: 210 becomes -210, the same as 150, so both
    // markers stand 30° from rest at 180.
    oppositeRotation = object2->LocalEuler().z;
    object3->SetLocalEuler({0, 0, -oppositeRotation});
  }
  // A granted step waits here until the pendulum is past the threshold and is then spent, so each
  // grant moves the markers once. With a step of 0.3°, a marker at 210 goes to 209.7 and its
  // mirror to -209.7.
  if (object1->LocalEuler().z > kMarkerStepAbove && f.isAngleChange[i]) {
    oppositeRotation = object2->LocalEuler().z - kMarkerStep;
    object3->SetLocalEuler({0, 0, -oppositeRotation});
    object2->SetLocalEuler({0, 0, oppositeRotation});
    f.isAngleChange[i] = false;
  }
}

explore::Routine SetAngle1::AngleChange() {
  bool second = Which() == 1;
  for (;;) {
    bool any = false;
    for (int band = 0; band < kMarkerBands; ++band) {
      // The marker's angle is read afresh for each band, because it may have come down during the
      // waits before. A negative wait means that the band is passed over.
      float wait = MarkerWait(band, object2 ? object2->LocalEuler().z : 0, second);
      if (wait < 0) continue;
      any = true;
      co_await explore::Seconds(wait);
      Flags().isAngleChange[Which()] = true;
      co_await explore::Seconds(kAfterMarkerStep);
    }
    // A pass with no wait in it ends the routine; otherwise the loop would spin without ever
    // giving the frame back.
    if (!any) co_return;
  }
}

void Pendulum::PlaceFor(bool two) {
  // The shift is measured from where the pivot stands now, so a repeated call does nothing: from 0
  // to a place at -2 it is -2, and the next time 0. What moves along gets the same shift and keeps
  // its distance from the pivot.
  float dx = (two ? besideX : aloneX) - Owner().Position().x;
  if (aloneX == besideX || dx == 0) return;
  // The hinge is pinned where it was made: it is made again at the new pivot.
  if (hingeJoint) hingeJoint->SetEnabled(false);
  auto shift = [dx](explore::Object& o) { o.SetPosition(o.Position() + explore::Vec3{dx, 0, 0}); };
  shift(Owner());
  for (const auto& o : moveWith)
    if (o) shift(*o);
  if (hingeJoint) hingeJoint->SetEnabled(true);
}

float Pendulum::FingerRotation(explore::Vec2 screen) const {
  auto* camera = explore::Camera::Main();
  // Without a camera both finger readings are 0, so the finger counts as not having turned.
  if (!camera) return 0;
  explore::Vec3 at = camera->ScreenToStage(screen, Owner().Position().z), pivot = Owner().Position();
  return RotationToward(at.x - pivot.x, at.y - pivot.y);
}

// The object's name decides which flags Press sets; under another name this pendulum would count
// as the second.
bool Pendulum::IsOne() const { return Owner().Name() == "Pendulum_One"; }

void Pendulum::OnStart() {
  // Empty references are filled first, since PlaceFor needs the hinge to switch it off and on
  // around the move.
  if (!rigidbody2) rigidbody2 = explore::Ref<explore::Rigidbody2D>(Owner().Get<explore::Rigidbody2D>());
  if (!hingeJoint) hingeJoint = explore::Ref<explore::HingeJoint2D>(Owner().Get<explore::HingeJoint2D>());
  auto* store = explore::KeyValueStore::Current();
  bool two = store && store->GetString(kCountKey) == kTwo;
  if (two) {
    explore::kit::SetShown({Pendulum2, PendulumTwoProperties, PendulumTwoAngles, ShowandHideEnergyGraph}, true);
    if (twoPendulums) twoPendulums->SetOn(true);
  }
  PlaceFor(two);
  Flags().isPaused = false;
  explore::kit::SetShown(angleText ? &angleText->Owner() : nullptr, false);
}

void Pendulum::Press(explore::Vec2 screen) {
  // PaceNow looks at the pause first, so pressing the bob in a paused lab does not set it running.
  ApplyPace(PaceNow(SlowMotion));
  isRotating = true;
  Flags().thermalReset[0] = Flags().thermalReset[1] = false;
  // The finger's start and the pendulum's start are taken together: OnFrame adds only the turn
  // since then, so the bob does not jump when it is gripped off centre.
  startMousePosition = pointer_ = screen;
  startRotationZ = Wrap360(Owner().LocalEuler().z);
  // Frozen so that the physics does not swing the body while OnFrame sets its rotation.
  if (rigidbody2) rigidbody2->Freeze(true, true, true);
  explore::kit::SetShown(angleText ? &angleText->Owner() : nullptr, true);
  int i = IsOne() ? 0 : 1;
  Flags().isPendulumMove[i] = true;
  Flags().isPendulumMove[1 - i] = false;
  // Drops a step still unspent from the last swing.
  Flags().isAngleChange[i] = false;
}

// Only the place is kept; OnFrame does the turning, so of several drags in one frame the last
// counts.
void Pendulum::Drag(explore::Vec2 screen) { pointer_ = screen; }

void Pendulum::Release() {
  // A release with no press before it must not unfreeze bodies or touch the flags.
  if (!isRotating) return;
  isRotating = false;
  for (auto* body : {rigidbody2.Get(), rigidbody1.Get()})
    if (body) body->Freeze(false, false, false);
  explore::kit::SetShown(angleText ? &angleText->Owner() : nullptr, false);
  Flags().thermalReset[0] = Flags().thermalReset[1] = true;
  for (int i = 0; i < 2; ++i) {
    Flags().isPendulumMove[i] = false;
    // Both marker pairs get a first step at once; later ones come from AngleChange.
    Flags().isAngleChange[i] = true;
  }
  ApplyPace(PaceNow(SlowMotion));
}

void Pendulum::OnFrame() {
  if (isRotating) {
    // The bob stays under the finger: the pendulum turns as far as the finger has turned about the pivot.
    roundedRotationZ = PulledRotation(startRotationZ, FingerRotation(pointer_) - FingerRotation(startMousePosition));
    // The rotation is held as an int, so a held pendulum moves in whole degrees.
    Owner().SetLocalEuler({0, 0, static_cast<float>(roundedRotationZ)});
  }
  if (drawLine) drawLine->UpdateLine();
  if (setAngle1) setAngle1->AngleUpdate();
  if (setAngle2) setAngle2->AngleUpdate();

  float z = Wrap360(Owner().LocalEuler().z);
  CurrentRotation = static_cast<int>(explore::RoundHalfEven(z));
  // The text is set only when it differs, so a steady reading leaves its label alone.
  auto show = [](const explore::Ref<explore::Label>& label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
  };
  show(PendulumOneCurrentSituation, std::to_string(CurrentRotation));
  if (rigidbody2) show(FrictionText, explore::FormatFixed(rigidbody2->drag, 2));
  angle = AngleFromDown(z);
  show(angleText, explore::FormatReading(explore::RoundHalfEven(angle), 0, "°"));
  // Fed while held as well as while swinging: the kinetic bar works out its share from this
  // amplitude and the angle.
  recentMax = amplitude_.Update(angle);
}

void Pendulum::Reset() {
  // Stops both swings where they are and hangs them at rest; the air drag stays as the pupil set it.
  for (auto* body : {rigidbody2.Get(), rigidbody1.Get()}) {
    if (!body) continue;
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  // The speeds are already zero, so at 180 the bob hangs straight down with nothing to carry it
  // on.
  Turn(&Owner(), kRest);
  Turn(Pendulum2.Get(), kRest);
  if (stopWatch) {
    stopWatch->elapsedTime = 0;
    // The text is written after the time is cleared, so that it shows zero.
    stopWatch->UpdateStopwatchText();
    stopWatch->StopStopwatch();
  }
  if (EnergyPanel)
    for (const auto& child : EnergyPanel->Children())
      if (auto* image = child->Get<explore::Image>()) image->SetFillAmount(0);
  // Both pendulums hang still: neither has energy left to show.
  for (auto* energy : explore::World::Current().FindAll<Kinetic_And_Potential_Energy>(true)) energy->Clear();
}

void Pendulum::Wait() {}

void Pendulum::Single_Pendulum() {
  explore::kit::SetShown({Pendulum2, PendulumTwoProperties, PendulumTwoAngles, ShowandHideEnergyGraph}, false);
  if (auto* store = explore::KeyValueStore::Current()) {
    store->SetString(kCountKey, kOne);
    store->Save();
  }
  if (EnergyGraphParant && EnergyGraphParant->ChildCount() >= 2) {
    explore::kit::SetShown(&EnergyGraphParant->Child(0), true);
    explore::kit::SetShown(&EnergyGraphParant->Child(1), false);
  }
  // The choice of bars says so too, so that a later return to two pendulums starts from pendulum one's.
  if (stopWatch && stopWatch->Toggle1) stopWatch->Toggle1->SetOn(true);
  // Turned to rest as it is hidden, so that it does not come back at the angle where it was left.
  Turn(Pendulum2.Get(), kRest);
  for (auto* energy : explore::World::Current().FindAll<Kinetic_And_Potential_Energy>(true)) energy->SetEnabled(true);
  PlaceFor(false);
}

void Pendulum::Double_Pendulum() {
  explore::kit::SetShown({Pendulum2, PendulumTwoProperties, PendulumTwoAngles, ShowandHideEnergyGraph}, true);
  if (auto* store = explore::KeyValueStore::Current()) {
    store->SetString(kCountKey, kTwo);
    store->Save();
  }
  // The second pair of markers starts from rest, not from an earlier release angle.
  if (setAngle2) {
    Turn(setAngle2->object2.Get(), kRest);
    Turn(setAngle2->object3.Get(), kRest);
  }
  PlaceFor(true);
}

// Runs late in the frame, to pick up the bob's place after the length has moved it. The local
// position is copied as it stands, so the grip and the bob need the same parent.
void PendulumGrip::OnLateFrame() {
  // A little nearer the camera than the bob's own collider, so that a finger on the bob finds the grip.
  explore::Vec3 at = bob->LocalPosition() + explore::Vec3{0, 0, kGripNearer};
  if (Owner().LocalPosition() != at) Owner().SetLocalPosition(at);
}

void PendulumGrip::OnPointerPress(const explore::PointerEvent& e) { pendulum->Press(e.screen); }
void PendulumGrip::OnPointerDrag(const explore::PointerEvent& e) { pendulum->Drag(e.screen); }
void PendulumGrip::OnPointerRelease(const explore::PointerEvent&) { pendulum->Release(); }

}  // namespace Pendulum_Physics
