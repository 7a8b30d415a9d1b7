/*
 * Mirrors rigid bodies, colliders and hinges into a World2D, steps it and carries the results back
 * to the scene. Components register into State's lists, and Sync brings bodies, then colliders,
 * then hinges up to date; the order matters because the later two refer to body ids. A physics
 * step runs Sync, the world's step, WriteBack and Deliver, whereas a query runs Sync alone and
 * turns the ids it hits into components. Entries remember the transform versions and settings last
 * pushed, which is how a later sync finds what changed.
 */
#include "engine/physics_scene/physics2d_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/world2d.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/contact_sides.h"
#include "engine/physics_scene/hinge_joint2d.h"
#include "engine/physics_scene/pose.h"
#include "engine/physics_scene/rigidbody2d.h"

namespace explore {

namespace {

// Returns a reference so that the constructor and destructor can assign the slot as well as read
// it.
Physics2D*& CurrentSlot() {
  static Physics2D* current = nullptr;
  return current;
}

// Longer than any lesson's ray; the world wants a finite length.
constexpr float kLongestRay = 1e6f;

// Decides whether a body already in the world gets new settings. A field added to BodySettings2D
// must be compared here too, or later changes to it go unnoticed.
bool SameSettings(const BodySettings2D& a, const BodySettings2D& b) {
  return a.type == b.type && a.mass == b.mass && a.drag == b.drag && a.angularDrag == b.angularDrag &&
         a.gravityScale == b.gravityScale && a.freeze == b.freeze && a.enabled == b.enabled;
}

// Body, position, angle and scale count as well as shape, so reparenting a collider or moving it
// under its body also shows as a change.
bool SameDef(const ColliderDef2D& a, const ColliderDef2D& b) {
  return a.shape == b.shape && a.size == b.size && a.radius == b.radius && a.points == b.points && a.loop == b.loop &&
         a.offset == b.offset && a.body == b.body && a.position == b.position && a.angle == b.angle &&
         a.scale == b.scale && a.material.friction == b.material.friction &&
         a.material.bounciness == b.material.bounciness && a.trigger == b.trigger && a.layer == b.layer &&
         a.excludeLayers == b.excludeLayers && a.enabled == b.enabled;
}

// The nearest body in the world at or above the object.
Rigidbody2D* BodyFor(Object& o) {
  // Bodies without a world id are passed over, so a collider below a disabled body attaches to the
  // next one further up, or to none. New bodies must therefore have been made before this is
  // called.
  for (Object* p = &o; p; p = p->Parent())
    for (auto& c : p->Components())
      if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->Id()) return body;
  return nullptr;
}

}  // namespace

// Entries hold Refs rather than pointers: a component destroyed meanwhile reads as null and its
// entry is swept out by the next sync.
struct Physics2D::State {
  struct BodyEntry {
    Ref<Rigidbody2D> component;
    // Empty until the body is made, and again after a scene is unloaded; SyncBodies takes an empty
    // id as the order to make it.
    BodyId2D id;
    // The owner's transform version when scene and world last agreed. A different version means
    // somebody else has moved the object since.
    uint64_t version = 0;
    BodySettings2D settings;
  };
  struct ColliderEntry {
    Ref<Collider2D> component;
    ColliderId2D id;
    Ref<Rigidbody2D> body;
    // Two versions, because a collider's pose is stored relative to its body: moving either object
    // can change it.
    uint64_t version = 0, bodyVersion = 0;
    ColliderDef2D def;
  };

  struct HingeEntry {
    Ref<HingeJoint2D> component;
    JointId2D id;
    HingeDef2D def;  // as made, to notice changed fields
  };

  World2D world;
  std::vector<BodyEntry> bodies;
  std::vector<ColliderEntry> colliders;
  std::vector<HingeEntry> hinges;
  // Maps a collider id's key back to its object, component and body object, for delivering events
  // and answering queries.
  ContactSides sides;

  // The result points into the vector, so it is valid only until an entry is added or erased.
  BodyEntry* Find(const Rigidbody2D& b) {
    for (auto& e : bodies)
      if (e.component.Get() == &b) return &e;
    return nullptr;
  }

  // Puts the body into the world at its object's present flat pose. The component must be alive
  // and the entry without an id, or the earlier body would be left behind.
  void Make(BodyEntry& e) {
    Rigidbody2D& b = *e.component;
    Object& o = b.Owner();
    e.settings = b.Settings();
    e.id = world.CreateBody(e.settings, o.Position().XY(), FlatAngle(o));
    e.version = o.TransformVersion();
    b.id_ = e.id;
    // The component's stored velocities are what Disabling saved, so a body that was switched off
    // and on again goes on at its former speed.
    world.SetVelocity(e.id, b.velocity_);
    world.SetAngularVelocity(e.id, b.angularVelocity_);
  }

