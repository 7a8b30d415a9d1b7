#pragma once
// Private: the world's records and their Box2D objects.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/physics2d/world2d.h"

namespace explore {

// Box2D moves a body at most 2 units a step and turns it at most a quarter turn; steps are cut so that no body
// goes past half of either.
constexpr float kMaxSubstepTravel = 1.0f;
constexpr float kMaxSubstepTurn = 0.25f * kPi;
constexpr int kMaxSubsteps = 64;
// Steps are also cut so that small bodies keep within half their width, up to this many sub-steps.
constexpr int kMaxWidthSubsteps = 4;
constexpr float kMinStepLength = 1.0f / 3000.0f;
constexpr float kMinMass = 0.001f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Pose2D {
  Vec2 position;
  float angle = 0;  // degrees
};

struct BodyRecord2D {
  b2Body* body = nullptr;
  BodySettings2D settings;
  Vec2 force;
  float torque = 0;
  std::optional<Pose2D> moveTarget;
  bool moving = false;  // during a step that carries out a move
  Vec2 frozenPosition;  // held on frozen axes
  std::vector<ColliderId2D> colliders;
};

struct ColliderRecord2D {
  ColliderDef2D def;
  b2Body* host = nullptr;     // the body's, or the collider's own static one when it has no body
  b2Body* ownHost = nullptr;  // set when the collider has no body
  std::vector<b2Fixture*> fixtures;
};

struct HingeSpring2D {
  float angle = 0;  // radians
  float frequency = 0, dampingRatio = 0;
};

struct JointRecord2D {
  b2Joint* joint = nullptr;
  BodyId2D a, b;
  bool hinge = false;
  std::optional<HingeSpring2D> spring;
};

struct ContactData2D {
  bool trigger = false;
  Vec2 point, normal;
};

struct World2D::Impl : b2ContactFilter {
  Impl();
  ~Impl() override;

  BodyRecord2D& Body(BodyId2D id);
  const BodyRecord2D& Body(BodyId2D id) const { return const_cast<Impl*>(this)->Body(id); }
  ColliderRecord2D& Collider(ColliderId2D id);
  const ColliderRecord2D& Collider(ColliderId2D id) const { return const_cast<Impl*>(this)->Collider(id); }
  JointRecord2D& Joint(JointId2D id);
  const ColliderRecord2D* FixtureCollider(const b2Fixture* fixture) const;
  static ColliderId2D FixtureId(const b2Fixture* fixture);

  bool LayerPairCollides(int a, int b) const;
  // The layers, the colliders' excluded layers and the ignored pairs let the two touch.
  bool Collides(ColliderId2D a, const ColliderRecord2D& ra, ColliderId2D b, const ColliderRecord2D& rb) const;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  // colliders2d.cpp
  void BuildFixtures(ColliderId2D id, ColliderRecord2D& rec);
  void DropFixtures(ColliderRecord2D& rec);
  // Bodies asleep on something that moves or goes must notice.
  static void WakeTouching(b2Body* body);
  void ApplyMass(BodyRecord2D& body);
  // Half the narrowest width of the body's thinnest collider; 0 without one.
  static float HalfThinnest(const b2Body& body);
  bool Active(const ColliderRecord2D& rec) const { return !rec.fixtures.empty() && rec.host->IsEnabled(); }
  // Ends every pair of the collider, raising the end on its partners.
  void Forget(ColliderId2D id);

  // joints2d.cpp: the torques of hinge springs, for one step of h seconds.
  void ApplyHingeSprings(float h);

  // contacts2d.cpp
  void FindTouches();
  Vec2 SweptPosition(const BodyRecord2D& body, Vec2 goal) const;

  std::unique_ptr<b2World> world;
  b2Body* ground = nullptr;  // the fixed end of joints with one body
  Vec2 gravity{0, -9.81f};
  float stepLength = 0.02f;
  std::array<uint32_t, kLayerCount> layerMatrix;
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;  // smaller key first
  SlotMap<BodyRecord2D, BodyId2D> bodies;
  SlotMap<ColliderRecord2D, ColliderId2D> colliders;
  SlotMap<JointRecord2D, JointId2D> joints;
  PairTracker<uint64_t, ContactData2D> tracker;
  std::vector<ContactEvent2D> events;
};

// Visits every fixture whose box meets the query's box.
struct FixtureQuery : b2QueryCallback {
  std::function<void(b2Fixture*)> visit;
  explicit FixtureQuery(std::function<void(b2Fixture*)> v) : visit(std::move(v)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    visit(fixture);
    return true;
  }
};

// Box2D's tree breaks on a position that is not a number; such writes are refused with a warning.
bool Finite(Vec2 v, float angle = 0);

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Vec2 Rotated(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace explore
