/*
 * Turns collider definitions into Bullet shapes and keeps those in the world. A solid collider on
 * a body becomes a child of the body's compound shape, while a trigger or a collider without a
 * body gets a collision object of its own. Creating, changing and destroying edit the record first
 * and then go through RebuildBody or RebuildObject, which take the object out of the world,
 * replace its shapes and put it back. That order matters because Bullet keeps raw pointers to
 * shapes the records own. ColliderAt goes the other way, from a Bullet object and child index to a
 * collider.
 */
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/physics3d/world3d_impl.h"

namespace explore {
namespace {

// AllFilter has all bits set, so each xor clears one group: things that do not move by themselves
// are not paired with one another.
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ kStaticGroup ^ kKinematicGroup;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 2 ? v.z : v.y; }

// Runs before a record is touched, so a throw leaves the world as it was. The layer is later a
// shift count on 32-bit masks, hence the limit of 31.
void CheckDef(const World3D::Impl& w, const ColliderDef3D& def) {
  if (def.layer < 0 || def.layer >= 32) throw std::out_of_range("layer outside 0..31");
  if (def.body && !w.bodies.Contains(def.body)) throw std::out_of_range("3D body is absent");
}

}  // namespace

// Replaces the record's shape; whatever used the old one must already be out of the world or
// rebuilt next. A mesh without a usable triangle leaves the shape null, which callers take as
// nothing to collide with. innerRadius is a rough half thickness that sets the swept tests of
// bodies and triggers.
void World3D::Impl::BuildShape(ColliderRecord3D& rec, bool dynamic) {
  const ColliderDef3D& d = rec.def;
  const Vec3 s = Abs(d.scale);
  rec.shape.reset();
  rec.mesh.reset();
  switch (d.shape) {
    case Shape3D::Box: {
      // Bullet takes half extents: size (2, 4, 6) with scale (1, -1, 0.5) gives (1, 2, 1.5) and an
      // inner radius of 1.
      Vec3 half = Scale(Abs(d.size), s) / 2;
      rec.shape = std::make_unique<btBoxShape>(ToBt(half));
      rec.innerRadius = std::min({half.x, half.y, half.z});
      break;
    }
    case Shape3D::Sphere: {
      float r = std::fabs(d.radius) * std::max({s.x, s.y, s.z});
      rec.shape = std::make_unique<btSphereShape>(r);
      rec.innerRadius = r;
      break;
    }
    case Shape3D::Capsule: {
      int axis = std::clamp(d.axis, 0, 2);
      // The two axes across the capsule share the larger scale. With axis 1, radius 0.5, height 2
      // and scale (1, 3, 2), across is 2 and r is 1.
      float across = std::max(Component(s, (axis + 1) % 3), Component(s, (axis + 2) % 3));
      float r = std::fabs(d.radius) * across;
      // Bullet wants the distance between the cap centres, not end to end: in the same example 2 *
      // 3 - 2 = 4. A capsule shorter than its two caps is clamped to 0 and becomes a sphere.
      float middle = std::max(0.0f, std::fabs(d.height) * Component(s, axis) - 2 * r);
      if (axis == 0) {
        rec.shape = std::make_unique<btCapsuleShapeX>(r, middle);
      } else if (axis == 2) {
        rec.shape = std::make_unique<btCapsuleShapeZ>(r, middle);
      } else {
        rec.shape = std::make_unique<btCapsuleShape>(r, middle);
      }
      rec.innerRadius = r;
      break;
    }
    case Shape3D::Mesh: {
      std::vector<btVector3> points;
      // The signed scale is used here, unlike in the other shapes, so a negative factor mirrors
      // the mesh.
      for (Vec3 v : d.vertices) points.push_back(ToBt(Scale(v, d.scale)));
      size_t triangles = d.triangles.size() / 3;
      if (points.empty() || triangles == 0) break;
      if (dynamic || d.convex) {
        // Moving bodies collide as the hull: Bullet has no robust contact between two concave meshes.
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), int(points.size()), int(sizeof(btVector3)));
        hull->optimizeConvexHull();
        btVector3 centre;
        btScalar radius;
        hull->getBoundingSphere(centre, radius);
        // An estimate from the bounding sphere, not a measured thickness: a bounding radius of 2
        // gives 0.5.
        rec.innerRadius = float(radius) / 4;
        rec.shape = std::move(hull);
        break;
      }
      rec.mesh = std::make_unique<btTriangleMesh>();
      for (size_t t = 0; t < triangles; ++t) {
        uint32_t i0 = d.triangles[3 * t], i1 = d.triangles[3 * t + 1], i2 = d.triangles[3 * t + 2];
        if (i0 >= points.size() || i1 >= points.size() || i2 >= points.size()) continue;  // a bad index is skipped
        rec.mesh->addTriangle(points[i0], points[i1], points[i2]);
      }
      if (rec.mesh->getNumTriangles() == 0) {
        rec.mesh.reset();
        break;
      }
      // The shape reads its triangles from rec.mesh, so the mesh has to live as long as the shape.
      rec.shape = std::make_unique<btBvhTriangleMeshShape>(rec.mesh.get(), true);
      rec.innerRadius = 0;
      break;
    }
  }
}

