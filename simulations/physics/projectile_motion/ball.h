#pragma once
// A fired ball: the air's drag on it, the arrows it carries, the trail it draws, and its landing, where it freezes.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_messages.h"

namespace ProjectileMotion {

using explore::Object;
using explore::Ref;
using explore::Vec2;
using explore::Vec3;

constexpr size_t kPictureChild = 0;     // the ball's picture, scaled to its diameter
constexpr size_t kDragMarkerChild = 4;  // shown on balls fired with air resistance
constexpr const char* kGroundTag = "T1";
constexpr const char* kBallTag = "T2";
constexpr float kLongestAccelerationArrow = 2.5f;  // metres on the stage: about 27 m/s² at the lab's arrow scale
constexpr int kSlowShot = 5;                       // m/s: below this a ball also lands while it rests on the ground

// Points an arrow (drawn along its local −y from its tail) along `direction` at `length` world units; its "Head"
// child keeps its own size. A zero direction leaves the turn as it was.
void SetArrow(Object& arrow, Vec2 direction, float length);
// The z turn that points an arrow's local −y along the vector.
float ArrowAngle(Vec2 direction);

class AddAirResistance : public explore::Component {
 public:
  Ref<explore::Rigidbody2D> rb;
  Ref<Object> velocityVector, accelerationVector, velocityVectorHorizontal, velocityVectorVertical;
  Ref<explore::SpriteRenderer> verticalVelocityRenderer;
  float airDensity = 1.225f;
  Vec3 accelerationOrigionalScale;

  void OnCreate() override;
  void OnStep() override;
  void ApplyAirResistance();
  void UpdateVelocityVectorHorizontal(float vx);
  void UpdateVelocityVectorVertical(float vy);
  void UpdateVelocityVectorArrow(Vec2 v, Object& arrow);

 private:
  // With air, the flight is integrated here and the body is only steered along it: the engine's own step of gravity
  // and drag in turn would land the ball 3 % short.
  bool tracking_ = false;
  Vec2 flightVelocity_;  // the ball's velocity at the end of the last step
  Vec2 steered_;         // the body's velocity after the engine's step, as set; anything else is a collision
};

// Lands the ball on the ground: it freezes there, its arrows go out and its trail stays drawn.
// What a ball tells the scene: it has landed, having passed through the target or not.
struct BallEvents {
  explore::Event<bool> landed;
};
inline BallEvents& Events() { return explore::SceneShared<BallEvents>(); }

class stopCannonBall : public explore::Component {
 public:
  Ref<explore::Rigidbody2D> rb;
  Ref<explore::CircleCollider2D> cc;
  std::vector<Ref<Object>> arrows;  // drag marker and the four arrows, switched off on landing
  bool isTriggeredAlready = false;  // landed
  bool isFirstCollided = false;
  bool isLaunched = false;  // counted among the balls in flight
  Ref<explore::AudioSource> audioSource;
  bool playAtOnce = false;
  bool passedTarget = false;  // went through the target before landing

  void OnContactBegin(const explore::ContactEvent& e) override;
  void OnContactStay(const explore::ContactEvent& e) override;
  void OnDestroy() override;
  void Land(bool stopTrail);
  void HideArrows();
};

// Shows each of the ball's arrows while its toggle is on.
class DisplayVectors : public explore::Component {
 public:
  Ref<Object> ResultantVelocity, verticalVelocity, horizontalVelocity, accelerationVector;
  void OnFrame() override;
};

// The ball's trail: its position at every physics step.
class drawLine : public explore::Component {
 public:
  Ref<explore::LineRenderer> lineRenderer;
  std::vector<Vec3> trajectoryPoints;

  void OnStart() override;
  void OnStep() override;

 private:
  void Add();
};

}  // namespace ProjectileMotion
