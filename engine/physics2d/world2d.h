#pragma once
// A 2D physics world. The scene owns one, mirrors its objects into it, writes poses of what moved, steps it, reads
// poses back and delivers the events. Every call taking an absent id throws std::out_of_range, except the Destroy
// calls, which ignore it. Writes of values that are not numbers are ignored with a warning.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics2d/physics2d.h"

namespace explore {

class World2D {
 public:
  World2D();
  ~World2D();
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  void SetGravity(Vec2 gravity);
  Vec2 Gravity() const;
  // Seconds per step: 0.02 by default, down to 1/3000.
  void SetStepLength(float seconds);
  float StepLength() const;
  // Layers 0..31; every pair collides until told otherwise. Queries ignore this and use their own mask.
  void SetLayersCollide(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;
  // One pair of colliders that neither touch nor raise trigger events, whatever their layers, until told otherwise
  // or until one of them is destroyed. Contacts they have end at the next step.
  void IgnoreCollision(ColliderId2D a, ColliderId2D b, bool ignore = true);
  bool CollisionIgnored(ColliderId2D a, ColliderId2D b) const;

  // One step: this step's forces and moves, the simulation, then the contact and trigger events.
  void Step();
  // Events of the steps and removals since the last call, in order.
  std::vector<ContactEvent2D> TakeEvents();
  // Removes everything and raises nothing. Gravity, step length and layers stay.
  void Clear();

  // Bodies. Destroying a body leaves its colliders in the world, fixed where they were.
  BodyId2D CreateBody(const BodySettings2D& settings, Vec2 position = {}, float angle = 0);
  void DestroyBody(BodyId2D body);
  bool Exists(BodyId2D body) const;
  void SetBodySettings(BodyId2D body, const BodySettings2D& settings);
  BodySettings2D BodySettings(BodyId2D body) const;
  // A body that has stayed at rest for half a second sleeps: it is not moved, and its contacts with other sleeping
  // or fixed colliders are not worked out again, until something touching it moves or goes, or it is written to.
  bool Awake(BodyId2D body) const;
  // Writing a pose teleports; velocity stays.
  void SetBodyPose(BodyId2D body, Vec2 position, float angle);
  Vec2 BodyPosition(BodyId2D body) const;
  float BodyAngle(BodyId2D body) const;
  void SetVelocity(BodyId2D body, Vec2 velocity);
  Vec2 Velocity(BodyId2D body) const;
  void SetAngularVelocity(BodyId2D body, float degreesPerSecond);
  float AngularVelocity(BodyId2D body) const;
  // A force acts during the next step only.
  void AddForce(BodyId2D body, Vec2 force);
  void AddTorque(BodyId2D body, float torque);
  void AddImpulse(BodyId2D body, Vec2 impulse);
  // Moves the body to the pose during the next step, stopping at walls, and leaves it still. A dynamic body is
  // stopped by the solver; a kinematic one by a sweep of its straight path against everything but dynamic bodies,
  // which it pushes. A static or disabled body is simply placed.
  void MoveTo(BodyId2D body, Vec2 position, float angle);

  // Colliders.
  ColliderId2D CreateCollider(const ColliderDef2D& def);
  void DestroyCollider(ColliderId2D collider);
  bool Exists(ColliderId2D collider) const;
  // Replaces every setting at once; the collider keeps its contacts while it stays enabled.
  void SetColliderDef(ColliderId2D collider, const ColliderDef2D& def);
  ColliderDef2D ColliderDef(ColliderId2D collider) const;
  void SetColliderEnabled(ColliderId2D collider, bool enabled);
  // Relative to the body, or in the world for a collider without one. Writing it teleports.
  void SetColliderPose(ColliderId2D collider, Vec2 position, float angle);
  void SetColliderScale(ColliderId2D collider, Vec2 scale);
  // The smallest upright box round the collider as it stands now, z 0; empty while it is disabled.
  Bounds ColliderBounds(ColliderId2D collider) const;

  // Joints end with either of their bodies.
  JointId2D CreateHinge(const HingeDef2D& def);
  JointId2D CreateSpring(const SpringDef2D& def);
  void DestroyJoint(JointId2D joint);
  bool Exists(JointId2D joint) const;
  // Degrees of b relative to a, and its rate.
  float HingeAngle(JointId2D hinge) const;
  float HingeSpeed(JointId2D hinge) const;
  void SetHingeMotor(JointId2D hinge, bool on, float degreesPerSecond, float maxTorque);

  // Queries see poses and enable flags as they are now, without a step. They include triggers and name each
  // collider once, on the layers in the mask.
  std::optional<RayHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                  uint32_t layerMask = kAllLayers) const;
  // Every collider on the ray, nearest first.
  std::vector<RayHit2D> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                   uint32_t layerMask = kAllLayers) const;
  std::vector<ColliderId2D> OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers) const;
  std::vector<ColliderId2D> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers) const;
  std::vector<ColliderId2D> OverlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask = kAllLayers) const;
  // The first collider that a box (turned by angle degrees) or a circle meets as it moves from center along
  // direction for up to maxDistance. One that already overlaps it at the start is met at distance 0, its normal
  // against the direction. The point is where the two touch; the normal is the surface's, towards the mover.
  std::optional<RayHit2D> BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float maxDistance,
                                  uint32_t layerMask = kAllLayers) const;
  std::optional<RayHit2D> CircleCast(Vec2 center, float radius, Vec2 direction, float maxDistance,
                                     uint32_t layerMask = kAllLayers) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace explore
