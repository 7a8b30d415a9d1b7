#pragma once
// The speedometer of the mechanics labs: a needle that stands at 359° at rest and sweeps 180° clockwise as the
// square of the speed goes from 0 to the square of the dial's full speed, staying at 179° beyond. Because the needle
// follows the square of the speed, the dial's marks must too: half the full speed sits at a quarter of the sweep.
// The dial and its marks are laid out by speedometer.libsonnet from the same rule.
namespace explore::speedometer {

constexpr float kRest = 359;   // degrees at rest
constexpr float kSweep = 180;  // degrees from rest to the dial's end

// The needle's z angle for a squared speed, on a dial whose end reads `fullSpeed`.
float NeedleAngle(float speedSquared, float fullSpeed);
// The speed that a needle angle reads on that dial.
float DialSpeed(float angle, float fullSpeed);

}  // namespace explore::speedometer
