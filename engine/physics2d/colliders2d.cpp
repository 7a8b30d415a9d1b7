/*
 * Turns collider definitions into Box2D fixtures and keeps the two in step. A collider hangs on a
 * host, which is either the body it names or a private static body made for it; Attach and Detach
 * manage that link, and BuildFixtures remakes the fixtures from the stored definition. Taking a
 * collider down runs in a fixed order: its tracked pairs are ended, its fixtures destroyed, then
 * its host released. Fixtures on a shared body also change that body's mass, so ApplyMass follows
 * to restore the mass from its settings.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/polygon_split.h"
#include "engine/physics2d/world2d_impl.h"

namespace explore {
namespace {

// Corners closer than Box2D's tolerance would be welded or refused.
constexpr float kMinEdge = 2.0f * b2_linearSlop;
// With Box2D's usual slop of 0.005, kMinEdge is 0.01 and this area 0.0001.
constexpr float kMinPieceArea = kMinEdge * kMinEdge;

// Runs counter-clockwise from the lower left and is centred on the origin: size (2, 1) gives (-1,
// -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
std::vector<Vec2> BoxCorners(Vec2 size) {
  Vec2 h = size / 2;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// Chain points with neighbours too close dropped.
std::vector<b2Vec2> ChainPoints(const std::vector<Vec2>& points) {
  std::vector<b2Vec2> out;
  for (Vec2 p : points) {
    // Measured from the last point kept, not the last one read, so tiny steps add up. With a limit
    // of 0.01, points at x = 0, 0.006 and 0.012 keep 0 and 0.012.
    if (out.empty() || b2DistanceSquared(out.back(), ToB2(p)) > kMinEdge * kMinEdge) out.push_back(ToB2(p));
  }
  return out;
}

}  // namespace

// A sleeping body is not simulated, so one resting here could hang in place after its support
// moves or goes.
void World2D::Impl::WakeTouching(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

void World2D::Impl::DropFixtures(ColliderRecord2D& rec) {
  // Wake first: destroying a fixture destroys its contacts too, and the contact list would no
  // longer lead to the neighbours.
  if (!rec.fixtures.empty()) WakeTouching(rec.host);
  for (b2Fixture* f : rec.fixtures) rec.host->DestroyFixture(f);
  rec.fixtures.clear();
}

void World2D::Impl::BuildFixtures(ColliderId2D id, ColliderRecord2D& rec) {
  DropFixtures(rec);
  const ColliderDef2D& d = rec.def;
  // A disabled collider keeps its record and host but has no fixtures; enabling it builds them
  // again from the definition.
  if (!d.enabled) return;
  // Geometry in the host body's frame: a collider of its own sits at its host's origin.
  const bool own = rec.ownHost != nullptr;
  const Vec2 at = own ? Vec2{} : d.position;
  const float turn = own ? 0 : d.angle;
  // The offset is added before scaling, so it is scaled too. Point (1, 0) with offset (1, 0),
  // scale (2, 1), no turn and position (5, 0) lands at (9, 0).
  auto place = [&](Vec2 p) {
    return Rotated(Vec2{(p.x + d.offset.x) * d.scale.x, (p.y + d.offset.y) * d.scale.y}, turn) + at;
  };

  b2FixtureDef fd;
  fd.friction = d.material.friction;
  fd.restitution = d.material.bounciness;
  // Only the relative weight of the fixtures matters here, since ApplyMass rescales the total to
  // the body's set mass.
  fd.density = 1;
  fd.isSensor = d.trigger;
  // Ties the fixture to its collider, so that code holding only a fixture can find the record.
  fd.userData.pointer = uintptr_t(id.Key());
  fd.filter.groupIndex = 0;
  // CreateFixture clones the shape, so the callers may pass locals and reuse the one fixture
  // definition.
  auto add = [&](const b2Shape& shape) {
    fd.shape = &shape;
    rec.fixtures.push_back(rec.host->CreateFixture(&fd));
  };

  switch (d.shape) {
    case Shape2D::Circle: {
      b2CircleShape circle;
      circle.m_p = ToB2(place({0, 0}));
      // A circle can't be stretched, so the larger axis wins: radius 0.5 at scale (2, -3) becomes
      // 1.5. The floor keeps a zero radius or scale from making an empty shape.
      circle.m_radius = std::max(d.radius * std::max(std::fabs(d.scale.x), std::fabs(d.scale.y)), kMinEdge);
      add(circle);
      break;
    }
    case Shape2D::Box:
    case Shape2D::Polygon: {
      std::vector<Vec2> corners = d.shape == Shape2D::Box ? BoxCorners(d.size) : d.points;
      // Place before splitting, so the weld distance and the area limit below measure the final,
      // scaled size.
      for (Vec2& p : corners) p = place(p);
      for (const std::vector<Vec2>& piece : SplitConvex(corners, b2_maxPolygonVertices)) {
        // Box2D welds close corners itself and falls back to a unit box when too few are left: weld first.
        std::vector<Vec2> welded;
        for (Vec2 p : piece) {
          if (welded.empty() || (p - welded.back()).Length() > kMinEdge) welded.push_back(p);
        }
        // The loop above compares only successive corners; the last and the first are neighbours
        // too.
        if (welded.size() > 1 && (welded.front() - welded.back()).Length() <= kMinEdge) welded.pop_back();
        // Only this sliver is skipped; the other pieces still become fixtures.
        if (welded.size() < 3 || SignedArea(welded) < kMinPieceArea) continue;
        std::vector<b2Vec2> pts;
        for (Vec2 p : welded) pts.push_back(ToB2(p));
        b2PolygonShape polygon;
        polygon.Set(pts.data(), int32(pts.size()));
        add(polygon);
      }
      break;
    }
    case Shape2D::EdgeChain: {
      // Separate two-sided segments: Box2D's chains collide from one side only.
      std::vector<Vec2> placed;
      for (Vec2 p : d.points) placed.push_back(place(p));
      std::vector<b2Vec2> pts = ChainPoints(placed);
      // A loop whose last point repeats the first would otherwise close with a near-zero edge.
      // Five such points of a square drop to four, then the first is appended again, giving four
      // edges.
      if (d.loop && pts.size() >= 3 && b2DistanceSquared(pts.front(), pts.back()) <= kMinEdge * kMinEdge)
        pts.pop_back();
      if (d.loop && pts.size() >= 3) pts.push_back(pts.front());
      // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(pts[i], pts[i + 1]);
        add(edge);
      }
      break;
    }
  }
  if (rec.fixtures.empty()) Log::Warning("A 2D collider has no area and collides with nothing");
  if (!own) {
    if (BodyRecord2D* body = bodies.Find(d.body)) ApplyMass(*body);
  }
}

// Box2D derives mass and inertia from the fixtures; this keeps their centre of mass but scales
// both to the set mass. A 2 by 1 box has mass 2 and inertia 0.83 about its centre, so a set mass
// of 6 gives 2.5.
void World2D::Impl::ApplyMass(BodyRecord2D& rec) {
  b2Body* b = rec.body;
  if (b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  float mass = rec.settings.mass;
  // Needs the mass from the fixtures, so it must come before md.mass is overwritten.
  md.I = md.mass > 0 ? md.I * mass / md.mass : 0;
  md.mass = mass;
  b->SetMassData(&md);
}

// Half the narrowest width among the body's fixtures, or 0 when it has none. A 2 by 1 box with a
// skin of 0.01 gives (1 + 0.02) / 2 = 0.51.
float World2D::Impl::HalfThinnest(const b2Body& body) {
  float thinnest = b2_maxFloat;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    const b2Shape* shape = f->GetShape();
    float width = 2 * shape->m_radius;  // a circle's, and the skin of polygons and edges
    if (shape->GetType() == b2Shape::e_polygon) {
      // A convex polygon's narrowest width is across one of its edges.
      const auto& polygon = *static_cast<const b2PolygonShape*>(shape);
      float across = b2_maxFloat;
      for (int32 i = 0; i < polygon.m_count; ++i) {
        // Normals point outwards, so the vertex farthest behind edge i gives the polygon's width
        // across that edge.
        float deepest = 0;
        for (int32 j = 0; j < polygon.m_count; ++j)
          deepest = std::max(deepest, -b2Dot(polygon.m_normals[i], polygon.m_vertices[j] - polygon.m_vertices[i]));
        across = std::min(across, deepest);
      }
      width += across;
    }
    thinnest = std::min(thinnest, width);
  }
  return thinnest == b2_maxFloat ? 0 : thinnest / 2;
}

// Queues the End events at once instead of at the next step, while the collider's id still means
// something to the receiver.
void World2D::Impl::Forget(ColliderId2D id) {
  for (const auto& change : tracker.Forget(id.Key())) {
    events.push_back({ContactPhase::End, change.data.trigger, ColliderId2D::FromKey(change.a),
                      ColliderId2D::FromKey(change.b), change.data.point, change.data.normal});
  }
}

namespace {

// Callers run this before changing anything, so a refused definition leaves the world as it was. A
// null body passes and means a collider of its own.
void CheckDef(const World2D::Impl& w, const ColliderDef2D& def) {
  if (def.layer < 0 || def.layer >= kLayerCount) throw std::out_of_range("layer outside 0..31");
  if (def.body && !w.bodies.Contains(def.body)) throw std::out_of_range("2D body is absent");
}

// Puts the collider on its body, or on a static body of its own at its pose.
void Attach(World2D::Impl& w, ColliderId2D id, ColliderRecord2D& rec) {
  if (rec.def.body) {
    BodyRecord2D& body = w.Body(rec.def.body);
    rec.host = body.body;
    body.colliders.push_back(id);
  } else {
    b2BodyDef bd;
    bd.position = ToB2(rec.def.position);
    bd.angle = rec.def.angle * kDegToRad;
    // A set ownHost marks the body as this collider's to destroy; on a shared body it stays null.
    rec.host = rec.ownHost = w.world->CreateBody(&bd);
  }
}

// Takes the collider, whose fixtures are gone, off its host.
void Detach(World2D::Impl& w, ColliderId2D id, ColliderRecord2D& rec) {
  // Looks the body up through rec.def, so it must run before a new definition is stored.
  if (rec.ownHost) {
    w.world->DestroyBody(rec.ownHost);
  } else if (BodyRecord2D* body = w.bodies.Find(rec.def.body)) {
    std::erase(body->colliders, id);
    w.ApplyMass(*body);
  }
  rec.host = rec.ownHost = nullptr;
}

}  // namespace

ColliderId2D World2D::CreateCollider(const ColliderDef2D& def) {
  Impl& w = *impl_;
  CheckDef(w, def);
  // The id must exist first: both the body's collider list and the fixtures' user data hold it.
  ColliderId2D id = w.colliders.Add({});
  ColliderRecord2D& rec = *w.colliders.Find(id);
  rec.def = def;
  Attach(w, id, rec);
  w.BuildFixtures(id, rec);
  return id;
}

void World2D::DestroyCollider(ColliderId2D id) {
  Impl& w = *impl_;
  ColliderRecord2D* rec = w.colliders.Find(id);
  if (!rec) return;
  w.Forget(id);
  w.DropFixtures(*rec);
  Detach(w, id, *rec);
  w.colliders.Remove(id);
  // The id may stand on either side of a pair.
  std::erase_if(w.ignoredPairs, [&](const auto& pair) { return pair.first == id.Key() || pair.second == id.Key(); });
}

// Empty for a collider that is disabled or has no fixtures.
Bounds World2D::ColliderBounds(ColliderId2D id) const {
  const ColliderRecord2D& rec = impl_->Collider(id);
  Bounds bounds;
  if (!rec.def.enabled || !rec.host) return bounds;
  for (const b2Fixture* f : rec.fixtures) {
    const b2Shape* shape = f->GetShape();
    // Polygons and edges carry a thin skin in their boxes; a circle's radius is its own.
    const float skin = shape->GetType() == b2Shape::e_circle ? 0 : shape->m_radius;
    for (int32 i = 0; i < shape->GetChildCount(); ++i) {
      b2AABB box;
      shape->ComputeAABB(&box, rec.host->GetTransform(), i);
      // Taking the skin off gives the drawn size: a unit box at the origin reports 0.51 each way,
      // and 0.5 after this.
      bounds.Add({box.lowerBound.x + skin, box.lowerBound.y + skin, 0});
      bounds.Add({box.upperBound.x - skin, box.upperBound.y - skin, 0});
    }
  }
  return bounds;
}

bool World2D::Exists(ColliderId2D id) const { return impl_->colliders.Contains(id); }

void World2D::SetColliderDef(ColliderId2D id, const ColliderDef2D& def) {
  Impl& w = *impl_;
  CheckDef(w, def);
  ColliderRecord2D& rec = w.Collider(id);
  // A collider that stops touching, or turns between trigger and solid, ends its pairs now.
  if ((!def.enabled && rec.def.enabled) || def.trigger != rec.def.trigger) w.Forget(id);
  // Pairs not forgotten above stay tracked through the rebuild, so one still touching at the next
  // step goes on with Stay.
  w.DropFixtures(rec);
  const bool rehost = rec.def.body != def.body;
  if (rehost) Detach(w, id, rec);
  rec.def = def;
  if (rehost) {
    Attach(w, id, rec);
  } else if (rec.ownHost) {
    rec.ownHost->SetTransform(ToB2(def.position), def.angle * kDegToRad);
  }
  w.BuildFixtures(id, rec);
}

ColliderDef2D World2D::ColliderDef(ColliderId2D id) const { return impl_->Collider(id).def; }

void World2D::SetColliderEnabled(ColliderId2D id, bool enabled) {
  ColliderRecord2D& rec = impl_->Collider(id);
  if (rec.def.enabled == enabled) return;
  if (!enabled) impl_->Forget(id);
  rec.def.enabled = enabled;
  impl_->BuildFixtures(id, rec);
}

void World2D::SetColliderPose(ColliderId2D id, Vec2 position, float angle) {
  ColliderRecord2D& rec = impl_->Collider(id);
  // A NaN or infinite pose is dropped silently and the old one kept.
  if (!Finite(position, angle)) return;
  rec.def.position = position;
  rec.def.angle = angle;
  // Fixtures on a private host are relative to it, so moving the host is enough. On a shared body
  // the pose is baked into the vertices and they must be rebuilt.
  if (rec.ownHost) {
    impl_->WakeTouching(rec.ownHost);
    rec.ownHost->SetTransform(ToB2(position), angle * kDegToRad);
  } else {
    impl_->BuildFixtures(id, rec);
  }
}

void World2D::SetColliderScale(ColliderId2D id, Vec2 scale) {
  ColliderRecord2D& rec = impl_->Collider(id);
  if (rec.def.scale == scale) return;
  rec.def.scale = scale;
  impl_->BuildFixtures(id, rec);
}

}  // namespace explore
