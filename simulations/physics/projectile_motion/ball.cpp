#include "simulations/physics/projectile_motion/ball.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics_scene/physics2d_system.h"
#include "simulations/physics/projectile_motion/flight.h"
#include "simulations/physics/projectile_motion/settings.h"

namespace ProjectileMotion {

COMPONENT(AddAirResistance,
          FIELDS(rb, velocityVector, accelerationVector, velocityVectorHorizontal, velocityVectorVertical,
                 verticalVelocityRenderer, airDensity, accelerationOrigionalScale));
COMPONENT(stopCannonBall,
          FIELDS(rb, cc, arrows, isTriggeredAlready, isFirstCollided, isLaunched, audioSource, playAtOnce));
COMPONENT(DisplayVectors, FIELDS(ResultantVelocity, verticalVelocity, horizontalVelocity, accelerationVector));
COMPONENT(drawLine, FIELDS(lineRenderer, trajectoryPoints));

namespace {
constexpr float kSmallestArrow = 0.001f;
constexpr float kResync = 0.001f;  // m/s
bool Flying(const explore::Component& c) {
  auto* landing = c.Owner().Get<stopCannonBall>();
  return !landing || (landing->isLaunched && !landing->isTriggeredAlready);
}
}  // namespace

float ArrowAngle(Vec2 d) { return std::atan2(d.y, d.x) * explore::kRadToDeg + 90; }

void SetArrow(Object& arrow, Vec2 direction, float length) {
  if (direction.Length() > 0) arrow.SetLocalAngle(ArrowAngle(direction));
  Vec3 s = arrow.LocalScale();
  arrow.SetLocalScale({s.x, length, 1});
  if (Object* head = arrow.Find("Head")) {
    float l = std::max(std::fabs(length), kSmallestArrow);
    head->SetLocalScale({1, 1 / l, 1});
    head->SetActive(std::fabs(length) > kSmallestArrow);
  }
}

void AddAirResistance::OnCreate() {
  if (Object* a = accelerationVector.Get()) accelerationOrigionalScale = a->LocalScale();
}

void AddAirResistance::OnStep() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  explore::Rigidbody2D* body = rb.Get();
  if (!hub || !body || !Flying(*this)) return;
  body->mass = static_cast<float>(hub->mass);
  if (hub->AirResistance()) {
    ApplyAirResistance();
  } else {
    tracking_ = false;
    if (Object* a = accelerationVector.Get()) SetArrow(*a, {0, -1}, accelerationOrigionalScale.y);
  }
  Vec2 v = tracking_ ? flightVelocity_ : body->Velocity();
  if (ProjectileMotion::On(hub->horizontalVelocity)) UpdateVelocityVectorHorizontal(v.x);
  if (ProjectileMotion::On(hub->verticalVelocity)) UpdateVelocityVectorVertical(v.y);
  if (ProjectileMotion::On(hub->resultantVelocity) && velocityVector) UpdateVelocityVectorArrow(v, *velocityVector);
}

void AddAirResistance::ApplyAirResistance() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  explore::Rigidbody2D* body = rb.Get();
  if (!hub || !body) return;
  float m = body->mass;
  float step = explore::Time::StepLength();
  Vec2 g = explore::Physics2D::Gravity() * body->gravityScale;
  // A body whose velocity is not the one it was steered to has just been launched or has hit something.
  Vec2 now = body->Velocity();
  if (!tracking_ || (now - steered_).Length() > kResync) flightVelocity_ = now;
  tracking_ = step > 0;
  if (!tracking_) return;
  Motion flight = FlightStep(flightVelocity_, hub->diameter, m, g, step, hub->dragCofficient, airDensity);
  // The engine adds g × step to the velocity, then moves the body by it: this velocity moves it along the flight.
  Vec2 set = flight.displacement / step - g * step;
  body->SetVelocity(set);
  steered_ = set + g * step;
  flightVelocity_ = flight.velocity;
  // The arrow shows the whole acceleration, gravity and drag together: down and back along the path.
  Vec2 a = Acceleration(flightVelocity_, hub->diameter, m, g, hub->dragCofficient, airDensity);
  // A light, wide ball just fired feels a drag many times g; its arrow is drawn no longer than the stage can hold.
  float length = std::min(a.Length() * hub->accelerationFactor, kLongestAccelerationArrow);
  if (Object* arrow = accelerationVector.Get()) SetArrow(*arrow, a, length);
}

