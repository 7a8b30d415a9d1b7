/*
 * Holds the 3D world together: it sets up Bullet, steps it, and keeps bodies and springs as
 * records looked up by id. Step applies the gathered forces and spring pulls, lets Bullet
 * simulate, applies drag, moves triggers along with their bodies and then gathers touches into the
 * events that TakeEvents hands out. Body settings take effect through RebuildBody. While Bullet
 * looks for contacts it calls back into ShapesMayTouch, which finds the world and collider keys
 * stored on the shapes and asks Ignored.
 */
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/physics3d/world3d_impl.h"

namespace explore {
namespace {

// Contact manifolds (and collision algorithms) pooled up front; a lab with many touching bodies goes past them.
constexpr int kPooledManifolds = 256;

// A frozen axis gets factor 0 and a free one 1, so multiplying by it removes motion along frozen
// axes.
btVector3 LinearFactor(const Constraints3D& c) {
  return {c.positionX ? 0.0f : 1.0f, c.positionY ? 0.0f : 1.0f, c.positionZ ? 0.0f : 1.0f};
}
btVector3 AngularFactor(const Constraints3D& c) {
  return {c.rotationX ? 0.0f : 1.0f, c.rotationY ? 0.0f : 1.0f, c.rotationZ ? 0.0f : 1.0f};
}
// True only when some axis goes from free to frozen; keeping or lifting a freeze does not count,
// so velocity survives those.
bool NewlyFrozen(const Constraints3D& was, const Constraints3D& now) {
  return (now.positionX && !was.positionX) || (now.positionY && !was.positionY) || (now.positionZ && !was.positionZ) ||
         (now.rotationX && !was.rotationX) || (now.rotationY && !was.rotationY) || (now.rotationZ && !was.rotationZ);
}

}  // namespace

// Logs the refusal itself, so callers simply return and the old value stays.
bool Finite(Vec3 v) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  Log::Warning("A 3D physics write that is not a number was ignored");
  return false;
}

World3D::Impl::Impl() {
  // Pools for this many contact manifolds and collision algorithms are made up front (the defaults take 4 MB in
  // every scene, 3D or not); past them the dispatcher allocates as it goes.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledManifolds;
  config = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher = std::make_unique<Dispatcher3D>(config.get(), *this);
  // These two callbacks are globals of Bullet, shared by all worlds in the process. That is why
  // ShapesMayTouch finds its world through the shape rather than through a captured one.
  gCompoundChildShapePairCallback = ShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = ShapesMayTouch;
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world keeps raw pointers to the four parts made above, so they must exist first.
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->setGravity(ToBt(gravity));
}

World3D::Impl::~Impl() { RemoveAll(); }

// Takes everything out of the Bullet world but keeps the records. It must run before the records
// are freed, since Bullet holds raw pointers to their objects.
void World3D::Impl::RemoveAll() {
  colliders.ForEach([&](ColliderId3D, ColliderRecord3D& rec) { RemoveObject(rec); });
  bodies.ForEach([&](BodyId3D, BodyRecord3D& rec) { RemoveBody(rec); });
}

// Throws for an absent id, so calls built on it fail before changing anything; code that tolerates
// a missing body uses bodies.Find.
BodyRecord3D& World3D::Impl::Body(BodyId3D id) {
  if (BodyRecord3D* rec = bodies.Find(id)) return *rec;
  throw std::out_of_range("3D body is absent");
}

ColliderRecord3D& World3D::Impl::Collider(ColliderId3D id) {
  if (ColliderRecord3D* rec = colliders.Find(id)) return *rec;
  throw std::out_of_range("3D collider is absent");
}

// Stores the 64-bit key in the shape's two int fields: key 0x0000000200000005 becomes index 5 and
// index2 2. ShapeKey puts them together again.
void TagShape(btCollisionShape& shape, const World3D::Impl& world, uint64_t key) {
  shape.setUserPointer(const_cast<World3D::Impl*>(&world));
  shape.setUserIndex(int(uint32_t(key)));
  shape.setUserIndex2(int(uint32_t(key >> 32)));
}