  void SyncBodies() {
    // A component destroyed without its disabling call leaves its body behind; take it out here.
    std::erase_if(bodies, [&](BodyEntry& e) {
      if (e.component) return false;
      world.DestroyBody(e.id);
      return true;
    });
    for (auto& e : bodies) {
      Rigidbody2D& b = *e.component;
      if (!e.id) {
        Make(e);
        continue;
      }
      BodySettings2D s = b.Settings();
      if (!SameSettings(s, e.settings)) {
        world.SetBodySettings(e.id, s);
        e.settings = s;
      }
      Object& o = b.Owner();
      // WriteBack records the versions of its own writes, so a mismatch here is a move from
      // outside and teleports the body.
      if (uint64_t v = o.TransformVersion(); v != e.version) {
        world.SetBodyPose(e.id, o.Position().XY(), FlatAngle(o));
        e.version = v;
      }
    }
  }

  void SyncColliders() {
    std::erase_if(colliders, [&](ColliderEntry& e) {
      if (e.component) return false;
      sides.Remove(e.id.Key());
      world.DestroyCollider(e.id);
      return true;
    });
    for (auto& e : colliders) {
      Collider2D& c = *e.component;
      Object& o = c.Owner();
      Rigidbody2D* body = BodyFor(o);
      uint64_t version = o.TransformVersion();
      uint64_t bodyVersion = body ? body->Owner().TransformVersion() : 0;
      ColliderDef2D def = c.Def();
      def.body = body ? body->Id() : BodyId2D{};
      // The local pose is worked out again only for a new collider, a moved object, a different
      // body or a moved body.
      bool moved = !e.id || version != e.version || !(Ref<Rigidbody2D>(body) == e.body) || bodyVersion != e.bodyVersion;
      if (moved) {
        Vec3 s = o.LossyScale();
        def.scale = {s.x, s.y};
        if (body) {
          Object& bo = body->Owner();
          float bodyAngle = FlatAngle(bo);
          // Turns the world offset back by the body's angle. With the body at (2, 0) turned 90
          // degrees and the collider at (2, 1), the offset (0, 1) becomes (1, 0) in the body's
          // frame.
          def.position = Rotated(o.Position().XY() - bo.Position().XY(), -bodyAngle);
          def.angle = FlatAngle(o) - bodyAngle;
        } else {
          def.position = o.Position().XY();
          def.angle = FlatAngle(o);
        }
      } else {
        // Nothing moved, so the last pose is kept. Working it out afresh each time would let
        // rounding differ slightly and make SameDef report changes while a body merely carries its
        // collider along.
        def.position = e.def.position;
        def.angle = e.def.angle;
        def.scale = e.def.scale;
      }
      Ref<Object> bodyObject = body ? Ref<Object>(&body->Owner()) : Ref<Object>();
      if (!e.id) {
        e.id = world.CreateCollider(def);
        c.id_ = e.id;
        sides.Add(e.id.Key(), {Ref<Object>(&o), Ref<Component>(&c), bodyObject});
      } else if (!SameDef(def, e.def)) {
        // A change of body shows up through def.body, so the body object is refreshed in the same
        // branch.
        world.SetColliderDef(e.id, def);
        sides.SetBodyObject(e.id.Key(), bodyObject);
      }
      e.def = def;
      e.body = Ref<Rigidbody2D>(body);
      e.version = version;
      e.bodyVersion = bodyVersion;
    }
  }

  static bool SameHinge(const HingeDef2D& a, const HingeDef2D& b) {
    return a.a == b.a && a.b == b.b && a.useLimits == b.useLimits && a.lowerAngle == b.lowerAngle &&
           a.upperAngle == b.upperAngle && a.useSpring == b.useSpring && a.springAngle == b.springAngle &&
           a.springFrequency == b.springFrequency && a.springDampingRatio == b.springDampingRatio &&
           a.useMotor == b.useMotor && a.motorSpeed == b.motorSpeed && a.maxMotorTorque == b.maxMotorTorque &&
           a.collideConnected == b.collideConnected;
  }

