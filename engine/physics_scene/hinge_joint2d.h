#pragma once
// Pins its object's body to another body, or to the world, at one point, so that it can only turn about it: a
// door, a flap, a pendulum, a wheel. Limits stop the turn; a spring turns it back towards its rest angle; a motor
// drives it at a speed against a torque it may not exceed.
//
// The object needs a Rigidbody2D. Angles are degrees of this body relative to the other (or to the world),
// counted from their poses when the joint was first made, counter-clockwise. The Physics2D system makes the joint
// when the component is enabled on a shown object with its bodies in the world, makes it again when one of them
// comes back, and removes it when the component is disabled or hidden.
#include "engine/core/handle.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/component.h"

namespace explore {

class Rigidbody2D;

class HingeJoint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;  // none: pinned to the world
  Vec2 anchor;                     // the pin, in the object's own units
  bool useLimits = false;
  float lowerAngle = 0, upperAngle = 0;
  bool useSpring = false;
  float springAngle = 0;         // where the spring rests
  float springFrequency = 2;     // hertz
  float springDampingRatio = 1;  // 1: back without overshoot
  bool useMotor = false;
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 0;
  bool collideConnected = false;

  // 0 until the joint is made.
  float Angle() const;
  float Speed() const;
  // The world's record of this joint, read from the fields (the anchor in world units).
  HingeDef2D Def() const;

  void OnEnable() override;

 private:
  friend class Physics2D;
  JointId2D id_;
  std::optional<float> reference_;  // kept from the first joint, so a joint made again counts from the same pose
};

}  // namespace explore