namespace {
uint64_t ShapeKey(const btCollisionShape& shape) {
  // Going through uint32_t first matters: a negative int widened directly would fill the upper
  // half with ones.
  return uint64_t(uint32_t(shape.getUserIndex())) | uint64_t(uint32_t(shape.getUserIndex2())) << 32;
}
}  // namespace

// A shape without a tag, such as a body's compound, is let through here, and its children are then
// checked one pair at a time by the same function.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  const void* world = a->getUserPointer();
  if (!world || world != b->getUserPointer()) return true;
  return !static_cast<const World3D::Impl*>(world)->Ignored(ShapeKey(*a), ShapeKey(*b));
}

bool Dispatcher3D::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && ShapesMayTouch(a->getCollisionShape(), b->getCollisionShape());
}

// Two colliders ignore each other when their pair is listed or when either one excludes the
// other's layer: excludeLayers 4 against layer 2 gives (4 >> 2) & 1 = 1. A key without a collider
// is not ignored.
bool World3D::Impl::Ignored(uint64_t a, uint64_t b) const {
  if (!ignoredPairs.empty() && ignoredPairs.contains(PairKey(a, b))) return true;
  const ColliderRecord3D* ra = colliders.Find(ColliderId3D::FromKey(a));
  const ColliderRecord3D* rb = colliders.Find(ColliderId3D::FromKey(b));
  if (!ra || !rb) return false;
  return (ra->def.excludeLayers >> rb->def.layer) & 1u || (rb->def.excludeLayers >> ra->def.layer) & 1u;
}

btCollisionObject* World3D::Impl::Host(const ColliderRecord3D& rec) const {
  if (rec.object) return rec.object.get();
  if (const BodyRecord3D* body = bodies.Find(rec.def.body)) return body->body.get();
  return nullptr;
}

void World3D::IgnoreCollision(ColliderId3D a, ColliderId3D b, bool ignore) {
  Impl& w = *impl_;
  const ColliderRecord3D& ra = w.Collider(a);
  const ColliderRecord3D& rb = w.Collider(b);
  if (ignore) {
    w.ignoredPairs.insert(Impl::PairKey(a.Key(), b.Key()));
  } else {
    w.ignoredPairs.erase(Impl::PairKey(a.Key(), b.Key()));
  }
  // Pairs already made keep their contact points: drop them, so the next step pairs the two afresh.
  for (const ColliderRecord3D* rec : {&ra, &rb}) {
    btCollisionObject* host = w.Host(*rec);
    // Only an object that is in the world has a broad phase handle.
    if (host && host->getBroadphaseHandle())
      w.broadphase->getOverlappingPairCache()->cleanProxyFromPairs(host->getBroadphaseHandle(), w.dispatcher.get());
    // A sleeping body would not notice the change, for example that what it rests on no longer
    // holds it.
    if (host) host->activate();
  }
}

bool World3D::CollisionIgnored(ColliderId3D a, ColliderId3D b) const { return impl_->Ignored(a.Key(), b.Key()); }

World3D::World3D() : impl_(std::make_unique<Impl>()) {}
World3D::~World3D() = default;