  // Joints are made once their bodies are in the world, again when a body was made anew, and anew when a field
  // changed; a motor's speed and torque change in place.
  void SyncHinges() {
    std::erase_if(hinges, [&](HingeEntry& e) {
      if (e.component) return false;
      world.DestroyJoint(e.id);
      return true;
    });
    for (auto& e : hinges) {
      HingeJoint2D& h = *e.component;
      auto* own = h.Owner().Get<Rigidbody2D>();
      Rigidbody2D* other = h.connectedBody.Get();
      // A hinge whose own or connected body is not in the world is left for a later sync to try
      // again.
      if (!own || !own->Id() || (other && !other->Id())) continue;
      HingeDef2D def = h.Def();
      // The world counts b relative to a: this body is b when there is another.
      def.a = other ? other->Id() : own->Id();
      def.b = other ? own->Id() : BodyId2D{};
      // An id alone is no proof: the joint may have left the world together with one of its
      // bodies.
      bool live = e.id && world.Exists(e.id);
      if (live && SameHinge(def, e.def)) continue;
      if (live && !SameHinge(def, e.def)) {
        // The old definition with the new motor numbers. If it equals def, nothing but speed or
        // torque changed, as when a speed goes from 90 to -180, and the running joint can take the
        // values without being remade.
        HingeDef2D motorOnly = e.def;
        motorOnly.motorSpeed = def.motorSpeed;
        motorOnly.maxMotorTorque = def.maxMotorTorque;
        if (SameHinge(def, motorOnly) && def.useMotor) {
          world.SetHingeMotor(e.id, true, def.motorSpeed, def.maxMotorTorque);
          e.def = def;
          continue;
        }
        world.DestroyJoint(e.id);
      }
      e.id = world.CreateHinge(def);
      if (!h.reference_) {
        // Remember where it started, so that the angles of a joint made again count from the same pose.
        Object& a = other ? other->Owner() : h.Owner();
        // With the owner at 30 degrees and the other body at 10, the reference is 20. Without
        // another body it is the owner's own angle.
        h.reference_ = other ? FlatAngle(h.Owner()) - FlatAngle(a) : FlatAngle(h.Owner());
      }
      h.id_ = e.id;
      e.def = def;
    }
  }

  void Sync() {
    SyncBodies();
    SyncColliders();
    SyncHinges();
  }

  void WriteBack() {
    for (auto& e : bodies) {
      Rigidbody2D* b = e.component.Get();
      // The step does not move static bodies, so their transforms stay the source and are not
      // overwritten.
      if (!b || !e.id || e.settings.type == BodyType2D::Static) continue;
      Object& o = b->Owner();
      Vec2 p = world.BodyPosition(e.id);
      float angle = world.BodyAngle(e.id);
      Vec3 now = o.Position();
      // Only x and y come from physics; the object's depth is kept. An equal position is not
      // written at all.
      if (now.XY() != p) o.SetPosition({p.x, p.y, now.z});
      // The angle passes through a quaternion and may not return bit for bit, hence the tolerance.
      // A write replaces the whole rotation with a turn about the forward axis.
      if (AngleGap(FlatAngle(o), angle) > 1e-4f) o.SetRotation(Quat::AngleAxis(angle, Vec3::Forward()));
    }
    // What was just written is where the world already has it; only later writes count as moves.
    for (auto& e : bodies)
      if (Rigidbody2D* b = e.component.Get()) e.version = b->Owner().TransformVersion();
    // Colliders need both versions refreshed as well, or a moving body would have its colliders'
    // local poses recomputed at each sync.
    for (auto& e : colliders) {
      Collider2D* c = e.component.Get();
      if (!c) continue;
      e.version = c->Owner().TransformVersion();
      if (Rigidbody2D* b = e.body.Get()) e.bodyVersion = b->Owner().TransformVersion();
    }
  }

  void Deliver() {
    // Events are taken out before any are delivered, since a handler may run a query, which syncs,
    // or disable components.
    auto events = world.TakeEvents();
    // Taken before delivery: colliders that handlers remove are not in this batch, so their sides
    // are still there when their own end events come at the next step.
    auto gone = sides.TakeGraveyard();
    for (auto& ev : events)
      DeliverPair(sides, ev.a.Key(), ev.b.Key(), ev.phase, ev.trigger, Vec3(ev.point), Vec3(ev.normal));
    // Only now, after delivery, because an end event still has to look up the side of a collider
    // already removed.
    sides.Forget(gone);
  }

