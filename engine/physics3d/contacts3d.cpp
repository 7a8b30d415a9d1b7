#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "engine/physics3d/box_overlap.h"
#include "engine/physics3d/world3d_impl.h"

namespace explore {
namespace {

// Manifold points farther apart than this are near, not touching.
constexpr float kTouchDistance = 0.005f;
constexpr float kLongestRay = 1e6f;

// The compound child a wrapper belongs to, or -1.
int ChildIndex(const btCollisionObjectWrapper* wrap) {
  while (wrap->m_parent) {
    if (wrap->m_parent->getCollisionShape()->isCompound()) return wrap->m_index;
    wrap = wrap->m_parent;
  }
  return -1;
}

// Sees every object, triggers too, but those `skip` names; the world's own rules are applied by the caller.
struct TouchAll : btCollisionWorld::ContactResultCallback {
  std::function<void(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*, float)> visit;
  std::function<bool(const btCollisionObject*)> skip;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !skip || !skip(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    visit(a, b, float(cp.getDistance()));
    return 0;
  }
};

// Every object whose bounds in the broad phase meet the box asked about.
struct Candidates : btBroadphaseAabbCallback {
  std::vector<btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

bool IsBox(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }

bool AllBoxes(const btCompoundShape& compound) {
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (!IsBox(*compound.getChildShape(i))) return false;
  return true;
}

// A box shape where it stands. Bullet keeps a box's margin inside its size, so these are its outer faces.
OrientedBox WorldBox(const btCollisionShape& shape, const btTransform& pose) {
  const btMatrix3x3& turn = pose.getBasis();
  OrientedBox box;
  box.centre = FromBt(pose.getOrigin());
  for (int i = 0; i < 3; ++i) box.axes[i] = FromBt(turn.getColumn(i));
  box.half = FromBt(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
  return box;
}

struct RayAll : btCollisionWorld::RayResultCallback {
  std::function<void(const btCollisionObject*, int, const btVector3&, float)> visit;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (!r.m_collisionObject->getCollisionShape()->isCompound()) child = -1;
    visit(r.m_collisionObject, child, normal, float(r.m_hitFraction));
    return m_closestHitFraction;  // keep the whole ray
  }
};

// Every object a convex shape meets on its way, not only the nearest.
struct SweepAll : btCollisionWorld::ConvexResultCallback {
  std::function<void(const btCollisionObject*, int)> visit;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (!r.m_hitCollisionObject->getCollisionShape()->isCompound()) child = -1;
    visit(r.m_hitCollisionObject, child);
    return m_closestHitFraction;  // keep sweeping
  }
};

}  // namespace

void World3D::Impl::SweepTriggers() {
  bodies.ForEach([&](BodyId3D bodyId, BodyRecord3D& body) {
    if (!body.inWorld || body.settings.type == BodyType3D::Static) return;
    const btTransform& now = body.body->getWorldTransform();
    const float travelled = float((now.getOrigin() - body.lastPose.getOrigin()).length());
    for (ColliderId3D id : body.colliders) {
      const ColliderRecord3D& rec = Collider(id);
      if (!rec.def.enabled || !rec.shape || !rec.shape->isConvex()) continue;
      // A move shorter than the collider is thick cannot step over anything it would not overlap at the end.
      if (travelled <= rec.innerRadius) continue;
      SweepAll sweep;
      sweep.visit = [&](const btCollisionObject* object, int child) {
        ColliderId3D partnerId = ColliderAt(object, child);
        const ColliderRecord3D* partner = colliders.Find(partnerId);
        if (!partner || partnerId == id || partner->def.body == bodyId || !partner->def.enabled) return;
        if (!rec.def.trigger && !partner->def.trigger) return;  // solid pairs are the solver's
        if (Ignored(id.Key(), partnerId.Key())) return;
        tracker.Touch(std::min(id.Key(), partnerId.Key()), std::max(id.Key(), partnerId.Key()), {true, {}, {}});
      };
      const btTransform frame = LocalFrame(rec.def);
      world->convexSweepTest(static_cast<const btConvexShape*>(rec.shape.get()), body.lastPose * frame, now * frame,
                             sweep);
    }
  });
}

void World3D::Impl::FindTouches() {
  // Collisions come from the solver's contact manifolds.
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
    // A pair of colliders per touching point: bodies of several colliders touch through different children.
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& cp = m->getContactPoint(p);
      if (cp.getDistance() > kTouchDistance) continue;
      ColliderId3D a = ColliderAt(o0, o0->getCollisionShape()->isCompound() ? cp.m_index0 : -1);
      ColliderId3D b = ColliderAt(o1, o1->getCollisionShape()->isCompound() ? cp.m_index1 : -1);
      if (!a || !b || a == b || Ignored(a.Key(), b.Key())) continue;
      // Bullet's normal lies on the second object and points at the first.
      Vec3 normal = -FromBt(cp.m_normalWorldOnB);
      Vec3 point = (FromBt(cp.getPositionWorldOnA()) + FromBt(cp.getPositionWorldOnB())) / 2;
      if (b.Key() < a.Key()) std::swap(a, b), normal = -normal;
      tracker.Touch(a.Key(), b.Key(), {false, point, normal});
    }
  }

  // Triggers come from one overlap pass of our own, because the broad phase pairs no static or kinematic objects.
  colliders.ForEach([&](ColliderId3D id, ColliderRecord3D& rec) {
    if (!rec.def.trigger || !rec.inWorld) return;
    TouchAll query;
    // A partner whose touch would be dropped whatever the shapes say: itself, a pair ignored, or two that do not move.
    auto dropped = [&](ColliderId3D partnerId) {
      const ColliderRecord3D* partner = colliders.Find(partnerId);
      return partnerId == id || !partner || Ignored(id.Key(), partnerId.Key()) ||
             (!OnMovingBody(rec) && !OnMovingBody(*partner));
    };
    auto touchPartner = [&](ColliderId3D partnerId) {
      if (dropped(partnerId)) return;
      tracker.Touch(std::min(id.Key(), partnerId.Key()), std::max(id.Key(), partnerId.Key()), {true, {}, {}});
    };
    query.visit = [&](const btCollisionObjectWrapper* wa, const btCollisionObjectWrapper* wb, float distance) {
      if (distance > 0) return;
      const btCollisionObjectWrapper* other = wa->getCollisionObject() == rec.object.get() ? wb : wa;
      touchPartner(ColliderAt(other->getCollisionObject(), ChildIndex(other)));
    };
    // An object all of whose colliders would be dropped is not tested at all: a trigger on a weight always overlaps
    // its own body, and with physics steps of a third of a millisecond those tests cost more than the solver.
    query.skip = [&](const btCollisionObject* object) {
      if (object->getUserIndex() == int(ObjectKind::Collider)) return dropped(ColliderAt(object, -1));
      if (object->getUserIndex() != int(ObjectKind::Body)) return false;
      const BodyRecord3D* body = bodies.Find(BodyId3D::FromKey(PointerKey(object->getUserPointer())));
      if (!body || body->children.empty()) return false;
      return std::all_of(body->children.begin(), body->children.end(), dropped);
    };
    if (!IsBox(*rec.shape)) {
      world->contactTest(rec.object.get(), query);
      return;
    }
    // A box trigger: the objects whose bounds meet it are found in the broad phase, the boxes among them tested by
    // their faces and edges, and anything else by Bullet's pair test.
    const OrientedBox box = WorldBox(*rec.shape, rec.object->getWorldTransform());
    btVector3 lo, hi;
    rec.shape->getAabb(rec.object->getWorldTransform(), lo, hi);
    Candidates near;
    world->getBroadphase()->aabbTest(lo, hi, near);
    for (btCollisionObject* object : near.objects) {
      if (object == rec.object.get() || query.skip(object)) continue;
      const btCollisionShape* shape = object->getCollisionShape();
      if (IsBox(*shape)) {
        if (BoxesOverlap(box, WorldBox(*shape, object->getWorldTransform()))) touchPartner(ColliderAt(object, -1));
        continue;
      }
      auto* compound = shape->isCompound() ? static_cast<const btCompoundShape*>(shape) : nullptr;
      if (!compound || !AllBoxes(*compound)) {
        world->contactPairTest(rec.object.get(), object, query);
        continue;
      }
      for (int child = 0; child < compound->getNumChildShapes(); ++child) {
        const btTransform pose = object->getWorldTransform() * compound->getChildTransform(child);
        if (BoxesOverlap(box, WorldBox(*compound->getChildShape(child), pose))) touchPartner(ColliderAt(object, child));
      }
    }
  });
  SweepTriggers();

  for (const auto& change : tracker.Finish()) {
    events.push_back({change.phase, change.data.trigger, ColliderId3D::FromKey(change.a),
                      ColliderId3D::FromKey(change.b), change.data.point, change.data.normal});
  }
}

