/*
 * Keeps a physics world in step with the scene's components through three tables in State: bodies,
 * colliders and springs. Components enter a table through Register and leave it through Disabling,
 * or at the next sync once destroyed. Physics runs a step: Sync pushes scene changes into the
 * world, the world steps, WriteBack copies poses out, and Deliver sends the events. Transform
 * versions tell a pose written by other code from one that WriteBack wrote itself. Ids are held
 * both in the table and in the component, so code that clears or replaces one has to do the same
 * to the other.
 */
#include "engine/physics_scene/physics3d_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/world3d.h"
#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/contact_sides.h"
#include "engine/physics_scene/pose.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/physics_scene/spring_joint3d.h"

namespace explore {

namespace {

Physics3D*& CurrentSlot() {
  static Physics3D* current = nullptr;
  return current;
}

// Longer than any lesson's ray; the world wants a finite length.
constexpr float kLongestRay = 1e6f;

// Compared field by field and exactly; a setting missing here would change on the component
// without reaching the world.
bool SameSettings(const BodySettings3D& a, const BodySettings3D& b) {
  return a.type == b.type && a.mass == b.mass && a.drag == b.drag && a.angularDrag == b.angularDrag &&
         a.useGravity == b.useGravity && a.constraints == b.constraints && a.enabled == b.enabled;
}

// Includes the body and the pose within it, so a collider that changes body or is moved inside its
// body counts as changed.
bool SameDef(const ColliderDef3D& a, const ColliderDef3D& b) {
  return a.shape == b.shape && a.size == b.size && a.radius == b.radius && a.height == b.height && a.axis == b.axis &&
         a.vertices == b.vertices && a.triangles == b.triangles && a.convex == b.convex && a.center == b.center &&
         a.body == b.body && a.position == b.position && a.rotation == b.rotation && a.scale == b.scale &&
         a.material.friction == b.material.friction && a.material.bounciness == b.material.bounciness &&
         a.trigger == b.trigger && a.layer == b.layer && a.excludeLayers == b.excludeLayers && a.enabled == b.enabled;
}

Vec3 Times(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Undoes a scale; a zero factor leaves that axis alone rather than dividing by it.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
  auto undo = [](float x, float s) { return s == 0 ? x : x / s; };
  return {undo(v.x, scale.x), undo(v.y, scale.y), undo(v.z, scale.z)};
}

// The nearest body in the world at or above the object.
Rigidbody* BodyFor(Object& o) {
  // Bodies without an id are passed over, so a child of a disabled body attaches to the next one
  // up, or to none. This needs SyncBodies to have run first, or a new body would be missed.
  for (Object* p = &o; p; p = p->Parent())
    for (auto& c : p->Components())
      if (auto* body = ComponentAs<Rigidbody>(c.get()); body && body->Id()) return body;
  return nullptr;
}

}  // namespace

struct Physics3D::State {
  struct BodyEntry {
    Ref<Rigidbody> component;
    BodyId3D id;
    // The owner's transform version at which scene and world last agreed; a different one means
    // the object was moved since.
    uint64_t version = 0;
    BodySettings3D settings;
  };
  struct ColliderEntry {
    Ref<Collider> component;
    ColliderId3D id;
    Ref<Rigidbody> body;
    // Both versions matter because the stored pose is relative to the body: either object moving
    // can change it.
    uint64_t version = 0, bodyVersion = 0;
    ColliderDef3D def;
  };

  struct SpringEntry {
    Ref<SpringJoint> component;
    JointId3D id;
    // What the connected anchor was last worked out for.
    bool configured = false;
    Ref<Rigidbody> connectedWas;
    Vec3 anchorWas;
  };

  World3D world;
  std::vector<BodyEntry> bodies;
  std::vector<ColliderEntry> colliders;
  std::vector<SpringEntry> springs;
  ContactSides sides;

  BodyEntry* Find(const Rigidbody& b) {
    for (auto& e : bodies)
      if (e.component.Get() == &b) return &e;
    return nullptr;
  }