// Wakes whatever shares a manifold with the object, so that sleeping bodies notice when it moves
// or goes. Without force, activate leaves static and kinematic objects alone.
void World3D::Impl::WakeTouching(const btCollisionObject* object) {
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    if (m->getBody0() == object) const_cast<btCollisionObject*>(m->getBody1())->activate();
    if (m->getBody1() == object) const_cast<btCollisionObject*>(m->getBody0())->activate();
  }
}

void World3D::Impl::RemoveObject(ColliderRecord3D& rec) {
  // Must come before the removal, which drops the manifolds WakeTouching reads.
  if (rec.inWorld) WakeTouching(rec.object.get());
  if (rec.inWorld) world->removeCollisionObject(rec.object.get());
  rec.inWorld = false;
}

void World3D::Impl::RemoveBody(BodyRecord3D& rec) {
  if (rec.inWorld) WakeTouching(rec.body.get());
  if (rec.inWorld) world->removeRigidBody(rec.body.get());
  rec.inWorld = false;
}

// Puts a collider's own object at its body's pose times its local frame, or at the local frame
// alone without a body. A collider that lives only inside a compound has no object, and nothing
// happens.
void World3D::Impl::PlaceObject(ColliderRecord3D& rec) {
  if (!rec.object) return;
  btTransform host = btTransform::getIdentity();
  if (rec.def.body) host = Body(rec.def.body).body->getWorldTransform();
  if (!rec.def.body && rec.inWorld) WakeTouching(rec.object.get());
  rec.object->setWorldTransform(host * LocalFrame(rec.def));
  // Rays and overlap queries start from the broad phase bounds, which would otherwise still
  // describe the old place.
  if (rec.inWorld) world->updateSingleAabb(rec.object.get());
}

