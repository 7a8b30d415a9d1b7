#pragma once
// The speedometer of the mechanics labs: a needle that stands at 359° at rest and sweeps 180° clockwise as the
// speed goes from 0 to the dial's full speed, staying at 179° beyond. The dial is linear, so its marks are evenly
// spaced and a pupil can read any speed between them; speedometer.libsonnet lays them out by the same rule.
namespace explore::speedometer {

constexpr float kRest = 359;   // degrees at rest
constexpr float kSweep = 180;  // degrees from rest to the dial's end

// The needle's z angle for a speed (its size: the dial does not show direction), on a dial whose end reads
// `fullSpeed`.
float NeedleAngle(float speed, float fullSpeed);
// The speed that a needle angle reads on that dial.
float DialSpeed(float angle, float fullSpeed);

}  // namespace explore::speedometer