  // Creates the world body from the component as it is now and starts it with the stored
  // velocities, so a velocity set or saved while no body existed is not lost.
  void Make(BodyEntry& e) {
    Rigidbody& b = *e.component;
    Object& o = b.Owner();
    e.settings = b.Settings();
    e.id = world.CreateBody(e.settings, o.Position(), o.Rotation());
    e.version = o.TransformVersion();
    b.id_ = e.id;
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
      Rigidbody& b = *e.component;
      if (!e.id) {
        Make(e);
        continue;
      }
      BodySettings3D s = b.Settings();
      if (!SameSettings(s, e.settings)) {
        world.SetBodySettings(e.id, s);
        e.settings = s;
      }
      Object& o = b.Owner();
      // Without the version check every sync would put the body back through SetBodyPose, even
      // when nothing in the scene moved it.
      if (uint64_t v = o.TransformVersion(); v != e.version) {
        world.SetBodyPose(e.id, o.Position(), o.Rotation());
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
      Collider& c = *e.component;
      Object& o = c.Owner();
      Rigidbody* body = BodyFor(o);
      uint64_t version = o.TransformVersion();
      uint64_t bodyVersion = body ? body->Owner().TransformVersion() : 0;
      ColliderDef3D def = c.Def();
      def.body = body ? body->Id() : BodyId3D{};
      // The pose is recomputed only after a move. Working it out again from rounded world poses
      // could differ in the last bits, which SameDef would take for a change.
      bool moved = !e.id || version != e.version || !(Ref<Rigidbody>(body) == e.body) || bodyVersion != e.bodyVersion;
      if (moved) {
        def.scale = o.LossyScale();
        if (body) {
          Object& bo = body->Owner();
          Quat inverse = bo.Rotation().Inverse();
          // The offset is turned into the body's frame: a body at (-2, 0, 0) without rotation and
          // a collider at (-2, 0.5, 0) give (0, 0.5, 0).
          def.position = inverse * (o.Position() - bo.Position());
          def.rotation = inverse * o.Rotation();
        } else {
          def.position = o.Position();
          def.rotation = o.Rotation();
        }
      } else {
        def.position = e.def.position;
        def.rotation = e.def.rotation;
        def.scale = e.def.scale;
      }
      Ref<Object> bodyObject = body ? Ref<Object>(&body->Owner()) : Ref<Object>();
      if (!e.id) {
        e.id = world.CreateCollider(def);
        c.id_ = e.id;
        sides.Add(e.id.Key(), {Ref<Object>(&o), Ref<Component>(&c), bodyObject});
      } else if (!SameDef(def, e.def)) {
        world.SetColliderDef(e.id, def);
        sides.SetBodyObject(e.id.Key(), bodyObject);
      }
      e.def = def;
      e.body = Ref<Rigidbody>(body);
      e.version = version;
      e.bodyVersion = bodyVersion;
    }
  }

  void DropSpring(SpringEntry& e) {
    if (e.id) world.DestroyJoint(e.id);
    e.id = {};
    if (SpringJoint* j = e.component.Get()) j->id_ = {};
  }

  // Where the joint's own anchor is now, in the world.
  static Vec3 OwnAnchor(const SpringJoint& j) {
    const Object& o = j.Owner();
    return o.Position() + o.Rotation() * Times(j.anchor, o.LossyScale());
  }

  void SyncSprings() {
    std::erase_if(springs, [&](SpringEntry& e) {
      if (e.component) return false;
      DropSpring(e);
      return true;
    });
    for (auto& e : springs) {
      SpringJoint& j = *e.component;
      if (e.id && !world.Exists(e.id)) e.id = {};  // it ended with one of its bodies
      Rigidbody* own = j.Owner().Get<Rigidbody>();
      Rigidbody* other = j.connectedBody.Get();
      // A joint needs its own body in the world, and the other's too if one is connected; until
      // then it is taken out. The entry stays, with what it remembers of the anchor, so a later
      // sync can make the joint again.
      if (!own || !own->Id() || (other && !other->Id())) {
        DropSpring(e);
        continue;
      }
      // Worked out once per connection, not on every sync: otherwise the anchor would follow the
      // moving object and the spring would never stretch.
      if (j.autoConfigureConnectedAnchor &&
          (!e.configured || !(e.connectedWas == j.connectedBody) || j.anchor != e.anchorWas)) {
        Vec3 at = OwnAnchor(j);
        if (other) {
          const Object& bo = other->Owner();
          // Inverse of the scaling applied to anchorB below: an offset of 3 on a body scaled by 2
          // is stored as 1.5, and 1.5 × 2 gives the world 3 again.
          j.connectedAnchor = Unscaled(bo.Rotation().Inverse() * (at - bo.Position()), bo.LossyScale());
        } else {
          j.connectedAnchor = at;
        }
      }
      e.configured = true;
      e.connectedWas = j.connectedBody;
      e.anchorWas = j.anchor;

      SpringDef3D def;
      def.a = own->Id();
      def.anchorA = Times(j.anchor, j.Owner().LossyScale());
      def.b = other ? other->Id() : BodyId3D{};
      def.anchorB = other ? Times(j.connectedAnchor, other->Owner().LossyScale()) : j.connectedAnchor;
      def.minLength = j.minDistance;
      def.maxLength = j.maxDistance;
      def.stiffness = j.spring;
      def.damping = j.damper;
      def.massScaleA = j.massScale;
      def.massScaleB = j.connectedMassScale;
      if (e.id) {
        world.SetSpring(e.id, def);
      } else {
        e.id = world.CreateSpring(def);
        j.id_ = e.id;
      }
    }
  }

