/*
 * Carries settings, velocities and forces from the component to the current Physics3D. Setters and
 * force calls go through Live, which has the system ensure the body first; the getters only look
 * at id_ and never make one. The velocity setters also keep their value here, and the getters fall
 * back on it while there is no system or no body.
 */
#include "engine/physics_scene/rigidbody3d.h"

#include "engine/physics3d/world3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/scene/schema.h"

namespace explore {

namespace {
// The body in the world, made now when the component is in the scene; none when it is not.
BodyId3D Live(Rigidbody& body) {
  Physics3D* p = Physics3D::Current();
  // An empty id tests false in the callers, so they dereference Physics3D::Current() only after it
  // was found non-null here.
  return p ? p->Ensure(body) : BodyId3D{};
}
}  // namespace

void Rigidbody::OnEnable() {
  if (Physics3D* p = Physics3D::Current()) p->Register(*this);
}

BodySettings3D Rigidbody::Settings() const {
  BodySettings3D s;
  s.type = isKinematic ? BodyType3D::Kinematic : BodyType3D::Dynamic;
  s.mass = mass;
  s.drag = drag;
  s.angularDrag = angularDrag;
  s.useGravity = useGravity;
  // The six flags are matched by position: x, y, z of movement, then x, y, z of rotation.
  s.constraints = {freezePositionX, freezePositionY, freezePositionZ,
                   freezeRotationX, freezeRotationY, freezeRotationZ};
  return s;
}

Vec3 Rigidbody::Velocity() const {
  Physics3D* p = Physics3D::Current();
  return p && id_ ? p->Inner().Velocity(id_) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  // Kept even when Live finds no body, so that Velocity() has it to return.
  velocity_ = velocity;
  if (BodyId3D id = Live(*this)) Physics3D::Current()->Inner().SetVelocity(id, velocity);
}

Vec3 Rigidbody::AngularVelocity() const {
  Physics3D* p = Physics3D::Current();
  return p && id_ ? p->Inner().AngularVelocity(id_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (BodyId3D id = Live(*this)) Physics3D::Current()->Inner().SetAngularVelocity(id, degreesPerSecond);
}

void Rigidbody::AddForce(Vec3 force) {
  // Unlike a velocity, a force leaves no copy in the component to apply later.
  if (BodyId3D id = Live(*this)) Physics3D::Current()->Inner().AddForce(id, force);
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  if (BodyId3D id = Live(*this)) Physics3D::Current()->Inner().AddImpulse(id, impulse);
}

void Rigidbody::AddTorque(Vec3 torque) {
  if (BodyId3D id = Live(*this)) Physics3D::Current()->Inner().AddTorque(id, torque);
}

void Rigidbody::AddTorqueImpulse(Vec3 impulse) {
  if (BodyId3D id = Live(*this)) Physics3D::Current()->Inner().AddTorqueImpulse(id, impulse);
}

COMPONENT(Rigidbody, FIELDS(mass, drag, angularDrag, useGravity, isKinematic, freezePositionX, freezePositionY,
                            freezePositionZ, freezeRotationX, freezeRotationY, freezeRotationZ));

}  // namespace explore