void World3D::SetGravity(Vec3 gravity) {
  impl_->gravity = gravity;
  impl_->world->setGravity(ToBt(gravity));
  impl_->bodies.ForEach([&](BodyId3D, BodyRecord3D& rec) {
    // Bullet stores gravity per body, so each one is set here and woken; a body at rest would
    // otherwise sleep through the change.
    rec.body->setGravity(rec.settings.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    rec.body->activate();
  });
}
Vec3 World3D::Gravity() const { return impl_->gravity; }

void World3D::SetStepLength(float seconds) { impl_->stepLength = std::max(seconds, kMinStepLength3D); }
float World3D::StepLength() const { return impl_->stepLength; }

// Advances the world by one step of stepLength. Forces and springs go in before the simulation,
// and touches are read after it, when the poses are final.
void World3D::Step() {
  Impl& w = *impl_;
  const float h = w.stepLength;
  w.bodies.ForEach([&](BodyId3D, BodyRecord3D& rec) {
    // Bodies without a force are skipped rather than woken, so that they can fall asleep.
    if (rec.force == Vec3{} && rec.torque == Vec3{}) return;
    rec.body->applyCentralForce(ToBt(rec.force));
    rec.body->applyTorque(ToBt(rec.torque));
    rec.body->activate();
  });
  w.springs.ForEach([&](JointId3D, SpringRecord3D& s) { w.Pull(s.def); });

  // A scene without 3D bodies (most of them) leaves the empty world alone: stepping it costs a still screen more
  // than all of its mixing.
  if (w.world->getNumCollisionObjects() > 0) w.world->stepSimulation(h, 0);

  // Drag as velocity / (1 + drag × step); Bullet's own damping follows another formula and is left at zero.
  w.bodies.ForEach([&](BodyId3D, BodyRecord3D& rec) {
    // Forces last for one step and are cleared for static and kinematic bodies too.
    rec.force = rec.torque = {};
    btRigidBody* b = rec.body.get();
    if (rec.settings.type != BodyType3D::Dynamic) return;
    // With velocity 10, drag 2 and a step of 0.02 this gives 10 / 1.04, about 9.62. The divisor
    // keeps a large drag from reversing the motion.
    b->setLinearVelocity(b->getLinearVelocity() / (1 + rec.settings.drag * h));
    b->setAngularVelocity(b->getAngularVelocity() / (1 + rec.settings.angularDrag * h));
  });
  // Triggers ride on their bodies.
  w.colliders.ForEach([&](ColliderId3D, ColliderRecord3D& rec) {
    if (rec.def.body) w.PlaceObject(rec);
  });
  // Needs the triggers already moved to their new poses.
  w.FindTouches();
  // Comes after FindTouches, whose trigger sweep runs from lastPose to the present pose.
  w.bodies.ForEach([&](BodyId3D, BodyRecord3D& rec) { rec.lastPose = rec.body->getWorldTransform(); });
}

// Hands the list over and leaves it empty, so an event is delivered once.
std::vector<ContactEvent3D> World3D::TakeEvents() { return std::exchange(impl_->events, {}); }

// Empties the world without raising End events, as the tracker and waiting events are dropped too.
// Gravity and step length stay.
void World3D::Clear() {
  Impl& w = *impl_;
  w.RemoveAll();
  w.springs.Clear();
  w.colliders.Clear();
  w.bodies.Clear();
  w.tracker.Clear();
  w.events.clear();
  w.ignoredPairs.clear();
}

// Starts with an empty compound and a mass of 1 as placeholders; SetBodySettings then sets the
// real mass and type and adds the body to the world.
BodyId3D World3D::CreateBody(const BodySettings3D& settings, Vec3 position, Quat rotation) {
  Impl& w = *impl_;
  BodyRecord3D rec;
  rec.shape = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, rec.shape.get());
  rec.body = std::make_unique<btRigidBody>(info);
  rec.body->setWorldTransform(Pose(position, rotation));
  rec.body->setInterpolationWorldTransform(rec.body->getWorldTransform());
  rec.body->setDamping(0, 0);
  // Without this the first trigger sweep would start from the record's initial pose instead of the
  // body's.
  rec.lastPose = rec.body->getWorldTransform();
  BodyId3D id = w.bodies.Add(std::move(rec));
  BodyRecord3D& stored = *w.bodies.Find(id);
  // The tags wait until the record is stored, because the id is not known before.
  stored.body->setUserIndex(int(ObjectKind::Body));
  stored.body->setUserPointer(KeyPointer(id.Key()));
  SetBodySettings(id, settings);
  return id;
}

// Removes the springs tied to the body, but its colliders live on without a body, fixed where they
// stood. An absent id does nothing.
void World3D::DestroyBody(BodyId3D id) {
  Impl& w = *impl_;
  BodyRecord3D* rec = w.bodies.Find(id);
  if (!rec) return;
  for (JointId3D joint : w.springs.Ids()) {
    const SpringRecord3D* s = w.springs.Find(joint);
    if (s->def.a == id || s->def.b == id) w.springs.Remove(joint);
  }
  btTransform xf = rec->body->getWorldTransform();
  // Walks a copy, since SetColliderDef erases the collider from the body's own list.
  for (ColliderId3D cid : std::vector(rec->colliders)) {
    ColliderDef3D def = w.Collider(cid).def;
    // Turns the pose relative to the body into a world pose, so the collider does not jump when it
    // is let go.
    btTransform at = xf * Pose(def.position, def.rotation);
    def.body = {};
    def.position = FromBt(at.getOrigin());
    def.rotation = FromBt(at.getRotation());
    SetColliderDef(cid, def);
  }
  w.RemoveBody(*w.bodies.Find(id));
  w.bodies.Remove(id);
}

