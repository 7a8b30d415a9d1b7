/*
 * Turns the contact's place into a turn count, and that count into a share of the current that
 * scales electron speed, needle angle and room brightness. The functions keep no state.
 */
#include "simulations/physics/rheostat/rheostat.h"

#include <algorithm>

#include "engine/core/format.h"

namespace RHEOSTAT_LAB {

constexpr float kSpeedScale = 5;

float ClampContact(float x) { return std::clamp(x, kLeftEnd, kRightEnd); }

int ContactValue(float x) {
  // At x = 0 this is 3.05 / 6.419 * 24 = 11.4, cut to 11. kTravel is slightly shorter than the
  // distance between the ends, so the right end gives just over 24 and truncation cannot drop it
  // to 23.
  return explore::TruncateToInt((ClampContact(x) - kLeftEnd) / kTravel * static_cast<float>(kLastPosition));
}

std::string CornerName(int child, int value) {
  if (child < kCircuitCorners) return "";
  int block = (child - kCircuitCorners) / kBlock;
  int within = (child - kCircuitCorners) % kBlock;
  if (within >= kTurnCorners) return "";
  return block < value + 1 ? "P" : "P1";
}

int TurnsIn(int value) { return std::clamp(value, 0, kLastPosition) + 1; }

float CurrentShare(int value) {
  return (kBulbOhms + kOhmsPerTurn) / (kBulbOhms + kOhmsPerTurn * static_cast<float>(TurnsIn(value)));
}

// The electrons' drift speed is proportional to the current.
float ElectronAdvance(float dt, float speedFactor, int value) {
  return dt * speedFactor * kSpeedScale * CurrentShare(value);
}

float NeedleAngle(int value) { return -kFullSwingDegrees * CurrentShare(value); }

float RoomGrey(int value) { return 0.25f + 0.5f * CurrentShare(value); }

}  // namespace RHEOSTAT_LAB
