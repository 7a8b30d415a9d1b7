#include "engine/physics2d/world2d_impl.h"

namespace explore {

JointId2D World2D::CreateHinge(const HingeDef2D& def) {
  Impl& w = *impl_;
  // Without b, a turns about the world: the ground is the first side so the angle is a's own.
  b2Body* first = def.b ? w.Body(def.a).body : w.ground;
  b2Body* second = def.b ? w.Body(def.b).body : w.Body(def.a).body;
  b2RevoluteJointDef jd;
  jd.Initialize(first, second, ToB2(def.anchor));
  jd.enableLimit = def.useLimits;
  jd.lowerAngle = def.lowerAngle * kDegToRad;
  jd.upperAngle = def.upperAngle * kDegToRad;
  jd.enableMotor = def.useMotor;
  jd.motorSpeed = def.motorSpeed * kDegToRad;
  jd.maxMotorTorque = def.maxMotorTorque;
  jd.collideConnected = def.collideConnected;
  return w.joints.Add({w.world->CreateJoint(&jd), def.a, def.b, true});
}

JointId2D World2D::CreateSpring(const SpringDef2D& def) {
  Impl& w = *impl_;
  b2Body* first = w.Body(def.a).body;
  b2Body* second = def.b ? w.Body(def.b).body : w.ground;
  b2DistanceJointDef jd;
  jd.Initialize(first, second, ToB2(def.anchorA), ToB2(def.anchorB));
  if (def.length >= 0) jd.length = std::max(def.length, b2_linearSlop);
  jd.minLength = jd.maxLength = jd.length;
  if (def.frequency > 0) {
    jd.minLength = 0;
    jd.maxLength = b2_maxFloat;
    b2LinearStiffness(jd.stiffness, jd.damping, def.frequency, def.dampingRatio, first, second);
  }
  jd.collideConnected = def.collideConnected;
  return w.joints.Add({w.world->CreateJoint(&jd), def.a, def.b, false});
}

void World2D::DestroyJoint(JointId2D id) {
  JointRecord2D* rec = impl_->joints.Find(id);
  if (!rec) return;
  impl_->world->DestroyJoint(rec->joint);
  impl_->joints.Remove(id);
}

bool World2D::Exists(JointId2D id) const { return impl_->joints.Contains(id); }

static b2RevoluteJoint& Hinge(World2D::Impl& w, JointId2D id) {
  JointRecord2D& rec = w.Joint(id);
  if (!rec.hinge) throw std::out_of_range("2D joint is not a hinge");
  return *static_cast<b2RevoluteJoint*>(rec.joint);
}

float World2D::HingeAngle(JointId2D id) const { return Hinge(*impl_, id).GetJointAngle() * kRadToDeg; }
float World2D::HingeSpeed(JointId2D id) const { return Hinge(*impl_, id).GetJointSpeed() * kRadToDeg; }

void World2D::SetHingeMotor(JointId2D id, bool on, float degreesPerSecond, float maxTorque) {
  b2RevoluteJoint& hinge = Hinge(*impl_, id);
  hinge.EnableMotor(on);
  hinge.SetMotorSpeed(degreesPerSecond * kDegToRad);
  hinge.SetMaxMotorTorque(maxTorque);
  hinge.GetBodyA()->SetAwake(true);
  hinge.GetBodyB()->SetAwake(true);
}

}  // namespace explore
