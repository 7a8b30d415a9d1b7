#pragma once
// A 3D physics world. The scene owns one, mirrors its objects into it, writes poses of what moved, steps it, reads
// poses back and delivers the events. Every call taking an absent id throws std::out_of_range, except the Destroy
// calls, which ignore it. Writes of values that are not numbers are ignored with a warning.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics3d/physics3d.h"

namespace explore {

class World3D {
 public:
  World3D();
  ~World3D();
  World3D(const World3D&) = delete;
  World3D& operator=(const World3D&) = delete;

  void SetGravity(Vec3 gravity);
  Vec3 Gravity() const;
  // Seconds per step: 0.02 by default, down to 1/3000.
  void SetStepLength(float seconds);
  float StepLength() const;

  // One step: this step's forces and springs, the simulation, then the contact and trigger events. A body that
  // went farther than its colliders are thick since the last step, by its speed or by a written pose, meets every
  // trigger on its straight way there: it begins the contact (and ends it at the next step if it has passed).
  void Step();
  // Events of the steps and removals since the last call, in order.
  std::vector<ContactEvent3D> TakeEvents();
  // Removes everything and raises nothing. Gravity and step length stay.
  void Clear();

  // Bodies. Destroying a body leaves its colliders in the world, fixed where they were.
  BodyId3D CreateBody(const BodySettings3D& settings, Vec3 position = {}, Quat rotation = {});
  void DestroyBody(BodyId3D body);
  bool Exists(BodyId3D body) const;
  void SetBodySettings(BodyId3D body, const BodySettings3D& settings);
  BodySettings3D BodySettings(BodyId3D body) const;
  // Writing a pose teleports; velocity stays.
  void SetBodyPose(BodyId3D body, Vec3 position, Quat rotation);
  Vec3 BodyPosition(BodyId3D body) const;
  Quat BodyRotation(BodyId3D body) const;
  void SetVelocity(BodyId3D body, Vec3 velocity);
  Vec3 Velocity(BodyId3D body) const;
  // Degrees per second about each axis.
  void SetAngularVelocity(BodyId3D body, Vec3 degreesPerSecond);
  Vec3 AngularVelocity(BodyId3D body) const;
  // A force acts during the next step only.
  void AddForce(BodyId3D body, Vec3 force);
  void AddImpulse(BodyId3D body, Vec3 impulse);
  // A torque about the body's centre, in newton metres along world axes, acts during the next step only; a torque
  // impulse changes the spin at once by the inverse inertia times the impulse. Frozen rotations take neither.
  void AddTorque(BodyId3D body, Vec3 torque);
  void AddTorqueImpulse(BodyId3D body, Vec3 impulse);

  // Colliders.
  ColliderId3D CreateCollider(const ColliderDef3D& def);
  void DestroyCollider(ColliderId3D collider);
  bool Exists(ColliderId3D collider) const;
  // Replaces every setting at once; the collider keeps its contacts while it stays enabled.
  void SetColliderDef(ColliderId3D collider, const ColliderDef3D& def);
  ColliderDef3D ColliderDef(ColliderId3D collider) const;
  void SetColliderEnabled(ColliderId3D collider, bool enabled);
  // Relative to the body, or in the world for a collider without one. Writing it teleports.
  void SetColliderPose(ColliderId3D collider, Vec3 position, Quat rotation);
  void SetColliderScale(ColliderId3D collider, Vec3 scale);
  // The smallest box along the world axes round the collider as it stands now; empty while it is disabled.
  Bounds ColliderBounds(ColliderId3D collider) const;
  // One pair of colliders that neither touch nor raise trigger events, until told otherwise or until one of them is
  // destroyed. Contacts they have end at the next step.
  void IgnoreCollision(ColliderId3D a, ColliderId3D b, bool ignore = true);
  bool CollisionIgnored(ColliderId3D a, ColliderId3D b) const;

  // Joints end with either of their bodies. A spring's settings, bodies included, can change at any time.
  JointId3D CreateSpring(const SpringDef3D& def);
  void SetSpring(JointId3D joint, const SpringDef3D& def);
  SpringDef3D Spring(JointId3D joint) const;
  void DestroyJoint(JointId3D joint);
  bool Exists(JointId3D joint) const;

  // Rays see poses and enable flags as they are now, without a step, and include triggers, each collider once.
  std::optional<RayHit3D> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                  uint32_t layerMask = 0xffffffffu) const;
  // Every collider on the ray, nearest first.
  std::vector<RayHit3D> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                   uint32_t layerMask = 0xffffffffu) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace explore