void AddAirResistance::UpdateVelocityVectorHorizontal(float vx) {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  Object* arrow = velocityVectorHorizontal.Get();
  if (!hub || !arrow) return;
  float length = RoundTo(hub->horizontalVelocityFactor * std::fabs(vx), 2);
  SetArrow(*arrow, {vx, 0}, length);
}

void AddAirResistance::UpdateVelocityVectorVertical(float vy) {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  Object* arrow = velocityVectorVertical.Get();
  if (!hub || !arrow) return;
  // Straight up, the vertical arrow is the whole velocity: drawn as the resultant, see-through so both show.
  bool upright = hub->launchAngle == 90;
  if (explore::SpriteRenderer* r = verticalVelocityRenderer.Get())
    r->color.a = upright ? hub->alphaValueVelocityVector : 1.0f;
  if (upright && rb) {
    UpdateVelocityVectorArrow(rb->Velocity(), *arrow);
    return;
  }
  SetArrow(*arrow, {0, vy}, std::fabs(vy) * hub->verticalVelocityFactor);
}

void AddAirResistance::UpdateVelocityVectorArrow(Vec2 v, Object& arrow) {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (!hub) return;
  SetArrow(arrow, v, RoundTo(v.Length() * hub->ResultantFactor, 2));
}

void stopCannonBall::OnContactBegin(const explore::ContactEvent& e) {
  // The first contact is the cannon the ball leaves from; it never lands the ball.
  if (!isFirstCollided) {
    isFirstCollided = true;
    return;
  }
  if (e.other && e.other->Tag() == kGroundTag) Land(true);
}

void stopCannonBall::OnContactStay(const explore::ContactEvent& e) {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (!hub || isTriggeredAlready || !e.other || e.other->Tag() != kGroundTag) return;
  // A slow or flat shot may touch the ground only in its first contact: it lands while it rests there.
  bool slow = hub->speedSlider && hub->speedSlider->Value() < kSlowShot;
  if (slow || hub->launchAngle == 0 || hub->launchAngle == 1) {
    explore::Log::Info("IFFF RUN");
    Land(true);
  }
}

void stopCannonBall::Land(bool stopTrail) {
  // A ball lands once: the count of balls in flight drops once for it, however long it rests on the ground.
  if (isTriggeredAlready) return;
  if (!playAtOnce && audioSource) audioSource->Play();
  playAtOnce = true;
  isTriggeredAlready = true;
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (hub && isLaunched) --hub->shootCount;
  HideArrows();
  if (rb) rb->Freeze(true, true, true);
  if (isLaunched) Events().landed.Raise(passedTarget);
  if (stopTrail)
    if (auto* trail = Owner().GetInParent<drawLine>()) trail->SetEnabled(false);
}

void stopCannonBall::HideArrows() {
  for (auto& a : arrows)
    if (Object* o = a.Get())
      for (auto* r : o->GetAllInChildren<explore::SpriteRenderer>(true)) r->SetEnabled(false);
}

void stopCannonBall::OnDestroy() {
  // A ball removed in flight (erased, or pushed out by the newest) is no longer in flight either.
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (hub && isLaunched && !isTriggeredAlready) --hub->shootCount;
}

void DisplayVectors::OnFrame() {
  ProjectileMotion* hub = ProjectileMotion::Instance();
  if (!hub) return;
  auto show = [](const Ref<Object>& arrow, const Ref<explore::Toggle>& toggle) {
    if (Object* a = arrow.Get(); a && a->ActiveSelf() != ProjectileMotion::On(toggle))
      a->SetActive(ProjectileMotion::On(toggle));
  };
  show(accelerationVector, hub->accelerationVector);
  show(ResultantVelocity, hub->resultantVelocity);
  show(horizontalVelocity, hub->horizontalVelocity);
  show(verticalVelocity, hub->verticalVelocity);
}

void drawLine::OnStart() { Add(); }
void drawLine::OnStep() { Add(); }

void drawLine::Add() {
  trajectoryPoints.push_back(Owner().Position());
  if (explore::LineRenderer* line = lineRenderer.Get()) line->points = trajectoryPoints;
}

}  // namespace ProjectileMotion
