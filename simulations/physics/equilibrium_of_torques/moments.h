#pragma once
// The balance beam as plain rules. A weight's `Power` is its mass in kilograms; on the lab's Earth g = 10 N/kg, and a
// hook's arm is its local x along the beam in tenths of a metre. The lab's net torque counts each hung weight as
// Power × 10 × the whole part of its arm, so weights on the right arm give positive values.
#include <optional>
#include <string>

namespace Torque {

constexpr float kGravity = 10;  // N per kg
constexpr float kMetresPerArmUnit = 0.1f;
constexpr float kTorqueScale = 1000;  // the net torque is T / 1000
constexpr float kFreeTorque = 100;    // the torque on a free beam for each unit of net torque
constexpr float kTweenTime = 1;       // seconds to a stepped tilt
constexpr float kLevelTolerance = 1;  // degrees within which the beam counts as level

// One weight's moment in the lab's units: a hook at x 2.7 counts as arm 2 (cut toward zero).
int Moment(float power, float arm);
// The net torque from the sum of moments T.
float NetTorque(int moments);
// The beam's angle when it eases onto one: level, for equal moments. A beam pivoted at its middle cannot rest at a
// slant under unequal moments, however small the difference, so any other torque turns it freely onto its stop.
std::optional<float> SteppedTilt(int moments);
// Level within a degree either way of 0 (or 360).
bool Level(float angle);
// A weight's moment about the pivot in newton metres, W × d, for the pupil's read-out.
float MomentNewtonMetres(float power, float arm);

// What the moments do to the beam; a supported beam stays level whatever they are.
std::string VerdictText(float anticlockwise, float clockwise, bool supported);

// "5 kg", "50 N", "10 N m".
std::string MassText(float kilograms);
std::string WeightText(float kilograms);
std::string MomentText(float newtonMetres);

}  // namespace Torque
