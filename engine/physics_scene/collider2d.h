#pragma once
// 2D colliders. A collider belongs to the body of its nearest ancestor (itself included) and follows its object's
// world pose and scale; without a body it is fixed where its object is, and moves when the object is moved. Its layer
// is its object's. Enabled on a shown object it is in the world; disabling, hiding or destroying takes it out, and
// partners touching it get their end of contact.
#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/scene/component.h"

namespace explore {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;  // in the object's own units, so scaled with it
  float friction = 0.4f;
  float bounciness = 0;
  // A mask of layers (bit n for layer n) whose colliders this one neither touches nor raises trigger events with.
  int excludeLayers = 0;

  void OnEnable() override;
  // The body it moves with, when it is in the world and has one.
  Rigidbody2D* AttachedBody() const;
  ColliderId2D Id() const { return id_; }
  // The smallest upright box round the collider in the world as its object stands now, at the object's depth;
  // empty while it is not in the world (disabled or hidden).
  Bounds WorldBounds() const;

 protected:
  // Fills in the shape and its sizes.
  virtual void Shape(ColliderDef2D& def) const = 0;

 private:
  friend class Physics2D;
  ColliderDef2D Def() const;
  ColliderId2D id_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  void Shape(ColliderDef2D& def) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void Shape(ColliderDef2D& def) const override;
};

// Corners in order, convex or not.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

 protected:
  void Shape(ColliderDef2D& def) const override;
};

// A chain of line segments through the points; it has no inside.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

 protected:
  void Shape(ColliderDef2D& def) const override;
};

}  // namespace explore
