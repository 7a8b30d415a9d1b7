#pragma once
// A 2D body for its object. Colliders on the object and its children (down to the next body) move with it. The
// Physics2D system makes it when the component is enabled on a shown object and removes it when that ends; until
// then, and while its object is hidden, velocity reads back as last set and forces are dropped.
//
// Writing the object's transform teleports the body; a dynamic body's pose is written back after every step.
#include "engine/physics2d/physics2d.h"
#include "engine/scene/component.h"

namespace explore {

class Physics2D;

class Rigidbody2D : public Component {
 public:
  BodyType2D bodyType = BodyType2D::Dynamic;
  float mass = 1;  // kilograms, from 0.001
  // Each step divides velocity by (1 + drag × step).
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezeRotation = false;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  // A force acts during the next step only; an impulse changes the velocity at once.
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  void AddTorque(float torque);
  // Moves to the pose during the next step, stopping at walls, and leaves no velocity.
  void MoveTo(Vec2 position);
  void MoveTo(Vec2 position, float angle);
  // Freezing an axis clears the body's velocity.
  void Freeze(bool x, bool y, bool rotation);

  void OnEnable() override;

  BodySettings2D Settings() const;
  BodyId2D Id() const { return id_; }

 private:
  friend class Physics2D;
  BodyId2D id_;
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace explore
