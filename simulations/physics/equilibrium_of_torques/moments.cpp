/*
 * These stateless functions turn masses and arms into moments, net torque and the pupil's texts;
 * both the beam's motion and its readout rest on them.
 */
#include "simulations/physics/equilibrium_of_torques/moments.h"

#include <cmath>

#include "engine/core/format.h"

namespace Torque {

int Moment(float power, float arm) {
  // The arm is cut before multiplying: 5 kg at 2.7 gives 50 × 2 = 100, not 135.
  return static_cast<int>(std::lround(power * kGravity)) * static_cast<int>(std::trunc(arm));
}

float NetTorque(int moments) { return moments == 0 ? 0 : static_cast<float>(moments) / kTorqueScale; }

// An empty result tells the caller to let physics turn the beam.
std::optional<float> SteppedTilt(int moments) {
  if (moments == 0) return 0.0f;
  return std::nullopt;
}

// The second test catches angles just under a full turn, such as 359.5.
bool Level(float angle) { return std::fabs(angle) < kLevelTolerance || std::fabs(angle) > 360 - kLevelTolerance; }

float MomentNewtonMetres(float power, float arm) { return power * kGravity * std::trunc(arm) * kMetresPerArmUnit; }

std::string VerdictText(float anticlockwise, float clockwise, bool supported) {
  if (supported) return "The supports hold it level";
  if (anticlockwise == clockwise) return "Equal moments: balanced";
  return anticlockwise > clockwise ? "Left side goes down" : "Right side goes down";
}

std::string MassText(float kilograms) { return explore::FormatGeneral(kilograms) + " kg"; }
std::string WeightText(float kilograms) { return explore::FormatGeneral(kilograms * kGravity) + " N"; }
std::string MomentText(float newtonMetres) { return explore::FormatGeneral(newtonMetres) + " N m"; }

}  // namespace Torque
