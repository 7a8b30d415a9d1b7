#pragma once
// The scenery that keeps the cart in view: the camera and the ground follow it, and the road and the sky are three
// tiles each that stay put in the world (the sky drifts slowly, being far away) and leapfrog as the cart passes.
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/slider.h"

namespace Acceleration {

// Three tiles side by side that scroll against the cart's motion by `parallax` of its speed.
class TileStrip : public explore::Component {
 public:
  explore::Ref<explore::Rigidbody> Target;  // the cart
  float width = 0;                          // from tile 0 to tile 1, taken when created

  void OnCreate() override;
  void OnLateFrame() override;

 protected:
  virtual float Parallax() const { return 1; }
  virtual void Dress() {}
};

// The road: its tiles show their ice while the road has no friction.
class RoadController : public TileStrip {
 public:
  explore::Ref<explore::Slider> FrictionSlider;

 protected:
  void Dress() override;
};

// The sky: far away, so it moves by a twentieth of the cart's speed; its middle tile is mirrored to join the others.
class SkyBoxController : public TileStrip {
 protected:
  float Parallax() const override { return 1.0f / 20; }
  void Dress() override;
};

// Keeps its object at the cart's x.
class GroundController : public explore::Component {
 public:
  explore::Ref<explore::Object> Target;
  void OnLateFrame() override;
};

// Keeps the main camera over the cart.
class CameraFollow : public explore::Component {
 public:
  explore::Ref<explore::Object> Target;
  void OnLateFrame() override;
};

// Words for the road's friction: the coefficient itself is not shown.
class RoadWords : public explore::Component {
 public:
  explore::Ref<explore::Slider> slider;
  explore::Ref<explore::Object> label;
  void OnFrame() override;
};

}  // namespace Acceleration
