/*
 * Prepares the physics when the lab's hub is created, then on each frame carries the sliders'
 * values into the hub's fields and writes those fields out as readings. The text is made from the
 * stored fields, not from the sliders, so a reading shows the rounded value. The launch angle is
 * not set here.
 */
#include "simulations/physics/projectile_motion/settings.h"

#include "engine/core/format.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/scene/world.h"
#include "simulations/physics/projectile_motion/flight.h"

namespace ProjectileMotion {

COMPONENT(ProjectileMotion,
          FIELDS(initialSpeed, launchAngle, diameter, mass, dragCofficient, height, cannonBallTemplate, speedSlider,
                 massSlider, diameterSlider, speedValText, massValText, diameterValText, angleText, angleTextRightSide,
                 resultantVelocity, verticalVelocity, horizontalVelocity, accelerationVector, airResistanceToggle,
                 maxBallsToShoot, shootCount, ResultantFactor, accelerationFactor, verticalVelocityFactor,
                 horizontalVelocityFactor, alphaValueVelocityVector));

namespace {}

void ProjectileMotion::OnCreate() {
  // The step length is set on the shared clock, so ExitGame::OnClickExit has to set it to
  // kDefaultStep on leaving.
  explore::Time::SetStepLength(kLabStep);
  explore::Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer);
  // A scene holds one hub: a second one removes the first and takes its place.
  Register();
}

void ProjectileMotion::OnFrame() {
  // Speed and mass drop their fraction, so 10.9 on the slider is stored as 10. Without a slider
  // the field keeps its value.
  if (speedSlider) initialSpeed = explore::TruncateToInt(speedSlider->Value());
  if (massSlider) mass = explore::TruncateToInt(massSlider->Value());
  if (diameterSlider) diameter = RoundTo(diameterSlider->Value(), 1);
  if (speedValText) speedValText->SetText(explore::FormatReading(static_cast<float>(initialSpeed), 0, "m/s"));
  if (massValText) massValText->SetText(explore::FormatReading(static_cast<float>(mass), 0, "kg"));
  if (diameterValText) diameterValText->SetText(explore::FormatReading(diameter, 1, "m"));
}

}  // namespace ProjectileMotion