bool World3D::Exists(BodyId3D id) const { return impl_->bodies.Contains(id); }

void World3D::SetBodySettings(BodyId3D id, const BodySettings3D& in) {
  Impl& w = *impl_;
  BodyRecord3D& rec = w.Body(id);
  BodySettings3D s = in;
  s.mass = std::max(s.mass, kMinMass3D);
  const BodySettings3D was = rec.settings;
  // Touches of a body being disabled end now, while its colliders are still listed.
  if (was.enabled && !s.enabled) {
    for (ColliderId3D cid : rec.colliders) w.Forget(cid);
  }
  rec.settings = s;
  btRigidBody* b = rec.body.get();
  b->setLinearFactor(LinearFactor(s.constraints));
  b->setAngularFactor(AngularFactor(s.constraints));
  // Clears the whole velocity, not just the part along the newly frozen axis.
  if (NewlyFrozen(was.constraints, s.constraints)) {
    b->setLinearVelocity({0, 0, 0});
    b->setAngularVelocity({0, 0, 0});
  }
  w.RebuildBody(id, rec);
}

BodySettings3D World3D::BodySettings(BodyId3D id) const { return impl_->Body(id).settings; }

void World3D::SetBodyPose(BodyId3D id, Vec3 position, Quat rotation) {
  Impl& w = *impl_;
  BodyRecord3D& rec = w.Body(id);
  if (!Finite(position) || !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) return;
  // The old neighbours are woken before the move, while the manifolds still name them.
  if (rec.inWorld) w.WakeTouching(rec.body.get());
  rec.body->setWorldTransform(Pose(position, rotation));
  // Bullet derives a kinematic body's velocity from the gap between these two transforms; keeping
  // them equal makes this a jump without speed.
  rec.body->setInterpolationWorldTransform(rec.body->getWorldTransform());
  rec.body->activate(true);
  if (rec.inWorld) w.world->updateSingleAabb(rec.body.get());
  // Triggers follow right away, so queries before the next step find them in the new place.
  for (ColliderId3D cid : rec.colliders) w.PlaceObject(w.Collider(cid));
}

Vec3 World3D::BodyPosition(BodyId3D id) const { return FromBt(impl_->Body(id).body->getWorldTransform().getOrigin()); }
Quat World3D::BodyRotation(BodyId3D id) const {
  return FromBt(impl_->Body(id).body->getWorldTransform().getRotation());
}

void World3D::SetVelocity(BodyId3D id, Vec3 velocity) {
  BodyRecord3D& rec = impl_->Body(id);
  if (!Finite(velocity)) return;
  // With positionY frozen, (3, 4, 0) becomes (3, 0, 0).
  rec.body->setLinearVelocity(ToBt(velocity) * LinearFactor(rec.settings.constraints));
  rec.body->activate();
}
Vec3 World3D::Velocity(BodyId3D id) const { return FromBt(impl_->Body(id).body->getLinearVelocity()); }

void World3D::SetAngularVelocity(BodyId3D id, Vec3 degreesPerSecond) {
  BodyRecord3D& rec = impl_->Body(id);
  if (!Finite(degreesPerSecond)) return;
  rec.body->setAngularVelocity(ToBt(degreesPerSecond * kDegToRad) * AngularFactor(rec.settings.constraints));
  rec.body->activate();
}
Vec3 World3D::AngularVelocity(BodyId3D id) const {
  return FromBt(impl_->Body(id).body->getAngularVelocity()) * kRadToDeg;
}