  // The order matters: colliders look for bodies that already have ids, and springs need the ids
  // of both ends.
  void Sync() {
    SyncBodies();
    SyncColliders();
    SyncSprings();
  }

  void WriteBack() {
    for (auto& e : bodies) {
      Rigidbody* b = e.component.Get();
      if (!b || !e.id || e.settings.type == BodyType3D::Static) continue;
      Object& o = b->Owner();
      Vec3 p = world.BodyPosition(e.id);
      Quat q = world.BodyRotation(e.id);
      if (o.Position() != p) o.SetPosition(p);
      // The tolerance keeps tiny rounding differences between the two rotations from being written
      // as turns.
      if (Angle(o.Rotation(), q) > 1e-4f) o.SetRotation(q);
    }
    // What was just written is where the world already has it; only later writes count as moves.
    for (auto& e : bodies)
      if (Rigidbody* b = e.component.Get()) e.version = b->Owner().TransformVersion();
    // Colliders record their versions too; without this the ones on a falling body would look
    // moved at every sync.
    for (auto& e : colliders) {
      Collider* c = e.component.Get();
      if (!c) continue;
      e.version = c->Owner().TransformVersion();
      if (Rigidbody* b = e.body.Get()) e.bodyVersion = b->Owner().TransformVersion();
    }
  }

  void Deliver() {
    auto events = world.TakeEvents();
    // Taken before the handlers run. A collider that a handler removes is not in this list, so its
    // side remains for the end event of the next step.
    auto gone = sides.TakeGraveyard();
    for (auto& ev : events) DeliverPair(sides, ev.a.Key(), ev.b.Key(), ev.phase, ev.trigger, ev.point, ev.normal);
    sides.Forget(gone);
  }

  std::vector<Collider*> Components(const std::vector<ColliderId3D>& ids) const {
    std::vector<Collider*> out;
    for (ColliderId3D id : ids)
      if (const ContactSide* s = sides.Find(id.Key()))
        if (auto* c = dynamic_cast<Collider*>(s->collider.Get())) out.push_back(c);
    return out;
  }
};

Physics3D::Physics3D() : state_(std::make_unique<State>()), previous_(CurrentSlot()) {
  CurrentSlot() = this;
  state_->world.SetGravity(kDefaultGravity);
}

// Components may outlive the system; clearing their ids keeps them from using these against
// another world.
Physics3D::~Physics3D() {
  for (auto& e : state_->bodies)
    if (Rigidbody* b = e.component.Get()) b->id_ = {};
  for (auto& e : state_->colliders)
    if (Collider* c = e.component.Get()) c->id_ = {};
  for (auto& e : state_->springs)
    if (SpringJoint* j = e.component.Get()) j->id_ = {};
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

Physics3D* Physics3D::Current() { return CurrentSlot(); }

World3D& Physics3D::Inner() { return state_->world; }

World3D& Physics3D::Synced() {
  state_->Sync();
  return state_->world;
}

void Physics3D::SetGravity(Vec3 gravity) {
  if (Physics3D* p = Current()) p->state_->world.SetGravity(gravity);
}

Vec3 Physics3D::Gravity() {
  Physics3D* p = Current();
  return p ? p->state_->world.Gravity() : kDefaultGravity;
}

void Physics3D::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  Physics3D* p = Current();
  if (!p) return;
  // Syncing first gives ids to colliders enabled since the last step; if either still has none, it
  // is not in the world and the call does nothing.
  World3D& w = p->Synced();
  if (a.Id() && b.Id()) w.IgnoreCollision(a.Id(), b.Id(), ignore);
}

bool Physics3D::GetIgnoreCollision(const Collider& a, const Collider& b) {
  Physics3D* p = Current();
  return p && a.Id() && b.Id() && p->Inner().CollisionIgnored(a.Id(), b.Id());
}

bool Physics3D::Raycast(const Camera::Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit);
}

