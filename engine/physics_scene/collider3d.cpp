/*
 * Does for 3D colliders what their 2D counterparts do: enabling one registers it with the running
 * Physics3D, and Def() joins the type's own Shape() to the shared settings. Queries go through id_
 * and give null or empty bounds while it is null. A mesh collider may also draw on another
 * component of its object for its shape.
 */
#include "engine/physics_scene/collider3d.h"

#include "engine/physics3d/world3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

void Collider::OnEnable() {
  if (Physics3D* p = Physics3D::Current()) p->Register(*this);
}

Rigidbody* Collider::AttachedBody() const {
  if (!id_) return nullptr;
  // Nearest first, the owner included; a body that has no id does not count, so one further up can
  // still be found.
  for (const Object* o = &Owner(); o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->Id()) return body;
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  Physics3D* p = Physics3D::Current();
  if (!p) return {};
  World3D& w = p->Synced();
  // id_ is read after Synced() has returned, so a change made to it during that call is seen here.
  return id_ ? w.ColliderBounds(id_) : Bounds{};
}

ColliderDef3D Collider::Def() const {
  ColliderDef3D def;
  Shape(def);
  def.center = center;
  def.material = {friction, bounciness};
  def.trigger = isTrigger;
  def.layer = Owner().Layer();
  def.excludeLayers = uint32_t(excludeLayers);
  return def;
}

void BoxCollider::Shape(ColliderDef3D& def) const {
  def.shape = Shape3D::Box;
  def.size = size;
}

void SphereCollider::Shape(ColliderDef3D& def) const {
  def.shape = Shape3D::Sphere;
  def.radius = radius;
}

void CapsuleCollider::Shape(ColliderDef3D& def) const {
  def.shape = Shape3D::Capsule;
  def.radius = radius;
  def.height = height;
  def.axis = direction;
}

void MeshCollider::Shape(ColliderDef3D& def) const {
  def.shape = Shape3D::Mesh;
  def.convex = convex;
  const MeshData* mesh = sharedMesh.get();
  // The renderer is looked up only when sharedMesh is null, so a mesh set from code wins even if
  // the object draws another.
  if (!mesh)
    if (const MeshRenderer* renderer = Owner().Get<MeshRenderer>()) mesh = renderer->mesh.get();
  // With no mesh from either source the definition still says Mesh and carries convex, but its
  // vertices and triangles stay as they were constructed.
  if (!mesh) return;
  def.vertices = mesh->positions;
  def.triangles = mesh->indices;
}

COMPONENT(MeshCollider, FIELDS(isTrigger, center, friction, bounciness, excludeLayers, convex));
COMPONENT(BoxCollider, FIELDS(isTrigger, center, friction, bounciness, excludeLayers, size));
COMPONENT(SphereCollider, FIELDS(isTrigger, center, friction, bounciness, excludeLayers, radius));
COMPONENT(CapsuleCollider, FIELDS(isTrigger, center, friction, bounciness, excludeLayers, radius, height, direction));

}  // namespace explore
