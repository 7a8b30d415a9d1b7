#pragma once
// The projectile lab's settings hub: launch speed, angle, the ball's mass and diameter, the arrow toggles and air
// resistance, and the count of balls in flight. Every other component of the lab reads it through Instance().
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ProjectileMotion {

using explore::Label;
using explore::Object;
using explore::Ref;
using explore::Slider;
using explore::Toggle;

constexpr int kBallLayer = 8;  // balls fly through one another, so every shot keeps its own path

class ProjectileMotion : public explore::SingleInstance<ProjectileMotion, explore::InstanceRule::kLatestReplaces> {
 public:
  int initialSpeed = 10;  // m/s
  int launchAngle = 45;   // whole degrees above the horizontal
  float diameter = 1;     // m, to one decimal
  int mass = 1;           // kg
  float dragCofficient = 0.47f;
  float height = 0;  // launch height above the landing ground, m
  Ref<Object> cannonBallTemplate;
  Ref<Slider> speedSlider, massSlider, diameterSlider;
  Ref<Label> speedValText, massValText, diameterValText, angleText, angleTextRightSide;
  Ref<Toggle> resultantVelocity, verticalVelocity, horizontalVelocity, accelerationVector, airResistanceToggle;
  int maxBallsToShoot = 4;
  int shootCount = 0;  // balls launched and not yet landed or removed
  float ResultantFactor = 0.2f;
  float accelerationFactor = 0.09f;
  float verticalVelocityFactor = 0.2f;
  float horizontalVelocityFactor = 0.2f;
  float alphaValueVelocityVector = 0.5f;  // the vertical arrow's opacity at 90°, where it lies on the resultant

  bool AirResistance() const { return airResistanceToggle && airResistanceToggle->IsOn(); }
  static bool On(const Ref<Toggle>& t) { return t && t->IsOn(); }

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace ProjectileMotion
