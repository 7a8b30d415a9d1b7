#pragma once
// Plain records of the 3D physics world: handles, settings, shapes, joints, events and query hits.
// Angles are degrees; lengths are world units; times are seconds. Left-handed: x right, y up, z away.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/pair_tracker.h"
#include "engine/core/slot_map.h"

namespace explore {

using BodyId3D = Id<struct BodyTag3D>;
using ColliderId3D = Id<struct ColliderTag3D>;
using JointId3D = Id<struct JointTag3D>;

enum class BodyType3D { Dynamic, Kinematic, Static };

// Axes along which a body may not move, and about which it may not turn. Freezing clears the body's velocity.
struct Constraints3D {
  bool positionX = false, positionY = false, positionZ = false;
  bool rotationX = false, rotationY = false, rotationZ = false;
  constexpr bool operator==(const Constraints3D&) const = default;
};

struct BodySettings3D {
  BodyType3D type = BodyType3D::Dynamic;
  float mass = 1;  // kilograms, from 0.001
  // Each step divides velocity by (1 + drag × step).
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  Constraints3D constraints;
  bool enabled = true;
};

enum class Shape3D { Box, Sphere, Capsule, Mesh };

struct Material3D {
  float friction = 0.6f;
  float bounciness = 0;
};

// A collider's geometry lives in its own frame: its pose is relative to its body, or in the world when it has none.
// Scale multiplies the centre and the geometry; a sphere takes the largest factor.
struct ColliderDef3D {
  Shape3D shape = Shape3D::Box;
  Vec3 size{1, 1, 1};   // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2;     // capsule, end to end
  int axis = 1;         // capsule: 0 x, 1 y, 2 z
  // Mesh: corners and three indices a triangle. On a dynamic body, or when convex, a mesh collides as its convex
  // hull; otherwise as its triangles, which rays hit from either side.
  std::vector<Vec3> vertices;
  std::vector<uint32_t> triangles;
  bool convex = false;
  Vec3 center;
  BodyId3D body;  // none: a collider of its own, fixed in the world
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  Material3D material;
  bool trigger = false;
  int layer = 0;
  // A mask of layers whose colliders this one neither touches nor raises trigger events with. Rays ignore it.
  uint32_t excludeLayers = 0;
  bool enabled = true;
};

// Pulls two anchors together like a spring while they are nearer than minLength or farther than maxLength (both 0:
// towards each other), and damps their speed along the line between them.
struct SpringDef3D {
  BodyId3D a, b;  // without b, the second anchor is fixed in the world
  Vec3 anchorA;   // in a's own frame
  Vec3 anchorB;   // in b's own frame, or a world point without b
  float minLength = 0, maxLength = 0;
  float stiffness = 10;  // newtons per unit of stretch
  float damping = 0.2f;  // newtons per unit of speed along the spring
  // The spring moves each side as though its mass were this many times its own (gravity and contacts do not).
  float massScaleA = 1, massScaleB = 1;
};

// One change of a touching pair, given once per pair; deliver it to both sides. The normal points from a to b.
// A trigger pair needs a dynamic or kinematic body on at least one side: a static body counts as none.
struct ContactEvent3D {
  ContactPhase phase = ContactPhase::Begin;
  bool trigger = false;
  ColliderId3D a, b;
  Vec3 point;   // collisions only: the middle of the contact points
  Vec3 normal;  // collisions only
};

struct RayHit3D {
  ColliderId3D collider;
  BodyId3D body;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

}  // namespace explore
