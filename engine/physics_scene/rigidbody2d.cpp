/*
 * Passes a 2D body component's settings, velocities and forces to the Physics2D system. Writes go
 * through Live, which asks the system for the body and may make it; the velocity getters use the
 * stored id and never create one. Velocities are also kept in the component, which answers with
 * them while no body exists.
 */
#include "engine/physics_scene/rigidbody2d.h"

#include "engine/physics2d/world2d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/scene/schema.h"

ENUM_NAMES(explore::BodyType2D, "dynamic", "kinematic", "static");

namespace explore {

namespace {
// The body in the world, made now when the component is in the scene; none when it is not.
BodyId2D Live(Rigidbody2D& body) {
  Physics2D* p = Physics2D::Current();
  return p ? p->Ensure(body) : BodyId2D{};
}
}  // namespace

void Rigidbody2D::OnEnable() {
  if (Physics2D* p = Physics2D::Current()) p->Register(*this);
}

BodySettings2D Rigidbody2D::Settings() const {
  BodySettings2D s;
  s.type = bodyType;
  s.mass = mass;
  s.drag = drag;
  s.angularDrag = angularDrag;
  s.gravityScale = gravityScale;
  s.freeze = {freezePositionX, freezePositionY, freezeRotation};
  return s;
}

Vec2 Rigidbody2D::Velocity() const {
  Physics2D* p = Physics2D::Current();
  return p && id_ ? p->Inner().Velocity(id_) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  // Stored first, so that the value is there to read back even when no body can be made.
  velocity_ = velocity;
  // A non-empty id means Live found a current system, so Current() needs no second check here or
  // in the calls below.
  if (BodyId2D id = Live(*this)) Physics2D::Current()->Inner().SetVelocity(id, velocity);
}

float Rigidbody2D::AngularVelocity() const {
  Physics2D* p = Physics2D::Current();
  return p && id_ ? p->Inner().AngularVelocity(id_) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (BodyId2D id = Live(*this)) Physics2D::Current()->Inner().SetAngularVelocity(id, degreesPerSecond);
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (BodyId2D id = Live(*this)) Physics2D::Current()->Inner().AddForce(id, force);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (BodyId2D id = Live(*this)) Physics2D::Current()->Inner().AddImpulse(id, impulse);
}

void Rigidbody2D::AddTorque(float torque) {
  if (BodyId2D id = Live(*this)) Physics2D::Current()->Inner().AddTorque(id, torque);
}

void Rigidbody2D::MoveTo(Vec2 position) {
  if (BodyId2D id = Live(*this)) {
    World2D& w = Physics2D::Current()->Inner();
    // Keeps the angle the body has in the world now.
    w.MoveTo(id, position, w.BodyAngle(id));
  }
}

void Rigidbody2D::MoveTo(Vec2 position, float angle) {
  if (BodyId2D id = Live(*this)) Physics2D::Current()->Inner().MoveTo(id, position, angle);
}

void Rigidbody2D::Freeze(bool x, bool y, bool rotation) {
  freezePositionX = x;
  freezePositionY = y;
  freezeRotation = rotation;
  if (x || y || rotation) {
    velocity_ = {};
    angularVelocity_ = 0;
  }
  // Pushed at once, with the three new flags already in Settings().
  if (BodyId2D id = Live(*this)) Physics2D::Current()->Inner().SetBodySettings(id, Settings());
}

// Lists the fields meant for the component's schema; the id and the velocities are run-time state
// and stay out.
COMPONENT(Rigidbody2D,
          FIELDS(bodyType, mass, drag, angularDrag, gravityScale, freezePositionX, freezePositionY, freezeRotation));

}  // namespace explore
