#pragma once
// The view of the molecule: one finger orbits the camera round it and two fingers pinch to zoom (the wheel too),
// the scene's light stays beside the camera so the side in view is lit, and the sky is a panorama turned into a cube.
#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace MolecularShapes {

// The orbit's arithmetic: degrees per pixel of drag, and distance per pixel of pinch.
constexpr float kOrbitFactor = 0.02f;
constexpr float kPitchLimit = 89.9f;
// One drag: the new yaw and pitch (degrees) after a finger moves by `delta` pixels.
explore::Vec2 Orbit(explore::Vec2 yawPitch, explore::Vec2 delta, float xSpeed, float ySpeed);
// One pinch: the distance after the fingers' spread goes from `before` to `after` pixels.
float Zoom(float distance, float before, float after, float zoomSpeed, float minDistance, float maxDistance);

class CameraOrbit : public explore::Component {
 public:
  explore::Ref<explore::Object> target;
  explore::Ref<explore::Object> light;  // kept beside the camera, a little above and to its left
  float distance = 5, minDistance = 6, maxDistance = 10;
  float xSpeed = 120, ySpeed = 120;
  float zoomSpeed = 0.5f;
  float wheelStep = 0.5f;  // distance per notch of a mouse wheel
  float leftOffset = 1, upOffset = 1;
  // The molecule stands this share of the view's half-height above its middle at every distance, clear of what lies
  // along the stage's foot.
  float liftShare = 0;
  float x = 0, y = 0;  // yaw and pitch, degrees

  void OnStart() override;
  void OnFrame() override;
  void UpdateCameraPosition();

 private:
  bool startedOverControls_ = false;
};

class SkyboxChanger : public explore::Component {
 public:
  explore::SpriteRef source;  // an equirectangular panorama, the zenith along its top row
  int CubemapResolution = 256;

  void OnCreate() override;
  void ChangeSky();

 private:
  void Build();
};

}  // namespace MolecularShapes
