/*
 * Hands the hinge to the running Physics2D when enabled, and describes it for the world through
 * Def(). The angle and speed are read back from the world by id_.
 */
#include "engine/physics_scene/hinge_joint2d.h"

#include "engine/physics2d/world2d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

COMPONENT(HingeJoint2D,
          FIELDS(connectedBody, anchor, useLimits, lowerAngle, upperAngle, useSpring, springAngle, springFrequency,
                 springDampingRatio, useMotor, motorSpeed, maxMotorTorque, collideConnected));

void HingeJoint2D::OnEnable() {
  if (Physics2D* p = Physics2D::Current()) p->Register(*this);
}

HingeDef2D HingeJoint2D::Def() const {
  HingeDef2D d;
  // The full transform applies, scale included: with the object at (3, 1), unrotated and scaled by
  // 2, an anchor of (0.5, 0) pins at (4, 1).
  Vec3 pin = Owner().LocalToWorld().TransformPoint({anchor.x, anchor.y, 0});
  d.anchor = pin.XY();
  d.referenceAngle = reference_;
  d.useLimits = useLimits;
  d.lowerAngle = lowerAngle;
  d.upperAngle = upperAngle;
  d.useSpring = useSpring;
  d.springAngle = springAngle;
  d.springFrequency = springFrequency;
  d.springDampingRatio = springDampingRatio;
  d.useMotor = useMotor;
  d.motorSpeed = motorSpeed;
  d.maxMotorTorque = maxMotorTorque;
  d.collideConnected = collideConnected;
  return d;
}

float HingeJoint2D::Angle() const {
  Physics2D* p = Physics2D::Current();
  // The world is asked whether the joint still exists before its angle is read; without a system,
  // an id or a live joint the answer is 0.
  return p && id_ && p->Inner().Exists(id_) ? p->Inner().HingeAngle(id_) : 0;
}

float HingeJoint2D::Speed() const {
  Physics2D* p = Physics2D::Current();
  return p && id_ && p->Inner().Exists(id_) ? p->Inner().HingeSpeed(id_) : 0;
}

}  // namespace explore
