#include "engine/physics2d/world2d_impl.h"

namespace explore {

JointId2D World2D::CreateHinge(const HingeDef2D& def) {
  Impl& w = *impl_;
  // Without b, a turns about the world: the ground is the first side so the angle is a's own.
  b2Body* first = def.b ? w.Body(def.a).body : w.ground;
  b2Body* second = def.b ? w.Body(def.b).body : w.Body(def.a).body;
  b2RevoluteJointDef jd;
  jd.Initialize(first, second, ToB2(def.anchor));
  if (def.referenceAngle) jd.referenceAngle = *def.referenceAngle * kDegToRad;
  jd.enableLimit = def.useLimits;
  jd.lowerAngle = def.lowerAngle * kDegToRad;
  jd.upperAngle = def.upperAngle * kDegToRad;
  jd.enableMotor = def.useMotor;
  jd.motorSpeed = def.motorSpeed * kDegToRad;
  jd.maxMotorTorque = def.maxMotorTorque;
  jd.collideConnected = def.collideConnected;
  JointRecord2D rec{w.world->CreateJoint(&jd), def.a, def.b, true, {}};
  // A new joint changes what holds its bodies.
  first->SetAwake(true);
  second->SetAwake(true);
  if (def.useSpring && def.springFrequency > 0)
    rec.spring = HingeSpring2D{def.springAngle * kDegToRad, def.springFrequency, def.springDampingRatio};
  return w.joints.Add(std::move(rec));
}

namespace {
// A body's turning inertia about a world point: about its centre of mass plus m r².
float InertiaAbout(const b2Body& body, b2Vec2 point) {
  if (body.GetType() != b2_dynamicBody) return 0;
  return body.GetInertia() + body.GetMass() * (body.GetWorldCenter() - point).LengthSquared();
}
}  // namespace

void World2D::Impl::ApplyHingeSprings(float h) {
  joints.ForEach([&](JointId2D, JointRecord2D& rec) {
    if (!rec.spring) return;
    auto& hinge = *static_cast<b2RevoluteJoint*>(rec.joint);
    b2Body& a = *hinge.GetBodyA();
    b2Body& b = *hinge.GetBodyB();
    b2Vec2 pin = hinge.GetAnchorB();
    float ia = InertiaAbout(a, pin), ib = InertiaAbout(b, pin);
    // Two turning bodies share the spring as one of their reduced inertia.
    float inertia = ia > 0 && ib > 0 ? ia * ib / (ia + ib) : ia + ib;
    if (inertia <= 0) return;
    float omega = 2 * kPi * rec.spring->frequency;
    float stiffness = inertia * omega * omega;
    float damping = 2 * inertia * rec.spring->dampingRatio * omega;
    // The explicit step rings up when it is too stiff for the step: keep ω h and the damping below their bounds.
    stiffness = std::min(stiffness, inertia / (h * h));
    damping = std::min(damping, inertia / h);
    float torque = -stiffness * (hinge.GetJointAngle() - rec.spring->angle) - damping * hinge.GetJointSpeed();
    // A sleeping body is at rest against its limits or contacts: a spring's last small torque would never let it
    // sleep, and whatever follows its turn would tremble with it.
    b.ApplyTorque(torque, false);
    a.ApplyTorque(-torque, false);
  });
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
  first->SetAwake(true);
  second->SetAwake(true);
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
