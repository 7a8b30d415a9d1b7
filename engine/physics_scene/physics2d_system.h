#pragma once
// The 2D physics of the running scene: one world, mirrored from the scene's bodies and colliders.
//
// Before each step it pushes the poses of objects that moved (a written transform teleports), settings and enable
// flags; it steps; it writes dynamic and kinematic bodies' poses back; then it hands contact and trigger events to
// every component of both sides' objects. Removing a collider ends its contacts at the next step; unloading a scene
// raises nothing. Gravity, ignored layer pairs and the step length go back to their defaults with each new scene.
//
// The static calls act on the most recently made system still alive, and do nothing (or find nothing) without one.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/scene/world.h"

namespace explore {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
class World2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid for this frame
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public System {
 public:
  static constexpr Vec2 kDefaultGravity{0, -9.81f};

  Physics2D();
  ~Physics2D() override;
  static Physics2D* Current();

  static void SetGravity(Vec2 gravity);
  static Vec2 Gravity();
  // Layers 0..31; every pair collides until told otherwise. Queries use their own mask instead.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // One pair of colliders that neither touch nor raise trigger events, whatever their layers. It holds while both
  // stay enabled on shown objects: hiding, disabling or destroying either forgets it, as a new scene does.
  static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

  // Queries see transforms and enable flags as they are now, without a step and at time scale 0. They include
  // triggers and name each collider once.
  static std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angle = 0, uint32_t layerMask = kAllLayers);
  // A ray that starts inside a collider hits it.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float maxDistance = std::numeric_limits<float>::infinity(),
                              uint32_t layerMask = kAllLayers);
  // The first collider that a box (turned by angle degrees) or a circle meets on its way from center along
  // direction; one it already overlaps is met at distance 0.
  static RaycastHit2D BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction,
                              float maxDistance = std::numeric_limits<float>::infinity(),
                              uint32_t layerMask = kAllLayers);
  static RaycastHit2D CircleCast(Vec2 center, float radius, Vec2 direction,
                                 float maxDistance = std::numeric_limits<float>::infinity(),
                                 uint32_t layerMask = kAllLayers);

  // The world, brought up to date with the scene; or as it stands, for calls on bodies already in it.
  World2D& Synced();
  World2D& Inner();

  // Used by the components.
  void Register(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Register(HingeJoint2D& hinge);
  // The body's world id, made now if the component is enabled on a shown object; none otherwise.
  BodyId2D Ensure(Rigidbody2D& body);

  void Physics(float step) override;
  void Disabling(Component& c) override;
  void SceneUnloaded() override;
  void ResetSettings() override;

  struct State;

 private:
  std::unique_ptr<State> state_;
  Physics2D* previous_ = nullptr;
};

}  // namespace explore
