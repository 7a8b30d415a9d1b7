#pragma once
// Private: the world's records and their Bullet objects.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics3d/world3d.h"

namespace explore {

constexpr float kMinStepLength3D = 1.0f / 3000.0f;
constexpr float kMinMass3D = 0.001f;
constexpr float kMinMassScale3D = 0.001f;

// Broad-phase groups. Triggers pair with nothing there: our own pass tests them.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = 1 << 6;

// What a Bullet object stands for, kept in its user index; its user pointer holds the record's key.
enum class ObjectKind : int { Body = 1, Collider = 2 };

struct BodyRecord3D {
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  BodySettings3D settings;
  std::vector<ColliderId3D> colliders;  // every collider on the body
  std::vector<ColliderId3D> children;   // the collider of each compound child, triggers excepted
  Vec3 force, torque;
  // Where the body stood after the last step: its path from there, moved by the solver or by a written pose, is
  // swept for triggers it would otherwise pass through.
  btTransform lastPose = btTransform::getIdentity();
  bool inWorld = false;
};

struct ColliderRecord3D {
  ColliderDef3D def;
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a collider without a body, or a trigger
  bool inWorld = false;
  float innerRadius = 0;  // the largest sphere surely inside, for swept tests of fast bodies
};

struct SpringRecord3D {
  SpringDef3D def;
};

struct ContactData3D {
  bool trigger = false;
  Vec3 point, normal;
};

// Asks the world before pairing two objects: an ignored pair of colliders never touches.
struct Dispatcher3D : btCollisionDispatcher {
  Dispatcher3D(btCollisionConfiguration* config, const World3D::Impl& w) : btCollisionDispatcher(config), world(w) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  const World3D::Impl& world;
};

struct World3D::Impl {
  Impl();
  ~Impl();

  BodyRecord3D& Body(BodyId3D id);
  const BodyRecord3D& Body(BodyId3D id) const { return const_cast<Impl*>(this)->Body(id); }
  ColliderRecord3D& Collider(ColliderId3D id);
  const ColliderRecord3D& Collider(ColliderId3D id) const { return const_cast<Impl*>(this)->Collider(id); }

  // colliders3d.cpp
  void BuildShape(ColliderRecord3D& rec, bool dynamic);
  // Rebuilds the body's compound, mass and triggers, and puts it in the world when enabled.
  void RebuildBody(BodyId3D id, BodyRecord3D& rec);
  // Rebuilds a collider of its own, or a trigger, and puts it in the world when active.
  void RebuildObject(ColliderId3D id, ColliderRecord3D& rec);
  void PlaceObject(ColliderRecord3D& rec);
  void RemoveObject(ColliderRecord3D& rec);
  // Bodies asleep on something that moves or goes must notice.
  void WakeTouching(const btCollisionObject* object);
  void RemoveBody(BodyRecord3D& rec);
  void Forget(ColliderId3D id);
  bool OnMovingBody(const ColliderRecord3D& rec) const;
  // The collider behind a Bullet object and a compound child index (-1 when not a compound).
  ColliderId3D ColliderAt(const btCollisionObject* object, int child) const;
  void RemoveAll();
  // Colliders told to ignore each other; and the object in the world that carries a collider.
  static std::pair<uint64_t, uint64_t> PairKey(uint64_t a, uint64_t b) { return {std::min(a, b), std::max(a, b)}; }
  // Told to ignore each other, or one on a layer the other excludes.
  bool Ignored(uint64_t a, uint64_t b) const;
  btCollisionObject* Host(const ColliderRecord3D& rec) const;

  // A spring's force for this step on both its bodies.
  void Pull(const SpringDef3D& def);

  // contacts3d.cpp
  void FindTouches();
  // Trigger pairs met on the way by colliders of bodies that moved farther than they are thick.
  void SweepTriggers();

  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<Dispatcher3D> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  Vec3 gravity{0, -9.81f, 0};
  float stepLength = 0.02f;
  SlotMap<BodyRecord3D, BodyId3D> bodies;
  SlotMap<ColliderRecord3D, ColliderId3D> colliders;
  SlotMap<SpringRecord3D, JointId3D> springs;
  PairTracker<uint64_t, ContactData3D> tracker;
  std::vector<ContactEvent3D> events;
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;  // smaller key first
};

// Every collider's shape names its world and its key, so that Bullet's callbacks on pairs of shapes inside bodies
// can ask whether the two are ignored.
void TagShape(btCollisionShape& shape, const World3D::Impl& world, uint64_t key);
// False for two tagged shapes of one world whose colliders ignore each other.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);

// A position that is not a number breaks the broad phase; such writes are refused with a warning.
bool Finite(Vec3 v);

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }
inline btTransform Pose(Vec3 position, Quat rotation) {
  return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}
// A collider's frame relative to its host, with its centre offset.
inline btTransform LocalFrame(const ColliderDef3D& d) {
  return Pose(d.position, d.rotation) * btTransform(btQuaternion::getIdentity(), ToBt(Scale(d.center, d.scale)));
}
inline void* KeyPointer(uint64_t key) { return reinterpret_cast<void*>(uintptr_t(key)); }
inline uint64_t PointerKey(const void* p) { return uint64_t(reinterpret_cast<uintptr_t>(p)); }

}  // namespace explore
