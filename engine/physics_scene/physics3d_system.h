#pragma once
// The 3D physics of the running scene: one world, mirrored from the scene's bodies and colliders.
//
// Before each step it pushes the poses of objects that moved (a written transform teleports), settings, enable
// flags and spring joints; it steps; it writes dynamic and kinematic bodies' poses back; then it hands contact and
// trigger events to every component of both sides' objects. Removing a collider ends its contacts at the next step;
// unloading a scene raises nothing. Gravity and the step length go back to their defaults with each new scene.
//
// The static calls act on the most recently made system still alive, and do nothing (or find nothing) without one.
#include <cstdint>
#include <memory>

#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace explore {

class Collider;
class Rigidbody;
class SpringJoint;
class World3D;

struct RaycastHit {
  Collider* collider = nullptr;  // valid for this frame
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class Physics3D : public System {
 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  Physics3D();
  ~Physics3D() override;
  static Physics3D* Current();

  static void SetGravity(Vec3 gravity);
  static Vec3 Gravity();
  // One pair of colliders that neither touch nor raise trigger events. It holds while both stay enabled on shown
  // objects: hiding, disabling or destroying either forgets it, as a new scene does.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  // Rays see transforms and enable flags as they are now, without a step and at time scale 0, and include triggers.
  // True when the ray hit something within maxDistance; hit then tells what.
  static bool Raycast(const Camera::Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit);
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit);

  // The world, brought up to date with the scene; or as it stands, for calls on bodies already in it.
  World3D& Synced();
  World3D& Inner();

  // Used by the components.
  void Register(Rigidbody& body);
  void Register(Collider& collider);
  void Register(SpringJoint& joint);
  // The body's world id, made now if the component is enabled on a shown object; none otherwise.
  BodyId3D Ensure(Rigidbody& body);

  void Physics(float step) override;
  void Disabling(Component& c) override;
  void SceneUnloaded() override;
  void ResetSettings() override;

  struct State;

 private:
  std::unique_ptr<State> state_;
  Physics3D* previous_ = nullptr;
};

}  // namespace explore
