/*
 * Each physics step sums the moments of the hung weights, scales the sum to a net torque, then
 * either eases the beam level as a kinematic body or lets it turn as a dynamic one until a stop
 * angle holds it. The two modes hand over through the list of tweens, which has to be emptied
 * before physics takes the beam. While the beam is supported, the step leaves its angle alone and
 * only refreshes what is shown. The readout works out the moments again in newton metres, so it
 * must skip the same hooks as the controller's sum.
 */
#include "simulations/physics/equilibrium_of_torques/beam.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "kit/shown.h"
#include "simulations/physics/equilibrium_of_torques/moments.h"

namespace Torque {

COMPONENT(TorqueController,
          FIELDS(rb, RulerRod, MarksRod, SimpleRod, Weight, Masses, Forces, Levels, Rulers, lastNetTorque, Static,
                 LeftLimiter, RightLimiter, MeanLevel, StopAngle, LeftStop, RightStop, MassLabels, ForcesLabels),
          HANDLERS(OnTypeSelection, OnNoneToggle, OnRulerToggle, OnMarksToggle));
COMPONENT(ArrowController);
COMPONENT(MomentsReadout, FIELDS(beam, Anticlockwise, Clockwise, Verdict));

using explore::Object;
using explore::Ref;

namespace {
constexpr int kFrameRate = 60;

bool On(const Ref<explore::Toggle>& t) { return t && t->IsOn(); }
// Brings an angle from the 0 to 360 range to a signed one, so 346 becomes -14: positive means the
// left side is down, negative the right.
float SignedAngle(float z) { return z > 180 ? z - 360 : z; }
// The supports turn green while the beam lies level on them.
const explore::Color kLevelTint = explore::Color::Hex("#86EFAC");

void Tint(const Ref<Object>& limiter, explore::Color c) {
  if (!limiter) return;
  if (auto* sp = limiter->Get<explore::SpriteRenderer>()) sp->color = c;
}
}  // namespace

void TorqueController::OnCreate() {
  if (!Register()) return;
  explore::Time::SetTargetFrameRate(kFrameRate);
}

int TorqueController::Moments() const {
  int sum = 0;
  for (const auto& w : Weight) {
    if (!w || !w->EngagedNode) continue;
    const Object& node = *w->EngagedNode;
    if (node.Position().x == 0) continue;  // on the pivot a weight turns nothing
    sum += Moment(w->Power, node.LocalPosition().x);
  }
  return sum;
}

// With complete set, the beam jumps to the angle the tweens were heading for; without it, the
// caller has to set the angle.
void TorqueController::StopTweens(bool complete) {
  for (auto& t : tweens_) t.Kill();
  tweens_.clear();
  if (complete) Owner().SetLocalEuler({0, 0, goal_});
}

void TorqueController::OnStep() {
  if (!Static && rb) {
    int T = Moments();
    float n = NetTorque(T);
    if (std::optional<float> tilt = SteppedTilt(T)) {
      // A tween every step while the torque stays: they overlap and the beam settles on the angle.
      rb->bodyType = explore::BodyType2D::Kinematic;
      rb->SetAngularVelocity(0);
      goal_ = *tilt;
      tweens_.push_back(
          explore::Tween::Rotate(Ref<Object>(&Owner()), {0, 0, goal_}, kTweenTime).SetEase(explore::Ease::Linear));
      // One tween is added on every balanced step, so finished handles are dropped here to keep
      // the list from growing without end.
      std::erase_if(tweens_, [](const explore::TweenHandle& t) { return !t.Running(); });
    } else {
      // The first unbalanced step after a balanced one ends the easing, since a tween still
      // running would turn the beam against the physics.
      if (!tweens_.empty()) StopTweens(true);
      rb->bodyType = explore::BodyType2D::Dynamic;
      // The beam's stops: it rests there while the torque presses it on, the stop pushing back as hard.
      float a = SignedAngle(Owner().LocalEuler().z);
      // Opposite signs of angle and torque mean the beam is pressed onto its stop: at 14 degrees,
      // left side down, a heavier left gives a negative n. Once the torque changes sides the test
      // fails and the beam can leave the stop.
      if (std::fabs(a) >= StopAngle && a * n < 0) {
        rb->SetAngularVelocity(0);
        Owner().SetLocalEuler({0, 0, a > 0 ? StopAngle : -StopAngle});
      } else {
        // The sign flips because a positive n means the right side is heavier, which turns
        // clockwise. 5 kg at arm 2 gives T = 100, n = 0.1 and a torque of -10.
        rb->AddTorque(-kFreeTorque * n);
      }
    }
    lastNetTorque = n;
  }
  Show();
}

void TorqueController::Show() {
  if (MeanLevel) MeanLevel->SetActive(On(Levels));
  explore::kit::SetShown(MassLabels, On(Masses));
  for (const auto& l : ForcesLabels) {
    if (!l) continue;
    // A force label finds its weight through its parent, so it shows only while that weight hangs
    // on a hook and the switch is on.
    const Info* hung = l->Parent() ? l->Parent()->Get<Info>() : nullptr;
    l->SetActive(On(Forces) && hung && hung->EngagedNode);
  }
  bool level = Level(Owner().LocalEuler().z);
  explore::Color c = level ? kLevelTint : explore::Color::White();
  Tint(LeftLimiter, c);
  Tint(RightLimiter, c);
}

void TorqueController::OnTypeSelection(float value) {
  float v = std::nearbyint(value);
  if (v != 0) {
    Static = false;
    if (rb) {
      rb->SetAngularVelocity(0);
      rb->bodyType = explore::BodyType2D::Dynamic;
    }
  } else {
    Static = true;
    // Tweens end before the angle is zeroed below, or one still running could turn the supported
    // beam away from level.
    StopTweens(false);
    if (rb) {
      rb->bodyType = explore::BodyType2D::Kinematic;
      rb->SetAngularVelocity(0);
    }
    Owner().SetLocalEuler({0, 0, 0});
  }
  // The supports stand where the stops do and take their place.
  for (const auto& o : {LeftLimiter, RightLimiter}) {
    if (o) o->SetActive(v == 0);
  }
  for (const auto& o : {LeftStop, RightStop}) {
    if (o) o->SetActive(v != 0);
  }
}

void TorqueController::SetRod(const explore::SpriteRef& rod, bool rulers) {
  if (auto* sp = Owner().Get<explore::SpriteRenderer>(); sp && rod) sp->sprite = rod;
  if (Rulers) Rulers->SetActive(rulers);
}

void TorqueController::OnNoneToggle() { SetRod(SimpleRod, false); }
void TorqueController::OnRulerToggle() { SetRod(RulerRod, true); }
void TorqueController::OnMarksToggle() { SetRod(MarksRod, false); }

// Sets the world rotation late in each frame, which overrides the tilt inherited from the beam.
void ArrowController::OnLateFrame() { Owner().SetRotation(explore::Quat::Euler({0, -1, 0})); }

void MomentsReadout::OnFrame() {
  if (!beam) return;
  float left = 0, right = 0;
  for (const auto& w : beam->Weight) {
    if (!w || !w->EngagedNode) continue;
    const Object& node = *w->EngagedNode;
    if (node.Position().x == 0) continue;
    // Arms left of the pivot are negative, so 10 kg at arm -4 gives -40 and adds 40 to the
    // anticlockwise sum.
    float m = MomentNewtonMetres(w->Power, node.LocalPosition().x);
    (m < 0 ? left : right) += std::fabs(m);
  }
  if (Anticlockwise) Anticlockwise->SetText(MomentText(left));
  if (Clockwise) Clockwise->SetText(MomentText(right));
  if (Verdict) Verdict->SetText(VerdictText(left, right, beam->Static));
}

}  // namespace Torque