void World3D::Impl::RebuildObject(ColliderId3D id, ColliderRecord3D& rec) {
  RemoveObject(rec);
  // Passing the trigger flag as dynamic makes a trigger mesh a convex hull, so it has an inside to
  // overlap.
  BuildShape(rec, rec.def.trigger);
  if (!rec.shape) return;
  TagShape(*rec.shape, *this, id.Key());
  if (!rec.object) {
    rec.object = std::make_unique<btCollisionObject>();
    rec.object->setUserIndex(int(ObjectKind::Collider));
    rec.object->setUserPointer(KeyPointer(id.Key()));
  }
  rec.object->setCollisionShape(rec.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (rec.def.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rec.object->setCollisionFlags(flags);
  rec.object->setFriction(rec.def.material.friction);
  rec.object->setRestitution(rec.def.material.bounciness);
  PlaceObject(rec);
  // A trigger on a disabled body stays out of the world even when it is enabled itself.
  bool active = rec.def.enabled && (!rec.def.body || Body(rec.def.body).settings.enabled);
  if (!active) return;
  // Mask 0 keeps the broad phase from pairing a trigger with anything; FindTouches looks for its
  // overlaps instead.
  world->addCollisionObject(rec.object.get(), rec.def.trigger ? kTriggerGroup : kStaticGroup,
                            rec.def.trigger ? 0 : kStaticMask);
  rec.inWorld = true;
}

// Rebuilds the body from its settings and collider list. It leaves the world first and is added
// last, because Bullet takes the collision group, mask and world gravity when a body is added. A
// dynamic body keeps its velocity.
void World3D::Impl::RebuildBody(BodyId3D, BodyRecord3D& rec) {
  RemoveBody(rec);
  while (rec.shape->getNumChildShapes() > 0) rec.shape->removeChildShapeByIndex(rec.shape->getNumChildShapes() - 1);
  rec.children.clear();
  const BodySettings3D& s = rec.settings;
  const bool dynamic = s.type == BodyType3D::Dynamic;
  // Stays infinite when no solid collider is attached, and the swept test below is then turned
  // off.
  float inner = std::numeric_limits<float>::infinity();
  const ColliderRecord3D* first = nullptr;
  for (ColliderId3D cid : rec.colliders) {
    ColliderRecord3D& c = Collider(cid);
    if (c.def.trigger) continue;
    // The collider may still have an object of its own in the world, from a time as a trigger or
    // without a body.
    RemoveObject(c);
    BuildShape(c, dynamic);
    if (!c.def.enabled || !c.shape) continue;
    TagShape(*c.shape, *this, cid.Key());
    rec.shape->addChildShape(LocalFrame(c.def), c.shape.get());
    // Added in step with the compound, so children[i] is the collider of child shape i; ColliderAt
    // relies on that.
    rec.children.push_back(cid);
    inner = std::min(inner, c.innerRadius);
    if (!first) first = &c;
  }

  btRigidBody* b = rec.body.get();
  // Bullet sweeps only convex bodies against walls, so a lone convex collider at the body's origin is the body's own
  // shape rather than a compound child.
  btCollisionShape* own = rec.shape.get();
  if (rec.shape->getNumChildShapes() == 1 && rec.shape->getChildShape(0)->isConvex()) {
    const btTransform& frame = rec.shape->getChildTransform(0);
    if (frame.getOrigin().length2() < 1e-12f && frame.getRotation().getAngle() < 1e-6f)
      own = rec.shape->getChildShape(0);
  }
  b->setCollisionShape(own);
  // The old type's bits are cleared first, or a body that was once static would stay so.
  int flags = b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (s.type == BodyType3D::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (s.type == BodyType3D::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  b->setCollisionFlags(flags);
  // Forced, because the plain setter does not leave DISABLE_DEACTIVATION when a kinematic body
  // becomes dynamic.
  b->forceActivationState(s.type == BodyType3D::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  if (dynamic) {
    btVector3 inertia(1, 1, 1);
    if (!rec.children.empty()) own->calculateLocalInertia(s.mass, inertia);
    // A body without solid colliders has no shape to take inertia from, so it gets a tenth of its
    // mass on each axis: mass 2 gives 0.2, and torques can still turn it.
    b->setMassProps(s.mass, inertia * (rec.children.empty() ? s.mass * 0.1f : 1.0f));
  } else {
    b->setMassProps(0, btVector3(0, 0, 0));
    b->setLinearVelocity({0, 0, 0});
    b->setAngularVelocity({0, 0, 0});
  }
  b->updateInertiaTensor();
  // Swept tests keep small fast bodies from passing through walls.
  if (dynamic && std::isfinite(inner) && inner > 0) {
    // For a unit box inner is 0.5: the sweep starts once a step moves the body more than 0.25,
    // with a sphere of radius 0.4.
    b->setCcdMotionThreshold(inner / 2);
    b->setCcdSweptSphereRadius(inner * 0.8f);
  } else {
    b->setCcdMotionThreshold(0);
  }
  if (first) {
    // Bullet holds one friction and restitution per object, so the first attached collider decides
    // for the whole body.
    b->setFriction(first->def.material.friction);
    b->setRestitution(first->def.material.bounciness);
  }
  // Has to be set before addRigidBody, which otherwise gives the body the world's gravity again.
  b->setFlags(s.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  b->setGravity(s.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  if (s.enabled) {
    int group = dynamic ? kDynamicGroup : s.type == BodyType3D::Kinematic ? kKinematicGroup : kStaticGroup;
    world->addRigidBody(b, group, dynamic ? int(btBroadphaseProxy::AllFilter) : kStaticMask);
    rec.inWorld = true;
  }
  // Triggers come last, as RebuildObject places them by the body's pose and reads its enabled
  // setting.
  for (ColliderId3D cid : rec.colliders) {
    ColliderRecord3D& c = Collider(cid);
    if (c.def.trigger) RebuildObject(cid, c);
  }
}

// Ends the collider's open touches at once, queueing End events while its id can still be
// resolved.
void World3D::Impl::Forget(ColliderId3D id) {
  for (const auto& change : tracker.Forget(id.Key())) {
    events.push_back({ContactPhase::End, change.data.trigger, ColliderId3D::FromKey(change.a),
                      ColliderId3D::FromKey(change.b), change.data.point, change.data.normal});
  }
}

bool World3D::Impl::OnMovingBody(const ColliderRecord3D& rec) const {
  return rec.def.body && Body(rec.def.body).settings.type != BodyType3D::Static;
}

// Maps a Bullet hit back to a collider. A body whose lone collider is its own shape reports no
// child index, so -1 or an index out of range means the first child; a body without solid
// colliders gives an empty id.
ColliderId3D World3D::Impl::ColliderAt(const btCollisionObject* object, int child) const {
  const uint64_t key = PointerKey(object->getUserPointer());
  if (object->getUserIndex() == int(ObjectKind::Collider)) return ColliderId3D::FromKey(key);
  if (object->getUserIndex() != int(ObjectKind::Body)) return {};
  const BodyRecord3D* body = bodies.Find(BodyId3D::FromKey(key));
  if (!body || body->children.empty()) return {};
  if (child >= 0 && size_t(child) < body->children.size()) return body->children[size_t(child)];
  return body->children.front();
}

ColliderId3D World3D::CreateCollider(const ColliderDef3D& def) {
  Impl& w = *impl_;
  CheckDef(w, def);
  ColliderId3D id = w.colliders.Add({});
  w.colliders.Find(id)->def = def;
  if (def.body) {
    BodyRecord3D& body = w.Body(def.body);
    // The list entry must be there before the rebuild, which attaches just the listed colliders.
    body.colliders.push_back(id);
    w.RebuildBody(def.body, body);
  } else {
    w.RebuildObject(id, *w.colliders.Find(id));
  }
  return id;
}

void World3D::DestroyCollider(ColliderId3D id) {
  Impl& w = *impl_;
  ColliderRecord3D* rec = w.colliders.Find(id);
  if (!rec) return;
  w.Forget(id);
  w.RemoveObject(*rec);
  if (BodyRecord3D* body = w.bodies.Find(rec->def.body)) {
    std::erase(body->colliders, id);
    w.RebuildBody(rec->def.body, *body);  // before the shape goes, so the compound no longer holds it
  }
  w.colliders.Remove(id);
  std::erase_if(w.ignoredPairs, [&](const auto& pair) { return pair.first == id.Key() || pair.second == id.Key(); });
}

bool World3D::Exists(ColliderId3D id) const { return impl_->colliders.Contains(id); }

// A change of definition costs one rebuild, or two when the collider moves between bodies. An
// absent id, layer or body throws before anything changes.
void World3D::SetColliderDef(ColliderId3D id, const ColliderDef3D& def) {
  Impl& w = *impl_;
  CheckDef(w, def);
  ColliderRecord3D& rec = w.Collider(id);
  if (rec.def.enabled && !def.enabled) w.Forget(id);
  const BodyId3D oldBody = rec.def.body;
  w.RemoveObject(rec);
  rec.def = def;
  if (oldBody != def.body) {
    if (BodyRecord3D* old = w.bodies.Find(oldBody)) {
      std::erase(old->colliders, id);
      // The old compound still points at the collider's shape, so it is rebuilt before the new
      // place frees that shape.
      w.RebuildBody(oldBody, *old);
    }
    if (def.body) w.Body(def.body).colliders.push_back(id);
  }
  if (def.body) {
    w.RebuildBody(def.body, w.Body(def.body));
  } else {
    w.RebuildObject(id, rec);
  }
}

Bounds World3D::ColliderBounds(ColliderId3D id) const {
  const Impl& w = *impl_;
  const ColliderRecord3D& rec = w.Collider(id);
  Bounds bounds;
  // A disabled or shapeless collider gives empty bounds.
  if (!rec.def.enabled || !rec.shape) return bounds;
  btTransform host = btTransform::getIdentity();
  if (const BodyRecord3D* body = w.bodies.Find(rec.def.body)) host = body->body->getWorldTransform();
  btVector3 low, high;
  rec.shape->getAabb(host * LocalFrame(rec.def), low, high);
  bounds.Add(FromBt(low));
  bounds.Add(FromBt(high));
  return bounds;
}

ColliderDef3D World3D::ColliderDef(ColliderId3D id) const { return impl_->Collider(id).def; }

void World3D::SetColliderEnabled(ColliderId3D id, bool enabled) {
  ColliderDef3D def = impl_->Collider(id).def;
  if (def.enabled == enabled) return;
  def.enabled = enabled;
  SetColliderDef(id, def);
}

void World3D::SetColliderPose(ColliderId3D id, Vec3 position, Quat rotation) {
  ColliderRecord3D& rec = impl_->Collider(id);
  // One NaN or infinity makes the whole sum non-finite, so a single test covers all four parts.
  if (!Finite(position) || !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) return;
  rec.def.position = position;
  rec.def.rotation = rotation;
  // An object of its own can simply be moved, but a solid collider's frame is stored in the
  // compound, so its body is rebuilt.
  if (!rec.def.body || rec.def.trigger) {
    impl_->PlaceObject(rec);
  } else {
    impl_->RebuildBody(rec.def.body, impl_->Body(rec.def.body));
  }
}

void World3D::SetColliderScale(ColliderId3D id, Vec3 scale) {
  ColliderDef3D def = impl_->Collider(id).def;
  if (def.scale == scale) return;
  def.scale = scale;
  SetColliderDef(id, def);
}

}  // namespace explore
