/*
 * Works out which colliders touch, and how far a body can travel before a wall stops it.
 * FindTouches reports solid contacts and trigger overlaps to the tracker, then Finish turns them
 * into phase changes that join the event queue. SweptPosition changes nothing: it casts the body's
 * shapes along a straight move and returns the place it can reach. Both narrow candidates with a
 * bounding-box query and the Collides filter before any exact test.
 */
#include <algorithm>
#include <functional>

#include "engine/physics2d/world2d_impl.h"

namespace explore {
namespace {

// Closer than this counts as already touching when a sweep starts.
constexpr float kTouching = 4.0f * b2_linearSlop;
// Coming nearer than this to a touched wall counts as pushing into it.
constexpr float kDeeper = 0.1f * b2_linearSlop;

// The body's type decides, not its present speed: a resting kinematic body counts, a bodiless
// collider moved by pose writes does not.
bool OnMovingBody(const ColliderRecord2D& rec) { return !rec.ownHost && rec.host->GetType() != b2_staticBody; }

bool FixturesOverlap(const b2Fixture* a, const b2Fixture* b) {
  const b2Transform& xa = a->GetBody()->GetTransform();
  const b2Transform& xb = b->GetBody()->GetTransform();
  for (int32 i = 0; i < a->GetShape()->GetChildCount(); ++i) {
    for (int32 j = 0; j < b->GetShape()->GetChildCount(); ++j) {
      if (b2TestOverlap(a->GetShape(), i, b->GetShape(), j, xa, xb)) return true;
    }
  }
  return false;
}

// The gap between the surfaces, radii included; it is 0 once the shapes overlap, never negative.
float Distance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b, const b2Transform& xb) {
  b2DistanceInput in;
  in.proxyA = a;
  in.proxyB = b;
  in.transformA = xa;
  in.transformB = xb;
  in.useRadii = true;
  b2SimplexCache cache;
  // b2Distance reads the cache as a starting guess, so it must be marked empty.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance;
}

}  // namespace

void World2D::Impl::FindTouches() {
  // Collisions come from the solver's contacts.
  for (b2Contact* c = world->GetContactList(); c; c = c->GetNext()) {
    // Box2D also lists contacts whose bounding boxes alone overlap.
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    ColliderId2D a = FixtureId(fa), b = FixtureId(fb);
    if (a == b || !colliders.Contains(a) || !colliders.Contains(b)) continue;
    b2WorldManifold manifold;
    c->GetWorldManifold(&manifold);
    int count = c->GetManifold()->pointCount;
    Vec2 point;
    for (int i = 0; i < count; ++i) point += FromB2(manifold.points[i]);
    // The mean of the manifold points: a box resting on (-0.5, 0) and (0.5, 0) reports (0, 0).
    if (count > 0) point = point / float(count);
    Vec2 normal = FromB2(manifold.normal);
    // A pair is tracked with its smaller key first, whatever order the solver used. Box2D's normal
    // points from A to B, so it must turn round with the swap.
    if (b.Key() < a.Key()) std::swap(a, b), normal = -normal;
    tracker.Touch(a.Key(), b.Key(), {false, point, normal});
  }

  // Triggers come from one overlap pass of our own over the broad-phase tree, because the solver makes no
  // sensor contacts between kinematic, static and bodiless colliders.
  colliders.ForEach([&](ColliderId2D id, ColliderRecord2D& rec) {
    if (!rec.def.trigger || !Active(rec)) return;
    for (b2Fixture* f : rec.fixtures) {
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, rec.host->GetTransform(), child);
        FixtureQuery query([&](b2Fixture* g) {
          ColliderId2D other = FixtureId(g);
          const ColliderRecord2D* partner = colliders.Find(other);
          if (other == id || !partner) return;
          // Two colliders that both stand on static bodies raise no trigger events.
          if (!OnMovingBody(rec) && !OnMovingBody(*partner)) return;
          if (!Collides(id, rec, other, *partner)) return;
          // The query compares only bounding boxes, so the shapes themselves must be tested.
          if (!FixturesOverlap(f, g)) return;
          // Two overlapping triggers are found once from each side, and pieces of one collider
          // several times; ordered keys make them all the same pair. Trigger touches carry no
          // point or normal.
          tracker.Touch(std::min(id.Key(), other.Key()), std::max(id.Key(), other.Key()), {true, {}, {}});
        });
        world->QueryAABB(&query, box);
      }
    }
  });

  for (const auto& change : tracker.Finish()) {
    events.push_back({change.phase, change.data.trigger, ColliderId2D::FromKey(change.a),
                      ColliderId2D::FromKey(change.b), change.data.point, change.data.normal});
  }
}

Vec2 World2D::Impl::SweptPosition(const BodyRecord2D& rec, Vec2 goal) const {
  const b2Body* body = rec.body;
  const b2Transform xf = body->GetTransform();
  const Vec2 start = FromB2(xf.p);
  const Vec2 delta = goal - start;
  const float length = delta.Length();
  // Also keeps the division by length at the end away from zero.
  if (length < b2_epsilon) return goal;
  b2Transform moved = xf;
  moved.p += ToB2(delta);

  float reach = 1;  // fraction of the move that is free
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    const ColliderRecord2D* mine = FixtureCollider(f);
    if (!mine) continue;
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB from, to, swept;
      f->GetShape()->ComputeAABB(&from, xf, i);
      f->GetShape()->ComputeAABB(&to, moved, i);
      // The move is straight and without turning, so the box around both ends covers the whole
      // path.
      swept.Combine(from, to);
      FixtureQuery query([&](b2Fixture* g) {
        const ColliderRecord2D* wall = FixtureCollider(g);
        // Dynamic bodies are pushed aside, not walls.
        if (g->GetBody() == body || g->IsSensor() || !wall || g->GetBody()->GetType() == b2_dynamicBody) return;
        if (!Collides(FixtureId(f), *mine, FixtureId(g), *wall)) return;
        for (int32 j = 0; j < g->GetShape()->GetChildCount(); ++j) {
          b2ShapeCastInput in;
          in.proxyA.Set(g->GetShape(), j);
          in.transformA = g->GetBody()->GetTransform();
          in.proxyB.Set(f->GetShape(), i);
          in.transformB = xf;
          in.translationB = ToB2(delta);
          // A wall already touched blocks only a move that goes deeper into it; sliding along it is free.
          float now = Distance(in.proxyA, in.transformA, in.proxyB, xf);
          if (now < kTouching) {
            // With a slop of 0.005, kDeeper is 0.0005: a gap going from 0.01 to 0.0097 is free,
            // one going to 0.005 stops the move.
            if (Distance(in.proxyA, in.transformA, in.proxyB, moved) < now - kDeeper) reach = 0;
            continue;
          }
          b2ShapeCastOutput out;
          // Lambda is the fraction of the move made at the hit; the nearest wall wins.
          if (b2ShapeCast(&out, &in)) reach = std::min(reach, out.lambda);
        }
      });
      world->QueryAABB(&query, swept);
    }
  }
  if (reach >= 1) return goal;
  // Stops one slop short of the wall. A move of 2 that hits at 0.5 uses 0.5 - 0.0025 = 0.4975 and
  // travels 0.995. The floor at 0 keeps a blocked body from being pushed backwards.
  return start + delta * std::max(0.0f, reach - b2_linearSlop / length);
}

}  // namespace explore
