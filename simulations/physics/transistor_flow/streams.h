#pragma once
// The rules of the two electron streams, as plain functions: how hard an electron is launched, which base electrons
// are nudged on, and how the collector's gate follows the base's flap.
#include "engine/core/math.h"

namespace TRANSISTOR_LAB {

using explore::Vec2;
using explore::Vec3;

// A launch pushes along +x for one physics step.
constexpr Vec2 kLaunchForce{25, 0};
// Base electrons leave at most this often, in game seconds.
constexpr float kBaseLaunchInterval = 0.2f;
// A base electron slower than this (speed squared, units² per second²) is set going again at kNudgeVelocity.
constexpr float kSlowSquaredSpeed = 1;
constexpr Vec2 kNudgeVelocity{2, 0};

// Whether a base electron in flight is set going again this step: a slow one while the base stream runs. While it is
// held every electron in the circuit stands still, wherever it is.
bool NeedsNudge(Vec2 velocity, bool baseHeld);
// The Euler angles that mirror a turn: the same about x and y, the opposite about z.
Vec3 MirroredEuler(Vec3 target);

}  // namespace TRANSISTOR_LAB