bool Physics3D::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
  Physics3D* p = Current();
  if (!p) return false;
  // An infinite maxDistance is cut to 1e6 here.
  auto found = p->Synced().Raycast(origin, direction, std::min(maxDistance, kLongestRay), layerMask);
  if (!found) return false;
  auto colliders = p->state_->Components({found->collider});
  if (colliders.empty()) return false;
  // hit is written only on success; a miss leaves the caller's value alone.
  hit = {colliders[0], found->point, found->normal, found->distance};
  return true;
}

void Physics3D::Register(Rigidbody& body) {
  if (!state_->Find(body)) state_->bodies.push_back({Ref<Rigidbody>(&body)});
}

void Physics3D::Register(Collider& collider) {
  for (auto& e : state_->colliders)
    if (e.component.Get() == &collider) return;
  state_->colliders.push_back({Ref<Collider>(&collider)});
}

void Physics3D::Register(SpringJoint& joint) {
  for (auto& e : state_->springs)
    if (e.component.Get() == &joint) return;
  state_->springs.push_back({Ref<SpringJoint>(&joint)});
}

// Lets a caller act on a body before the step that would otherwise create it. An unregistered
// component gets an empty id.
BodyId3D Physics3D::Ensure(Rigidbody& body) {
  State::BodyEntry* e = state_->Find(body);
  if (!e) return {};
  if (!e->id) state_->Make(*e);
  return e->id;
}

void Physics3D::Physics(float step) {
  World3D& w = state_->world;
  if (w.StepLength() != step) w.SetStepLength(step);
  state_->Sync();
  w.Step();
  state_->WriteBack();
  // Delivery comes last, after poses are written back, so handlers see the scene as the step left
  // it.
  state_->Deliver();
}

void Physics3D::Disabling(Component& c) {
  State& s = *state_;
  if (auto* body = dynamic_cast<Rigidbody*>(&c)) {
    auto it = std::find_if(s.bodies.begin(), s.bodies.end(), [&](auto& e) { return e.component.Get() == body; });
    if (it == s.bodies.end()) return;
    if (it->id) {
      // Read back as last seen while the body is out of the world.
      body->velocity_ = s.world.Velocity(it->id);
      body->angularVelocity_ = s.world.AngularVelocity(it->id);
      // Springs on this body are not touched here; SyncSprings later finds that their joint no
      // longer exists or that an end has no id.
      s.world.DestroyBody(it->id);
    }
    body->id_ = {};
    s.bodies.erase(it);
  } else if (auto* collider = dynamic_cast<Collider*>(&c)) {
    auto it =
        std::find_if(s.colliders.begin(), s.colliders.end(), [&](auto& e) { return e.component.Get() == collider; });
    if (it == s.colliders.end()) return;
    if (it->id) {
      s.sides.Remove(it->id.Key());
      s.world.DestroyCollider(it->id);
    }
    collider->id_ = {};
    s.colliders.erase(it);
  } else if (auto* joint = dynamic_cast<SpringJoint*>(&c)) {
    auto it = std::find_if(s.springs.begin(), s.springs.end(), [&](auto& e) { return e.component.Get() == joint; });
    if (it == s.springs.end()) return;
    s.DropSpring(*it);
    s.springs.erase(it);
  }
}

void Physics3D::SceneUnloaded() {
  State& s = *state_;
  // Clearing the world makes the old ids meaningless, so they are emptied below while the entries
  // stay. The sides go too, so no end events follow.
  s.world.Clear();
  s.sides.Clear();
  // Objects kept across scenes come back into the new world at the next step.
  for (auto& e : s.bodies) {
    e.id = {};
    if (Rigidbody* b = e.component.Get()) b->id_ = {};
  }
  for (auto& e : s.colliders) {
    e.id = {};
    if (Collider* c = e.component.Get()) c->id_ = {};
  }
  for (auto& e : s.springs) {
    e.id = {};
    if (SpringJoint* j = e.component.Get()) j->id_ = {};
  }
}

void Physics3D::ResetSettings() {
  World3D& w = state_->world;
  w.SetGravity(kDefaultGravity);
  w.SetStepLength(Time::StepLength());
}

}  // namespace explore
