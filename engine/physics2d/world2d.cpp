/*
 * Wraps a Box2D world behind ids: records in slot maps hold the settings, forces and pending
 * moves, and point at the Box2D bodies and fixtures. Setters mostly write straight through to
 * Box2D, while forces, torques and moves wait in the body's record until Step uses them up. Step
 * turns moves into velocities, picks a number of sub-steps, runs them, restores what it borrowed
 * and then looks for touches. Events gather until TakeEvents empties the list. Angles are degrees
 * in this interface and radians inside Box2D, so each crossing converts.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/physics2d/world2d_impl.h"

namespace explore {
namespace {

b2BodyType ToB2(BodyType2D type) {
  switch (type) {
    case BodyType2D::Dynamic:
      return b2_dynamicBody;
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      break;
  }
  return b2_staticBody;
}

// The damping that, applied on each of n sub-steps, divides velocity by (1 + drag × step) over the whole step.
float SubstepDamping(float drag, float step, int substeps) {
  // Box2D divides velocity by (1 + damping × step) on each call, so the n-th root spreads one
  // division over n. With drag 10, step 0.02 and 4 sub-steps the whole step divides by 1.2; the
  // result is about 9.33, and 1 + 9.33 × 0.005 = 1.0466, whose fourth power is 1.2 again.
  if (substeps == 1 || drag <= 0) return drag;
  return float(substeps) * (std::pow(1.0f + drag * step, 1.0f / float(substeps)) - 1.0f) / step;
}

// The remainder lies within -180..180, so a turn from 350 to 10 degrees gives 20, not -340. Body
// angles that have grown past a full turn work too.
float ShortestTurn(float fromDeg, float toDeg) { return std::remainder(toDeg - fromDeg, 360.0f); }

// Runs after every sub-step, because the solver knows nothing of frozen axes: it undoes the drift
// on them and leaves the free axis alone. Anything that places a body on purpose must therefore
// update frozenPosition, or the body is pulled back here.
void ApplyFreeze(BodyRecord2D& rec) {
  b2Body* b = rec.body;
  b->SetFixedRotation(rec.settings.freeze.rotation);
  if (!rec.settings.freeze.x && !rec.settings.freeze.y) return;
  b2Vec2 v = b->GetLinearVelocity();
  b2Vec2 p = b->GetPosition();
  if (rec.settings.freeze.x) v.x = 0, p.x = rec.frozenPosition.x;
  if (rec.settings.freeze.y) v.y = 0, p.y = rec.frozenPosition.y;
  b->SetLinearVelocity(v);
  // SetTransform also updates the fixtures in Box2D's tree, so it is called only when the position
  // really changed.
  if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
}

}  // namespace

bool Finite(Vec2 v, float angle) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(angle)) return true;
  Log::Warning("A 2D physics write that is not a number was ignored");
  return false;
}

World2D::Impl::Impl() {
  layerMatrix.fill(kAllLayers);
  world = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
  // Box2D keeps this raw pointer, so the Impl must stay at one address for as long as the world
  // lives.
  world->SetContactFilter(this);
  b2BodyDef def;
  ground = world->CreateBody(&def);
}

World2D::Impl::~Impl() = default;

BodyRecord2D& World2D::Impl::Body(BodyId2D id) {
  if (BodyRecord2D* rec = bodies.Find(id)) return *rec;
  throw std::out_of_range("2D body is absent");
}

ColliderRecord2D& World2D::Impl::Collider(ColliderId2D id) {
  if (ColliderRecord2D* rec = colliders.Find(id)) return *rec;
  throw std::out_of_range("2D collider is absent");
}

JointRecord2D& World2D::Impl::Joint(JointId2D id) {
  if (JointRecord2D* rec = joints.Find(id)) return *rec;
  throw std::out_of_range("2D joint is absent");
}

// A fixture's user data holds its collider's key, not a pointer, so a lookup goes through the slot
// map and can fail cleanly.
ColliderId2D World2D::Impl::FixtureId(const b2Fixture* fixture) {
  return ColliderId2D::FromKey(uint64_t(const_cast<b2Fixture*>(fixture)->GetUserData().pointer));
}

const ColliderRecord2D* World2D::Impl::FixtureCollider(const b2Fixture* fixture) const {
  return colliders.Find(FixtureId(fixture));
}

bool World2D::Impl::LayerPairCollides(int a, int b) const { return (layerMatrix[size_t(a)] >> b) & 1u; }

namespace {
// The smaller key goes first, so (a, b) and (b, a) name the same pair.
std::pair<uint64_t, uint64_t> PairKey(ColliderId2D a, ColliderId2D b) {
  return {std::min(a.Key(), b.Key()), std::max(a.Key(), b.Key())};
}
}  // namespace

bool World2D::Impl::Collides(ColliderId2D a, const ColliderRecord2D& ra, ColliderId2D b,
                             const ColliderRecord2D& rb) const {
  if (!LayerPairCollides(ra.def.layer, rb.def.layer)) return false;
  // An exclusion by either collider is enough to keep the two apart.
  if ((ra.def.excludeLayers >> rb.def.layer) & 1u || (rb.def.excludeLayers >> ra.def.layer) & 1u) return false;
  return ignoredPairs.empty() || !ignoredPairs.contains(PairKey(a, b));
}

// Box2D asks this when it pairs fixtures and when it rechecks refiltered contacts. A fixture
// without a collider record touches nothing.
bool World2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const ColliderRecord2D* ca = FixtureCollider(a);
  const ColliderRecord2D* cb = FixtureCollider(b);
  return ca && cb && Collides(FixtureId(a), *ca, FixtureId(b), *cb);
}

World2D::World2D() : impl_(std::make_unique<Impl>()) {}
World2D::~World2D() = default;

void World2D::SetGravity(Vec2 gravity) {
  impl_->gravity = gravity;
  impl_->world->SetGravity(ToB2(gravity));
}
Vec2 World2D::Gravity() const { return impl_->gravity; }

void World2D::SetStepLength(float seconds) { impl_->stepLength = std::max(seconds, kMinStepLength); }
float World2D::StepLength() const { return impl_->stepLength; }

static int CheckedLayer(int layer) {
  // A layer is used as an array index and as a shift of a 32-bit mask, so it must be checked
  // before either.
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("layer outside 0..31");
  return layer;
}

void World2D::SetLayersCollide(int layerA, int layerB, bool collide) {
  int a = CheckedLayer(layerA), b = CheckedLayer(layerB);
  // Both halves of the matrix are written, since LayerPairCollides reads only row a, bit b, and
  // must answer the same in either order.
  auto set = [&](int row, int column) {
    if (collide) {
      impl_->layerMatrix[size_t(row)] |= 1u << column;
    } else {
      impl_->layerMatrix[size_t(row)] &= ~(1u << column);
    }
  };
  set(a, b);
  set(b, a);
  // Contacts already made between the two layers are checked again on the next step.
  for (b2Body* body = impl_->world->GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

bool World2D::LayersCollide(int layerA, int layerB) const {
  return impl_->LayerPairCollides(CheckedLayer(layerA), CheckedLayer(layerB));
}

void World2D::IgnoreCollision(ColliderId2D a, ColliderId2D b, bool ignore) {
  Impl& w = *impl_;
  // These two lookups are for their exception: an absent id throws before the set of pairs
  // changes.
  w.Collider(a);
  w.Collider(b);
  if (ignore) {
    w.ignoredPairs.insert(PairKey(a, b));
  } else {
    w.ignoredPairs.erase(PairKey(a, b));
  }
  for (ColliderId2D id : {a, b})
    for (b2Fixture* f : w.Collider(id).fixtures) f->Refilter();
}

bool World2D::CollisionIgnored(ColliderId2D a, ColliderId2D b) const {
  return impl_->ignoredPairs.contains(PairKey(a, b));
}

void World2D::Step() {
  Impl& w = *impl_;
  const float h = w.stepLength;

  // Moves become velocities for this step; kinematic bodies are swept first because walls do not stop them.
  struct Moving {
    BodyRecord2D* rec;
    Vec2 goal;
    float angle;
  };
  std::vector<Moving> moving;
  w.bodies.ForEach([&](BodyId2D, BodyRecord2D& rec) {
    if (!rec.moveTarget) return;
    Pose2D target = *rec.moveTarget;
    // Taking the target out of the record makes a move last for one step.
    rec.moveTarget.reset();
    b2Body* b = rec.body;
    // Velocity does not carry a static or disabled body, so it is placed directly, after waking
    // whatever rests on it.
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) {
      Impl::WakeTouching(b);
      b->SetTransform(ToB2(target.position), target.angle * kDegToRad);
      rec.frozenPosition = target.position;
      return;
    }
    Vec2 goal = b->GetType() == b2_kinematicBody ? w.SweptPosition(rec, target.position) : target.position;
    // The velocity covers the whole distance in one full step, however it is cut: 0.5 units in
    // 0.02 s is 25 units per second.
    b->SetLinearVelocity(ToB2((goal - FromB2(b->GetPosition())) / h));
    b->SetAngularVelocity(ShortestTurn(b->GetAngle() * kRadToDeg, target.angle) * kDegToRad / h);
    // Gravity or damping would make the body miss its goal. Both are put back from the settings
    // after the sub-steps.
    b->SetGravityScale(0);
    b->SetLinearDamping(0);
    b->SetAngularDamping(0);
    b->SetAwake(true);
    rec.moving = true;
    moving.push_back({&rec, goal, target.angle});
  });

  // Sub-steps: no body goes further than kMaxSubstepTravel or turns more than kMaxSubstepTurn in one, and, up to
  // kMaxWidthSubsteps, no dynamic body goes further than half its own narrowest width (with this step's push and
  // pull). Two bodies that each keep to that cannot pass through each other; one that still goes further is swept
  // against moving bodies as well as against walls, which walls and kinematic bodies always are. Sweeping every
  // body would be costly: the solver handles each time of impact between moving bodies on its own, a stream or a
  // pile of small bodies has hundreds, and a swept pile keeps trembling, so it never sleeps.
  struct Reach {
    b2Body* body;
    float travel, halfWidth;
  };
  std::vector<Reach> reaches;
  const b2Vec2 pull = w.world->GetGravity();
  float fastest = 0, thinnest = 0;
  w.bodies.ForEach([&](BodyId2D, BodyRecord2D& rec) {
    b2Body* b = rec.body;
    if (b->GetType() == b2_staticBody) return;
    b2Vec2 v = b->GetLinearVelocity();
    // Both lines measure in sub-steps needed: 150 units per second for 0.02 s is 3 units, so 3
    // sub-steps of at most 1 unit.
    fastest = std::max(fastest, v.Length() * h / kMaxSubstepTravel);
    fastest = std::max(fastest, std::fabs(b->GetAngularVelocity()) * h / kMaxSubstepTurn);
    if (b->GetType() != b2_dynamicBody) return b->SetBullet(false);
    float inverseMass = b->GetMass() > 0 ? 1 / b->GetMass() : 0;
    // Counting this step's gravity and force catches a body that starts slowly but is about to be
    // flung.
    b2Vec2 pushed = v + h * (b->GetGravityScale() * pull + inverseMass * ToB2(rec.force));
    float travel = std::max(v.Length(), pushed.Length()) * h;
    if (travel <= b2_linearSlop) return b->SetBullet(false);
    float halfWidth = Impl::HalfThinnest(*b);
    if (halfWidth > 0) thinnest = std::max(thinnest, travel / halfWidth);
    reaches.push_back({b, travel, halfWidth});
  });
  // Only the width demand is capped at kMaxWidthSubsteps. A body travelling 0.6 with a half width
  // of 0.06 asks for 10 by width and 0.6 by travel, so it gets 4; it still goes 0.15 in each, more
  // than 0.06, and becomes a bullet below.
  const float wanted = std::max(fastest, std::min(thinnest, float(kMaxWidthSubsteps)));
  const int substeps = std::clamp(int(std::ceil(wanted)), 1, kMaxSubsteps);
  const float subH = h / float(substeps);
  // This needs the final sub-step count, which is why the bodies were gathered first.
  for (const Reach& r : reaches) r.body->SetBullet(r.travel / float(substeps) > r.halfWidth);

  w.bodies.ForEach([&](BodyId2D, BodyRecord2D& rec) {
    if (rec.body->GetType() != b2_dynamicBody || rec.moving) return;  // moving bodies keep zero damping
    rec.body->SetLinearDamping(SubstepDamping(rec.settings.drag, h, substeps));
    rec.body->SetAngularDamping(SubstepDamping(rec.settings.angularDrag, h, substeps));
  });

  for (int i = 0; i < substeps; ++i) {
    w.bodies.ForEach([&](BodyId2D, BodyRecord2D& rec) {
      // Box2D clears forces after each of its steps, so they are applied again in every sub-step.
      // Zero is skipped because applying a force with true wakes the body, and nothing would ever
      // sleep.
      if (rec.force != Vec2{} || rec.torque != 0) {
        rec.body->ApplyForceToCenter(ToB2(rec.force), true);
        rec.body->ApplyTorque(rec.torque, true);
      }
    });
    w.ApplyHingeSprings(subH);
    w.world->Step(subH, kVelocityIterations, kPositionIterations);
    w.bodies.ForEach([&](BodyId2D, BodyRecord2D& rec) { ApplyFreeze(rec); });
  }

  for (Moving& m : moving) {
    b2Body* b = m.rec->body;
    // A kinematic body lands exactly on its swept goal, free of rounding; a dynamic one stays
    // where the solver stopped it.
    if (b->GetType() == b2_kinematicBody) b->SetTransform(ToB2(m.goal), m.angle * kDegToRad);
    b->SetLinearVelocity({0, 0});
    b->SetAngularVelocity(0);
    b->SetGravityScale(m.rec->settings.gravityScale);
    b->SetLinearDamping(m.rec->settings.drag);
    b->SetAngularDamping(m.rec->settings.angularDrag);
    m.rec->frozenPosition = FromB2(b->GetPosition());
    m.rec->moving = false;
  }
  w.bodies.ForEach([&](BodyId2D, BodyRecord2D& rec) {
    rec.force = {};
    rec.torque = 0;
  });

  // Touches are looked for once, on the final poses, not after each sub-step.
  w.FindTouches();
}

std::vector<ContactEvent2D> World2D::TakeEvents() { return std::exchange(impl_->events, {}); }

void World2D::Clear() {
  Impl& w = *impl_;
  // The records point into the old Box2D world, so they go before it is replaced. The new world
  // needs its contact filter and ground body set up again.
  w.joints.Clear();
  w.colliders.Clear();
  w.bodies.Clear();
  w.tracker.Clear();
  w.ignoredPairs.clear();
  w.events.clear();
  w.world = std::make_unique<b2World>(ToB2(w.gravity));
  w.world->SetContactFilter(&w);
  b2BodyDef def;
  w.ground = w.world->CreateBody(&def);
}

BodyId2D World2D::CreateBody(const BodySettings2D& settings, Vec2 position, float angle) {
  b2BodyDef def;
  def.position = ToB2(position);
  def.angle = angle * kDegToRad;
  BodyRecord2D rec;
  rec.body = impl_->world->CreateBody(&def);
  rec.frozenPosition = position;
  BodyId2D id = impl_->bodies.Add(std::move(rec));
  // The key exists only after Add, and rec has been moved from by then, so the body is reached
  // through the stored record.
  impl_->bodies.Find(id)->body->GetUserData().pointer = uintptr_t(id.Key());
  SetBodySettings(id, settings);
  return id;
}

void World2D::DestroyBody(BodyId2D id) {
  Impl& w = *impl_;
  BodyRecord2D* rec = w.bodies.Find(id);
  if (!rec) return;
  // Box2D destroys a body's joints along with it, which would leave joint records pointing at
  // freed joints, so they are removed first.
  for (JointId2D joint : w.joints.Ids()) {
    JointRecord2D* j = w.joints.Find(joint);
    if (j->a == id || j->b == id) DestroyJoint(joint);
  }
  // Its colliders stay where they are, on their own.
  b2Transform xf = rec->body->GetTransform();
  // Loops over a copy, so the body's own list may change as its colliders are detached.
  for (ColliderId2D cid : std::vector(rec->colliders)) {
    ColliderDef2D def = w.Collider(cid).def;
    // A collider at (1, 0) on a body at (5, 2) turned 90 degrees ends up at (5, 3), with 90 added
    // to its angle.
    Vec2 world = FromB2(b2Mul(xf, ToB2(def.position)));
    def.body = {};
    def.position = world;
    def.angle += xf.q.GetAngle() * kRadToDeg;
    SetColliderDef(cid, def);
  }
  w.world->DestroyBody(rec->body);
  w.bodies.Remove(id);
}

bool World2D::Exists(BodyId2D id) const { return impl_->bodies.Contains(id); }

void World2D::SetBodySettings(BodyId2D id, const BodySettings2D& in) {
  Impl& w = *impl_;
  BodyRecord2D& rec = w.Body(id);
  BodySettings2D s = in;
  s.mass = std::max(s.mass, kMinMass);
  b2Body* b = rec.body;
  const Freeze2D before = rec.settings.freeze;
  rec.settings = s;
  if (b->GetType() != ToB2(s.type)) b->SetType(ToB2(s.type));
  b->SetLinearDamping(s.drag);
  b->SetAngularDamping(s.angularDrag);
  b->SetGravityScale(s.gravityScale);
  // Compared with the old settings, so that writing the same freeze again does not stop the body.
  // A newly frozen axis stops all motion, on free axes too, and holds the body from where it is
  // now.
  const bool newlyFrozen =
      (s.freeze.x && !before.x) || (s.freeze.y && !before.y) || (s.freeze.rotation && !before.rotation);
  if (newlyFrozen) {
    b->SetLinearVelocity({0, 0});
    b->SetAngularVelocity(0);
    rec.frozenPosition = FromB2(b->GetPosition());
  }
  b->SetFixedRotation(s.freeze.rotation);
  // Comes after SetType and SetFixedRotation, since both make Box2D work out the mass again from
  // the fixtures.
  w.ApplyMass(rec);
  if (b->IsEnabled() != s.enabled) {
    if (!s.enabled) {
      // Disabling destroys the body's contacts in Box2D, so its pairs are ended and its neighbours
      // woken while it is still enabled.
      for (ColliderId2D cid : rec.colliders) w.Forget(cid);
      Impl::WakeTouching(b);
    }
    b->SetEnabled(s.enabled);
  }
}

BodySettings2D World2D::BodySettings(BodyId2D id) const { return impl_->Body(id).settings; }

bool World2D::Awake(BodyId2D id) const { return impl_->Body(id).body->IsAwake(); }

void World2D::SetBodyPose(BodyId2D id, Vec2 position, float angle) {
  BodyRecord2D& rec = impl_->Body(id);
  if (!Finite(position, angle)) return;
  Impl::WakeTouching(rec.body);
  rec.body->SetTransform(ToB2(position), angle * kDegToRad);
  // Without this a frozen body would jump back to its old place in the next step.
  rec.frozenPosition = position;
  rec.body->SetAwake(true);
}

Vec2 World2D::BodyPosition(BodyId2D id) const { return FromB2(impl_->Body(id).body->GetPosition()); }
float World2D::BodyAngle(BodyId2D id) const { return impl_->Body(id).body->GetAngle() * kRadToDeg; }

void World2D::SetVelocity(BodyId2D id, Vec2 velocity) {
  BodyRecord2D& rec = impl_->Body(id);
  if (!Finite(velocity)) return;
  if (rec.settings.freeze.x) velocity.x = 0;
  if (rec.settings.freeze.y) velocity.y = 0;
  rec.body->SetLinearVelocity(ToB2(velocity));
  if (velocity != Vec2{}) rec.body->SetAwake(true);
}
Vec2 World2D::Velocity(BodyId2D id) const { return FromB2(impl_->Body(id).body->GetLinearVelocity()); }

void World2D::SetAngularVelocity(BodyId2D id, float degreesPerSecond) {
  b2Body* b = impl_->Body(id).body;
  b->SetAngularVelocity(degreesPerSecond * kDegToRad);
  if (degreesPerSecond != 0) b->SetAwake(true);
}
float World2D::AngularVelocity(BodyId2D id) const { return impl_->Body(id).body->GetAngularVelocity() * kRadToDeg; }

void World2D::AddForce(BodyId2D id, Vec2 force) {
  BodyRecord2D& rec = impl_->Body(id);
  // Calls add up until the next Step, which applies the sum and then clears it.
  if (Finite(force)) rec.force += force;
}
void World2D::AddTorque(BodyId2D id, float torque) { impl_->Body(id).torque += torque; }
void World2D::AddImpulse(BodyId2D id, Vec2 impulse) {
  if (!Finite(impulse)) return;
  impl_->Body(id).body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void World2D::MoveTo(BodyId2D id, Vec2 position, float angle) {
  BodyRecord2D& rec = impl_->Body(id);
  // Only stores the target, so of several calls before a step the last one wins.
  if (Finite(position, angle)) rec.moveTarget = Pose2D{position, angle};
}

}  // namespace explore
