/*
 * Registers 2D colliders with the running Physics2D and builds the definition the world makes them
 * from. Def() lets the concrete type fill in its shape through Shape(), then adds the settings
 * shared by all four types. The lookups depend on id_, which is null while the collider is not in
 * the world.
 */
#include "engine/physics_scene/collider2d.h"

#include "engine/physics2d/world2d.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

void Collider2D::OnEnable() {
  if (Physics2D* p = Physics2D::Current()) p->Register(*this);
}

Rigidbody2D* Collider2D::AttachedBody() const {
  if (!id_) return nullptr;
  // The walk starts at the owner, so a body on the same object wins over one on a parent. A body
  // without an id is passed over and the search goes on upwards.
  for (const Object* o = &Owner(); o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->Id()) return body;
  return nullptr;
}

Bounds Collider2D::WorldBounds() const {
  Physics2D* p = Physics2D::Current();
  if (!p) return {};
  World2D& w = p->Synced();
  if (!id_) return {};
  Bounds flat = w.ColliderBounds(id_);
  if (flat.empty) return flat;
  const float z = Owner().Position().z;
  Bounds bounds;
  // Both corners get the owner's z, so the box has no thickness: (-1, -1) to (1, 1) on an object
  // at z 3 becomes (-1, -1, 3) to (1, 1, 3).
  bounds.Add({flat.min.x, flat.min.y, z});
  bounds.Add({flat.max.x, flat.max.y, z});
  return bounds;
}

ColliderDef2D Collider2D::Def() const {
  ColliderDef2D def;
  Shape(def);
  def.offset = offset;
  def.material = {friction, bounciness};
  def.trigger = isTrigger;
  def.layer = Owner().Layer();
  // The field is a signed int used as bits; the cast keeps them, so -1 becomes 0xffffffff and
  // excludes all 32 layers.
  def.excludeLayers = uint32_t(excludeLayers);
  return def;
}

void BoxCollider2D::Shape(ColliderDef2D& def) const {
  def.shape = Shape2D::Box;
  def.size = size;
}

void CircleCollider2D::Shape(ColliderDef2D& def) const {
  def.shape = Shape2D::Circle;
  def.radius = radius;
}

void PolygonCollider2D::Shape(ColliderDef2D& def) const {
  def.shape = Shape2D::Polygon;
  def.points = points;
}

void EdgeCollider2D::Shape(ColliderDef2D& def) const {
  def.shape = Shape2D::EdgeChain;
  def.points = points;
}

COMPONENT(BoxCollider2D, FIELDS(isTrigger, offset, friction, bounciness, excludeLayers, size));
COMPONENT(CircleCollider2D, FIELDS(isTrigger, offset, friction, bounciness, excludeLayers, radius));
COMPONENT(PolygonCollider2D, FIELDS(isTrigger, offset, friction, bounciness, excludeLayers, points));
COMPONENT(EdgeCollider2D, FIELDS(isTrigger, offset, friction, bounciness, excludeLayers, points));

}  // namespace explore
