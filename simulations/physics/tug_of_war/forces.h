#pragma once
// The tug of war as plain rules. Team pulls are in newtons; the cart's body has mass 1 and feels (red - blue) / 90,
// so it moves as a 90 kg cart pulled by the forces shown. Red pulls towards +x, blue towards -x.
#include <string>

#include "simulations/common/speedometer.h"

namespace Basics {

constexpr float kForceScale = 90;  // newtons for each unit of force on the body, so the cart weighs 90 kg
constexpr float kCartMass = 90;    // kilograms, as the pupil sees it
constexpr float kBarLength = 2;    // a bar's x scale for kForceScale newtons
// x scale a bar may change per second: a drop's largest change, one 150 N member (3.3), is drawn within 0.3 s,
// so an arrow never stands for long at a length its value label does not read.
constexpr float kBarRate = 12;
constexpr float kBarHeight = 3;       // a bar's y scale
constexpr float kFullScaleSpeed = 5;  // m/s at the end of the speedometer's dial
// Metres the cart may roll either way before a stop post holds it: enough for 1 m/s² to carry it 4.5 m in 3 s.
constexpr float kTravel = 4.6f;

// The force on the cart's body: positive towards the red team.
constexpr float NetForce(float blue, float red) { return (red - blue) / kForceScale; }

struct BarTargets {
  float sum, left, right;
};
constexpr BarTargets Bars(float blue, float red) {
  return {kBarLength * (red / kForceScale - blue / kForceScale), kBarLength * (blue / -kForceScale),
          kBarLength * (red / kForceScale)};
}

// Whether the cart, `offset` metres from its start, stands against a stop post while the resultant `net` pulls it
// into the post: the post then pushes back as hard, so nothing is left unbalanced.
constexpr bool Pinned(float offset, float net) {
  return (offset >= kTravel && net > 0) || (offset <= -kTravel && net < 0);
}

// A bar's x scale moves towards its target by at most `maxStep`, landing when closer than that.
float StepBar(float current, float target, float maxStep);

// The speedometer needle turns in proportion to the speed: 0 at rest, half the sweep at half the dial's speed.
inline float NeedleAngle(float speed) { return explore::speedometer::NeedleAngle(speed, kFullScaleSpeed); }
// The speed a needle angle reads on the dial.
inline float DialSpeed(float angle) { return explore::speedometer::DialSpeed(angle, kFullScaleSpeed); }

// "150 N": the value to the newton, a space and the unit.
std::string ForceText(float newtons);

}  // namespace Basics