  // Keeps the order of the ids but drops those whose side or component is gone, so the result can
  // be shorter than the input or empty.
  std::vector<Collider2D*> Components(const std::vector<ColliderId2D>& ids) const {
    std::vector<Collider2D*> out;
    for (ColliderId2D id : ids)
      if (const ContactSide* s = sides.Find(id.Key()))
        if (auto* c = dynamic_cast<Collider2D*>(s->collider.Get())) out.push_back(c);
    return out;
  }
};

// previous_ reads the slot before the body below overwrites it, so destroying a nested system
// brings the one before it back.
Physics2D::Physics2D() : state_(std::make_unique<State>()), previous_(CurrentSlot()) {
  CurrentSlot() = this;
  state_->world.SetGravity(kDefaultGravity);
}

// Components may still be alive here, so their ids are emptied rather than left pointing into a
// world that is going away.
Physics2D::~Physics2D() {
  for (auto& e : state_->bodies)
    if (Rigidbody2D* b = e.component.Get()) b->id_ = {};
  for (auto& e : state_->colliders)
    if (Collider2D* c = e.component.Get()) c->id_ = {};
  for (auto& e : state_->hinges)
    if (HingeJoint2D* h = e.component.Get()) h->id_ = {};
  // A system that is not the current one leaves the slot alone when it goes.
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

Physics2D* Physics2D::Current() { return CurrentSlot(); }

World2D& Physics2D::Inner() { return state_->world; }

World2D& Physics2D::Synced() {
  state_->Sync();
  return state_->world;
}

void Physics2D::SetGravity(Vec2 gravity) {
  if (Physics2D* p = Current()) p->state_->world.SetGravity(gravity);
}

Vec2 Physics2D::Gravity() {
  Physics2D* p = Current();
  return p ? p->state_->world.Gravity() : kDefaultGravity;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The world stores which layers do collide, hence the negation.
  if (Physics2D* p = Current()) p->state_->world.SetLayersCollide(layerA, layerB, !ignore);
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  Physics2D* p = Current();
  if (!p) return;
  // Syncing first gives colliders added this frame their ids. One that still has none, such as a
  // disabled collider, makes the call do nothing.
  World2D& w = p->Synced();
  if (a.Id() && b.Id()) w.IgnoreCollision(a.Id(), b.Id(), ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
  Physics2D* p = Current();
  // Reads the world as it stands, without a sync; a collider without an id gives false.
  return p && a.Id() && b.Id() && p->Inner().CollisionIgnored(a.Id(), b.Id());
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  Physics2D* p = Current();
  return p && !p->state_->world.LayersCollide(layerA, layerB);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  Physics2D* p = Current();
  if (!p) return {};
  // Synced finishes before the ids are looked up, so a collider first made by this very sync
  // already has its side entry.
  return p->state_->Components(p->Synced().OverlapCircle(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  Physics2D* p = Current();
  if (!p) return {};
  return p->state_->Components(p->Synced().OverlapPoint(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask) {
  Physics2D* p = Current();
  if (!p) return {};
  return p->state_->Components(p->Synced().OverlapBox(center, size, angle, layerMask));
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layerMask) {
  Physics2D* p = Current();
  if (!p) return {};
  // The default distance is infinity, which this cuts to a finite 1e6.
  auto hit = p->Synced().Raycast(origin, direction, std::min(maxDistance, kLongestRay), layerMask);
  if (!hit) return {};
  auto found = p->state_->Components({hit->collider});
  if (found.empty()) return {};
  return {found[0], hit->point, hit->normal, hit->distance};
}

namespace {
RaycastHit2D SceneHit(Physics2D::State& s, const std::optional<RayHit2D>& hit) {
  if (!hit) return {};
  auto found = s.Components({hit->collider});
  if (found.empty()) return {};
  return {found[0], hit->point, hit->normal, hit->distance};
}
}  // namespace

RaycastHit2D Physics2D::BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float maxDistance,
                                uint32_t layerMask) {
  Physics2D* p = Current();
  if (!p) return {};
  return SceneHit(*p->state_, p->Synced().BoxCast(center, size, angle, direction, maxDistance, layerMask));
}

RaycastHit2D Physics2D::CircleCast(Vec2 center, float radius, Vec2 direction, float maxDistance, uint32_t layerMask) {
  Physics2D* p = Current();
  if (!p) return {};
  return SceneHit(*p->state_, p->Synced().CircleCast(center, radius, direction, maxDistance, layerMask));
}

void Physics2D::Register(Rigidbody2D& body) {
  // Registering twice changes nothing. The entry starts without an id and gets its body at the
  // next sync or through Ensure.
  if (!state_->Find(body)) state_->bodies.push_back({Ref<Rigidbody2D>(&body)});
}

void Physics2D::Register(Collider2D& collider) {
  for (auto& e : state_->colliders)
    if (e.component.Get() == &collider) return;
  state_->colliders.push_back({Ref<Collider2D>(&collider)});
}

// Makes just this one body, without a full sync, so its colliders and hinges still wait for the
// next one. An unregistered body gets an empty id.
BodyId2D Physics2D::Ensure(Rigidbody2D& body) {
  State::BodyEntry* e = state_->Find(body);
  if (!e) return {};
  if (!e->id) state_->Make(*e);
  return e->id;
}

void Physics2D::Register(HingeJoint2D& hinge) {
  for (auto& e : state_->hinges)
    if (e.component.Get() == &hinge) return;
  state_->hinges.push_back({Ref<HingeJoint2D>(&hinge)});
}

void Physics2D::Physics(float step) {
  World2D& w = state_->world;
  if (w.StepLength() != step) w.SetStepLength(step);
  // Syncing comes first so the step sees the scene's latest changes, and writing back comes before
  // delivery so handlers find objects at their new poses.
  state_->Sync();
  w.Step();
  state_->WriteBack();
  state_->Deliver();
}

// Takes the component out of both the lists and the world. A component that was never registered,
// or was already taken out, is ignored.
void Physics2D::Disabling(Component& c) {
  State& s = *state_;
  if (auto* body = dynamic_cast<Rigidbody2D*>(&c)) {
    auto it = std::find_if(s.bodies.begin(), s.bodies.end(), [&](auto& e) { return e.component.Get() == body; });
    if (it == s.bodies.end()) return;
    // The id is still empty if the component is disabled before any sync has made its body.
    if (it->id) {
      // Read back as last seen while the body is out of the world.
      body->velocity_ = s.world.Velocity(it->id);
      body->angularVelocity_ = s.world.AngularVelocity(it->id);
      s.world.DestroyBody(it->id);
    }
    body->id_ = {};
    s.bodies.erase(it);
  } else if (auto* hinge = dynamic_cast<HingeJoint2D*>(&c)) {
    auto it = std::find_if(s.hinges.begin(), s.hinges.end(), [&](auto& e) { return e.component.Get() == hinge; });
    if (it == s.hinges.end()) return;
    s.world.DestroyJoint(it->id);
    // The hinge's reference pose is left alone, so a joint made on enabling again counts from the
    // same zero.
    hinge->id_ = {};
    s.hinges.erase(it);
  } else if (auto* collider = dynamic_cast<Collider2D*>(&c)) {
    auto it =
        std::find_if(s.colliders.begin(), s.colliders.end(), [&](auto& e) { return e.component.Get() == collider; });
    if (it == s.colliders.end()) return;
    if (it->id) {
      // The side is not forgotten yet: the end event at the next step still needs it to name this
      // collider, and Deliver drops it afterwards.
      s.sides.Remove(it->id.Key());
      s.world.DestroyCollider(it->id);
    }
    collider->id_ = {};
    s.colliders.erase(it);
  }
}

void Physics2D::SceneUnloaded() {
  State& s = *state_;
  // World and sides are emptied together, so no end events remain to be delivered for the old
  // scene.
  s.world.Clear();
  s.sides.Clear();
  // Objects kept across scenes come back into the new world at the next step.
  for (auto& e : s.bodies) {
    // Entries stay and only their ids go. The next sync makes those that still have a component
    // and sweeps out the rest.
    e.id = {};
    if (Rigidbody2D* b = e.component.Get()) b->id_ = {};
  }
  for (auto& e : s.colliders) {
    e.id = {};
    if (Collider2D* c = e.component.Get()) c->id_ = {};
  }
  for (auto& e : s.hinges) {
    e.id = {};
    if (HingeJoint2D* h = e.component.Get()) h->id_ = {};
  }
}

void Physics2D::ResetSettings() {
  World2D& w = state_->world;
  w.SetGravity(kDefaultGravity);
  // Starting b at a covers each unordered pair once, including a layer with itself. For three
  // layers that is 00, 01, 02, 11, 12 and 22.
  for (int a = 0; a < kLayerCount; ++a)
    for (int b = a; b < kLayerCount; ++b) w.SetLayersCollide(a, b, true);
  w.SetStepLength(Time::StepLength());
}

}  // namespace explore