// Forces add up in the record until Step applies them and wakes the body, whereas an impulse
// changes the velocity at once.
void World3D::AddForce(BodyId3D id, Vec3 force) {
  BodyRecord3D& rec = impl_->Body(id);
  if (Finite(force)) rec.force += force;
}
void World3D::AddImpulse(BodyId3D id, Vec3 impulse) {
  BodyRecord3D& rec = impl_->Body(id);
  if (!Finite(impulse)) return;
  rec.body->applyCentralImpulse(ToBt(impulse));
  rec.body->activate();
}

void World3D::AddTorque(BodyId3D id, Vec3 torque) {
  BodyRecord3D& rec = impl_->Body(id);
  if (Finite(torque)) rec.torque += torque;
}
void World3D::AddTorqueImpulse(BodyId3D id, Vec3 impulse) {
  BodyRecord3D& rec = impl_->Body(id);
  if (!Finite(impulse)) return;
  rec.body->applyTorqueImpulse(ToBt(impulse));
  rec.body->activate();
}

JointId3D World3D::CreateSpring(const SpringDef3D& def) {
  Impl& w = *impl_;
  // Called only to throw when the body is absent; b may be empty, and the second anchor is then a
  // world point.
  w.Body(def.a);
  if (def.b) w.Body(def.b);
  return w.springs.Add({def});
}

void World3D::SetSpring(JointId3D id, const SpringDef3D& def) {
  Impl& w = *impl_;
  SpringRecord3D* s = w.springs.Find(id);
  if (!s) throw std::out_of_range("3D joint is absent");
  // Both bodies are checked before the definition is replaced, so a throw keeps the old spring.
  w.Body(def.a);
  if (def.b) w.Body(def.b);
  s->def = def;
}

SpringDef3D World3D::Spring(JointId3D id) const {
  const SpringRecord3D* s = impl_->springs.Find(id);
  if (!s) throw std::out_of_range("3D joint is absent");
  return s->def;
}

// Works out one signed force along the line from a to b and applies it to both ends in opposite
// directions; a positive pull draws them together.
void World3D::Impl::Pull(const SpringDef3D& def) {
  btRigidBody* a = Body(def.a).body.get();
  btRigidBody* b = def.b ? Body(def.b).body.get() : nullptr;
  btVector3 pa = a->getWorldTransform() * ToBt(def.anchorA);
  btVector3 pb = b ? b->getWorldTransform() * ToBt(def.anchorB) : ToBt(def.anchorB);
  btVector3 along = pb - pa;
  float length = float(along.length());
  // Anchors in the same place give no direction to pull in, and dividing by the length would fail.
  if (length < 1e-6f) return;
  along /= length;
  // With limits 1 and 2, length 2.5 gives 0.5, length 0.4 gives -0.6, which pushes apart, and
  // anything between gives 0. With both limits 0 the stretch is the full length.
  float stretch = length > def.maxLength ? length - def.maxLength : length < def.minLength ? length - def.minLength : 0;
  btVector3 ra = pa - a->getCenterOfMassPosition();
  btVector3 rb = b ? pb - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
  btVector3 va = a->getVelocityInLocalPoint(ra);
  btVector3 vb = b ? b->getVelocityInLocalPoint(rb) : btVector3(0, 0, 0);
  // The ends' relative speed is positive while they separate, so damping then adds to the pull:
  // stiffness 10, stretch 0.5, damping 0.2 and speed 1 give 5.2.
  float pull = def.stiffness * stretch + def.damping * float((vb - va).dot(along));
  // A slack spring without relative speed leaves its bodies asleep.
  if (pull == 0) return;
  if (a->getInvMass() > 0) {
    // Dividing the force by the scale has the effect of a heavier body: a pull of 5.2 with scale 2
    // applies 2.6. The lower bound keeps a zero scale from dividing by zero.
    a->applyForce(along * (pull / std::max(def.massScaleA, kMinMassScale3D)), ra);
    a->activate();
  }
  if (b && b->getInvMass() > 0) {
    b->applyForce(-along * (pull / std::max(def.massScaleB, kMinMassScale3D)), rb);
    b->activate();
  }
}

void World3D::DestroyJoint(JointId3D id) { impl_->springs.Remove(id); }
bool World3D::Exists(JointId3D id) const { return impl_->springs.Contains(id); }

}  // namespace explore
