#pragma once
// 3D colliders. A collider belongs to the body of its nearest ancestor (itself included) and follows its object's
// world pose and scale; without a body it is fixed where its object is, and moves when the object is moved. Its layer
// is its object's. Enabled on a shown object it is in the world; disabling, hiding or destroying takes it out, and
// partners touching it get their end of contact.
#include <memory>

#include "engine/physics3d/physics3d.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace explore {

class Physics3D;
class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;  // in the object's own units, so scaled with it
  float friction = 0.6f;
  float bounciness = 0;
  // A mask of layers (bit n for layer n) whose colliders this one neither touches nor raises trigger events with.
  int excludeLayers = 0;

  void OnEnable() override;
  // The body it moves with, when it is in the world and has one.
  Rigidbody* AttachedBody() const;
  ColliderId3D Id() const { return id_; }
  // The smallest box along the world axes round the collider as its object stands now; empty while it is not in the
  // world (disabled or hidden).
  Bounds WorldBounds() const;

 protected:
  // Fills in the shape and its sizes.
  virtual void Shape(ColliderDef3D& def) const = 0;

 private:
  friend class Physics3D;
  ColliderDef3D Def() const;
  ColliderId3D id_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};

 protected:
  void Shape(ColliderDef3D& def) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 protected:
  void Shape(ColliderDef3D& def) const override;
};

// Shaped by a mesh: the one code gives it, or else the MeshRenderer's on its object, read again before every step.
// Fixed, or on a kinematic body, it is the mesh's triangles; on a dynamic body, or when convex, its convex hull.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const MeshData> sharedMesh;
  bool convex = false;

 protected:
  void Shape(ColliderDef3D& def) const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;   // end to end
  int direction = 1;  // the long axis: 0 x, 1 y, 2 z

 protected:
  void Shape(ColliderDef3D& def) const override;
};

}  // namespace explore
