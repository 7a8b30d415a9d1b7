#pragma once
// Plain records of the 2D physics world: handles, settings, shapes, joints, events and query hits.
// Angles are degrees, counter-clockwise; lengths are world units; times are seconds.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/pair_tracker.h"
#include "engine/core/slot_map.h"

namespace explore {

using BodyId2D = Id<struct BodyTag2D>;
using ColliderId2D = Id<struct ColliderTag2D>;
using JointId2D = Id<struct JointTag2D>;

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;

enum class BodyType2D { Dynamic, Kinematic, Static };

// Axes a body may not move or turn along. Freezing an axis clears the body's velocity.
struct Freeze2D {
  bool x = false, y = false, rotation = false;
  constexpr bool operator==(const Freeze2D&) const = default;
};

struct BodySettings2D {
  BodyType2D type = BodyType2D::Dynamic;
  float mass = 1;  // kilograms, from 0.001
  // Each step divides velocity by (1 + drag × step).
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  Freeze2D freeze;
  bool enabled = true;
};

enum class Shape2D { Box, Circle, Polygon, EdgeChain };

struct Material2D {
  float friction = 0.4f;
  float bounciness = 0;
};

// A collider's geometry lives in its own frame: its pose is relative to its body, or in the world when it has none.
// Scale multiplies the offset and the geometry; a circle takes the larger scale factor.
struct ColliderDef2D {
  Shape2D shape = Shape2D::Box;
  Vec2 size{1, 1};           // box
  float radius = 0.5f;       // circle
  std::vector<Vec2> points;  // polygon corners in order (any count, convex or not), or the points of an edge chain
  bool loop = false;         // an edge chain that closes on itself
  Vec2 offset;
  BodyId2D body;  // none: a collider of its own, fixed in the world
  Vec2 position;
  float angle = 0;
  Vec2 scale{1, 1};
  Material2D material;
  bool trigger = false;
  int layer = 0;
  // A mask of layers whose colliders this one neither touches nor raises trigger events with, whatever the layer
  // matrix says. Queries ignore it.
  uint32_t excludeLayers = 0;
  bool enabled = true;
};

// A pin that lets two bodies turn about one world point. Without a second body, the first turns about the world.
// Angles are degrees of b relative to a, counted from `referenceAngle` (their difference at creation when it is
// not given); without b, of a relative to the world.
struct HingeDef2D {
  BodyId2D a, b;
  Vec2 anchor;  // world point, read at creation
  std::optional<float> referenceAngle;
  bool useLimits = false;
  float lowerAngle = 0, upperAngle = 0;
  bool useMotor = false;
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 0;
  // A spring that turns the hinge back towards `springAngle`, ringing at `springFrequency` hertz with the turning
  // bodies' inertia about the pin, and damped by `springDampingRatio` (1: back without overshoot).
  bool useSpring = false;
  float springAngle = 0;
  float springFrequency = 0;
  float springDampingRatio = 0;
  bool collideConnected = false;
};

// Keeps two anchors at a distance; with a frequency it springs back instead of holding rigidly.
struct SpringDef2D {
  BodyId2D a, b;
  Vec2 anchorA, anchorB;  // world points, read at creation; b's anchor is fixed in the world without b
  float length = -1;      // below zero: the distance at creation
  float frequency = 0;    // hertz; 0 is a rigid rod
  float dampingRatio = 0;
  bool collideConnected = false;
};

// One change of a touching pair, given once per pair; deliver it to both sides. The normal points from a to b.
// A trigger pair needs a dynamic or kinematic body on at least one side: a static body counts as none.
struct ContactEvent2D {
  ContactPhase phase = ContactPhase::Begin;
  bool trigger = false;
  ColliderId2D a, b;
  Vec2 point;   // collisions only: the middle of the contact points
  Vec2 normal;  // collisions only
};

struct RayHit2D {
  ColliderId2D collider;
  BodyId2D body;  // none for a collider without a body
  Vec2 point;
  Vec2 normal;  // against the ray for a ray that starts inside
  float distance = 0;
};

}  // namespace explore
