#pragma once
// A 3D body for its object. Colliders on the object and its children (down to the next body) move with it. The
// Physics3D system makes it when the component is enabled on a shown object and removes it when that ends; until
// then, and while its object is hidden, velocity reads back as last set and forces are dropped.
//
// Writing the object's transform teleports the body; a dynamic body's pose is written back after every step.
#include "engine/physics3d/physics3d.h"
#include "engine/scene/component.h"

namespace explore {

class Physics3D;

class Rigidbody : public Component {
 public:
  float mass = 1;  // kilograms, from 0.001
  // Each step divides velocity by (1 + drag × step).
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  // Axes it may not move along or turn about; freezing clears the velocity.
  bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
  bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  // degrees per second about each axis
  void SetAngularVelocity(Vec3 degreesPerSecond);
  // A force acts during the next step only; an impulse changes the velocity at once.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);
  // A torque in newton metres about world axes acts during the next step only; a torque impulse changes the spin at
  // once. Frozen rotations take neither.
  void AddTorque(Vec3 torque);
  void AddTorqueImpulse(Vec3 impulse);

  void OnEnable() override;

  BodySettings3D Settings() const;
  BodyId3D Id() const { return id_; }

 private:
  friend class Physics3D;
  BodyId3D id_;
  Vec3 velocity_;
  Vec3 angularVelocity_;
};

}  // namespace explore
