#pragma once
// The tug of war as plain rules. Team pulls are in newtons; the cart's body has mass 1 and feels (red - blue) / 90,
// so it moves as a 90 kg cart pulled by the forces shown. Red pulls towards +x, blue towards -x.
#include <string>

#include "simulations/common/speedometer.h"

namespace Basics {

constexpr float kForceScale = 90;     // newtons for each unit of force on the body, so the cart weighs 90 kg
constexpr float kCartMass = 90;       // kilograms, as the pupil sees it
constexpr float kBarLength = 2;       // a bar's x scale for kForceScale newtons
constexpr float kBarRate = 2;         // x scale a bar may change per second
constexpr float kBarHeight = 3;       // a bar's y scale
constexpr float kFullScaleSpeed = 5;  // m/s at the end of the speedometer's dial

// The force on the cart's body: positive towards the red team.
constexpr float NetForce(float blue, float red) { return (red - blue) / kForceScale; }

struct BarTargets {
  float sum, left, right;
};
constexpr BarTargets Bars(float blue, float red) {
  return {kBarLength * (red / kForceScale - blue / kForceScale), kBarLength * (blue / -kForceScale),
          kBarLength * (red / kForceScale)};
}

// A bar's x scale moves towards its target by at most `maxStep`, landing when closer than that.
float StepBar(float current, float target, float maxStep);

// The speedometer needle follows the square of the speed: 0 at rest, a quarter of the sweep at half speed.
inline float NeedleAngle(float speedSquared) {
  return explore::speedometer::NeedleAngle(speedSquared, kFullScaleSpeed);
}
// The speed a needle angle reads on the dial.
inline float DialSpeed(float angle) { return explore::speedometer::DialSpeed(angle, kFullScaleSpeed); }

// "150N": the value in plain shortest form and the unit.
std::string ForceText(float newtons);

}  // namespace Basics
