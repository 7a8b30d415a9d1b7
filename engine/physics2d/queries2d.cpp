/*
 * Answers ray, overlap and cast queries from the fixtures as they stand, without stepping the
 * world. Each query asks Box2D's tree for fixtures near a region or ray, maps each fixture to its
 * collider record, drops those off the layer mask, and then relies on an exact test. One collider
 * may own several fixtures, so results are kept per collider: lists use a set of seen keys, while
 * Cast keeps a single best hit.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include "engine/physics2d/world2d_impl.h"

namespace explore {
namespace {

// Rays longer than this are cut, so the tree never sees an infinite segment.
constexpr float kLongestRay = 1e6f;

// Hands each reported fixture to a function. Box2D reports them in no useful order, so callers
// sort; the fraction is the share of the ray's length travelled.
struct RayCollect : b2RayCastCallback {
  std::function<void(b2Fixture*, b2Vec2, b2Vec2, float)> visit;
  explicit RayCollect(std::function<void(b2Fixture*, b2Vec2, b2Vec2, float)> v) : visit(std::move(v)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    visit(fixture, point, normal, fraction);
    return 1;  // keep going: the caller wants every collider
  }
};

// Bit n of the mask stands for layer n: layer 3 passes mask 8, as 8 >> 3 is 1. The layer must lie
// in 0 to 31 for the shift to be defined.
bool OnLayer(const ColliderRecord2D& rec, uint32_t mask) { return (mask >> rec.def.layer) & 1u; }

// The colliders whose fixtures touch the shape, each once, in the order found.
std::vector<ColliderId2D> Overlapping(const World2D::Impl& w, const b2Shape& shape, uint32_t mask) {
  // The shape's coordinates are already in the world, since callers build centre and angle into
  // it; hence the identity transform.
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  std::vector<ColliderId2D> found;
  std::set<uint64_t> seen;
  FixtureQuery query([&](b2Fixture* f) {
    ColliderId2D id = World2D::Impl::FixtureId(f);
    const ColliderRecord2D* rec = w.colliders.Find(id);
    if (!rec || !OnLayer(*rec, mask) || seen.count(id.Key())) return;
    // A chain shape has one child per edge, and each must be tested; one touching child settles
    // the whole collider.
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      if (b2TestOverlap(&shape, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
        seen.insert(id.Key());
        found.push_back(id);
        return;
      }
    }
  });
  w.world->QueryAABB(&query, box);
  return found;
}

BodyId2D BodyOf(const ColliderRecord2D& rec) { return rec.def.body; }

// The nearest collider that the shape, placed at the origin, meets on its way to origin + direction × distance.
std::optional<RayHit2D> Cast(const World2D::Impl& w, const b2Shape& shape, Vec2 origin, Vec2 direction, float distance,
                             uint32_t mask) {
  Vec2 dir = direction.Normalized();
  distance = std::clamp(distance, 0.0f, kLongestRay);
  // Without a direction the cast becomes an overlap test at the start.
  if (dir == Vec2{}) distance = 0;
  b2Transform start;
  start.Set(ToB2(origin), 0);
  b2Transform end = start;
  end.p += ToB2(dir * distance);
  b2AABB from, to, swept;
  shape.ComputeAABB(&from, start, 0);
  shape.ComputeAABB(&to, end, 0);
  // The shape moves straight and does not turn, so the box around its first and last placement
  // contains the whole path. It merely picks candidates.
  swept.Combine(from, to);

  std::optional<RayHit2D> best;
  FixtureQuery query([&](b2Fixture* f) {
    ColliderId2D id = World2D::Impl::FixtureId(f);
    const ColliderRecord2D* rec = w.colliders.Find(id);
    if (!rec || !OnLayer(*rec, mask)) return;
    const b2Transform& at = f->GetBody()->GetTransform();
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      std::optional<RayHit2D> hit;
      // Tested before the cast, so a shape that already touches gives distance 0, with its own
      // origin as the point and a normal against the motion.
      if (b2TestOverlap(&shape, 0, f->GetShape(), i, start, at)) {
        hit = RayHit2D{id, BodyOf(*rec), origin, -dir, 0};
      } else if (distance > 0) {
        // The fixture is proxy A and stands still; the query shape is proxy B and takes the whole
        // movement. Lambda is the share of it travelled: about 0.925 of a distance of 2 gives
        // 1.85.
        b2ShapeCastInput in;
        in.proxyA.Set(f->GetShape(), i);
        in.transformA = at;
        in.proxyB.Set(&shape, 0);
        in.transformB = start;
        in.translationB = ToB2(dir * distance);
        b2ShapeCastOutput out;
        if (b2ShapeCast(&out, &in)) {
          Vec2 normal = FromB2(out.normal).Normalized();
          // Turns the normal, if needed, so that it faces the incoming shape.
          if (normal.x * dir.x + normal.y * dir.y > 0) normal = -normal;
          hit = RayHit2D{id, BodyOf(*rec), FromB2(out.point), normal, out.lambda * distance};
        }
      }
      // Compares across fixtures and chain children alike; on a tie the first one found stays.
      if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
  });
  w.world->QueryAABB(&query, swept);
  return best;
}

}  // namespace

std::vector<RayHit2D> World2D::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, uint32_t mask) const {
  const Impl& w = *impl_;
  std::vector<RayHit2D> hits;
  std::set<uint64_t> seen;
  Vec2 dir = direction.Normalized();
  // An infinite distance becomes the longest ray, which also keeps fraction × maxDistance finite
  // below.
  maxDistance = std::min(maxDistance, kLongestRay);

  // A ray that starts inside a collider hits it where it starts; Box2D's own rays see only surfaces from outside.
  b2AABB at{ToB2(origin) - b2Vec2(b2_epsilon, b2_epsilon), ToB2(origin) + b2Vec2(b2_epsilon, b2_epsilon)};
  // The tiny box merely finds candidates in the tree; TestPoint decides.
  FixtureQuery inside([&](b2Fixture* f) {
    ColliderId2D id = Impl::FixtureId(f);
    const ColliderRecord2D* rec = w.colliders.Find(id);
    if (!rec || !OnLayer(*rec, mask) || seen.count(id.Key()) || !f->TestPoint(ToB2(origin))) return;
    seen.insert(id.Key());
    hits.push_back({id, BodyOf(*rec), origin, -dir, 0});
  });
  w.world->QueryAABB(&inside, at);

  // Box2D requires a ray of non-zero length. Hits from inside, collected above, are returned even
  // when this part is skipped.
  if (dir != Vec2{} && maxDistance > 0) {
    std::vector<RayHit2D> surface;
    RayCollect ray([&](b2Fixture* f, b2Vec2 point, b2Vec2 normal, float fraction) {
      ColliderId2D id = Impl::FixtureId(f);
      const ColliderRecord2D* rec = w.colliders.Find(id);
      // Colliders hit from inside are left out, or another of their pieces could add a second hit.
      if (!rec || !OnLayer(*rec, mask) || seen.count(id.Key())) return;
      surface.push_back({id, BodyOf(*rec), FromB2(point), FromB2(normal), fraction * maxDistance});
    });
    w.world->RayCast(&ray, ToB2(origin), ToB2(origin + dir * maxDistance));
    // Sorted before duplicates are dropped, so the first entry seen for a collider is its nearest
    // surface.
    std::sort(surface.begin(), surface.end(),
              [](const RayHit2D& a, const RayHit2D& b) { return a.distance < b.distance; });
    for (const RayHit2D& hit : surface) {
      if (seen.insert(hit.collider.Key()).second) hits.push_back(hit);
    }
  }
  // Stable, so colliders containing the start stay ahead of surfaces at distance 0.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit2D& a, const RayHit2D& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RayHit2D> World2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance, uint32_t mask) const {
  std::vector<RayHit2D> hits = RaycastAll(origin, direction, maxDistance, mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

// Box2D's edge and chain shapes enclose nothing, so TestPoint is false for them and this query
// does not find them.
std::vector<ColliderId2D> World2D::OverlapPoint(Vec2 point, uint32_t mask) const {
  const Impl& w = *impl_;
  std::vector<ColliderId2D> found;
  std::set<uint64_t> seen;
  b2AABB at{ToB2(point) - b2Vec2(b2_epsilon, b2_epsilon), ToB2(point) + b2Vec2(b2_epsilon, b2_epsilon)};
  FixtureQuery query([&](b2Fixture* f) {
    ColliderId2D id = Impl::FixtureId(f);
    const ColliderRecord2D* rec = w.colliders.Find(id);
    if (rec && OnLayer(*rec, mask) && !seen.count(id.Key()) && f->TestPoint(ToB2(point))) {
      seen.insert(id.Key());
      found.push_back(id);
    }
  });
  w.world->QueryAABB(&query, at);
  return found;
}

std::vector<ColliderId2D> World2D::OverlapCircle(Vec2 center, float radius, uint32_t mask) const {
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  // A negative radius is treated as 0, which tests a single point.
  circle.m_radius = std::max(radius, 0.0f);
  return Overlapping(*impl_, circle, mask);
}

std::optional<RayHit2D> World2D::BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float maxDistance,
                                         uint32_t mask) const {
  b2PolygonShape box;
  // SetAsBox takes half sizes and radians. The floor keeps a box of zero width from becoming
  // degenerate. The box is built about its own origin because Cast places it at the centre.
  box.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop), b2Vec2(0, 0),
               angle * kDegToRad);
  return Cast(*impl_, box, center, direction, maxDistance, mask);
}

std::optional<RayHit2D> World2D::CircleCast(Vec2 center, float radius, Vec2 direction, float maxDistance,
                                            uint32_t mask) const {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, b2_linearSlop);
  return Cast(*impl_, circle, center, direction, maxDistance, mask);
}

std::vector<ColliderId2D> World2D::OverlapBox(Vec2 center, Vec2 size, float angle, uint32_t mask) const {
  b2PolygonShape box;
  // Unlike in BoxCast, the centre goes into the shape itself, as Overlapping uses world
  // coordinates.
  box.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop), ToB2(center),
               angle * kDegToRad);
  return Overlapping(*impl_, box, mask);
}

}  // namespace explore