std::vector<RayHit3D> World3D::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask) const {
  const Impl& w = *impl_;
  Vec3 dir = direction.Normalized();
  maxDistance = std::min(maxDistance, kLongestRay);
  std::vector<RayHit3D> hits;
  if (dir == Vec3{} || !(maxDistance > 0)) return hits;
  RayAll ray;
  ray.visit = [&](const btCollisionObject* object, int child, const btVector3& normal, float fraction) {
    ColliderId3D id = w.ColliderAt(object, child);
    const ColliderRecord3D* rec = w.colliders.Find(id);
    if (!rec || !((mask >> rec->def.layer) & 1u)) return;
    float distance = fraction * maxDistance;
    hits.push_back({id, rec->def.body, origin + dir * distance, FromBt(normal).Normalized(), distance});
  };
  w.world->rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), ray);
  std::sort(hits.begin(), hits.end(), [](const RayHit3D& a, const RayHit3D& b) { return a.distance < b.distance; });
  std::set<uint64_t> seen;
  std::erase_if(hits, [&](const RayHit3D& hit) { return !seen.insert(hit.collider.Key()).second; });
  return hits;
}

std::optional<RayHit3D> World3D::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask) const {
  std::vector<RayHit3D> hits = RaycastAll(origin, direction, maxDistance, mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace explore
