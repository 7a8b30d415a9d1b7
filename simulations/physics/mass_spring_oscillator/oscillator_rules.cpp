/*
 * Turns the lab's settings and a weight's motion into masses, coil pictures, note text, arrow
 * sizes and periods. The functions hold no state of their own, so each result rests on its
 * arguments and the constants. For the arrows, a speed or acceleration first becomes a capped tip
 * height, and the head's direction and size are then read from a tip.
 */
#include "simulations/physics/mass_spring_oscillator/oscillator_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace SpringAndMasses_Physics {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kLookStart = 0.3f, kLookStep = 0.3f;  // N/m
constexpr float kHeadLength = 0.2f;                   // metres: an arrow shorter than this has a smaller head
constexpr float kCustomStart = -18;                   // "Custom" in this lab
}  // namespace

// Times kMassScale, L1 gives 0.001 × 50 = 0.05 kg and L4 0.25 kg.
float MassForLayer(const std::string& layer, float current) {
  if (layer == "L1") return 0.001f;
  if (layer == "L2" || layer == "L3") return 0.002f;  // the two 100 g weights
  if (layer == "L4") return 0.005f;
  return current;
}

int CoilLook(float strength, int count) {
  if (count <= 0) return 0;
  // A hair over the step, so that 1.5 N/m, (1.5 − 0.3) / 0.3 = 4 in exact arithmetic, is not floored to 3.
  int i = static_cast<int>(std::floor((strength - kLookStart) / kLookStep + 1e-4f));
  // 3 N/m gives index 9, so a shorter list shows its last picture.
  return std::clamp(i, 0, count - 1);
}

float GravityPreset(int index) { return explore::gravity_list::Preset(index, kCustomStart); }

int PresetOfGravity(float gravity) { return explore::gravity_list::EntryOf(gravity); }

// Gravity's y component is negative when it pulls down, hence the absolute value.
float RestStretch(float m, float g, float k) { return k <= 0 ? 0 : m * std::fabs(g) / k; }

std::string FloorLine(int spring, float restStretch, float floorDrop) {
  std::string on = "Spring " + std::to_string(spring) + ": at rest it ";
  std::string at = explore::FormatFixed(restStretch, 1) + " m";
  // The unrounded lengths are compared, and a tie reads as past the floor.
  if (restStretch < floorDrop) return on + "hangs mg/k = " + at + " down.";
  return on + "would hang mg/k = " + at + " down, past the floor.";
}

bool InWindowOne(float x, float y) { return x > -1 && x < 0.1f && y > -2 && y < -1; }
bool InWindowTwo(float x, float y) { return x > 1.2f && x < 2.4f && y > -2 && y < -1; }

float VelocityTip(float vy, float divisor) {
  return divisor == 0 ? 0 : std::clamp(vy / divisor, -kLongestArrow, kLongestArrow);
}
float AccelerationTip(float ay, float divisor) {
  return divisor == 0 ? 0 : std::clamp(ay / divisor, -kLongestArrow, kLongestArrow);
}
bool VelocityHeadUp(float tip) { return tip >= 0; }
bool AccelerationHeadUp(float tip) { return tip >= 0; }
float TipWithin(float tip, float baseY, float lowestY, float highestY) {
  // Taking 0 into both limits keeps them in the order clamp requires; a base already below lowestY
  // gets no downward arrow.
  return std::clamp(tip, std::min(lowestY - baseY, 0.0f), std::max(highestY - baseY, 0.0f));
}
float HeadScale(float tip) { return std::clamp(std::abs(tip) / kHeadLength, 0.0f, 1.0f); }

double Period(double m, double k) { return 2 * kPi * std::sqrt(m / k); }

// Needs k/m greater than gamma²: at or beyond critical damping there is no period to return.
double DampedPeriod(double m, double k, double c) {
  double gamma = c / (2 * m);
  return 2 * kPi / std::sqrt(k / m - gamma * gamma);
}

}  // namespace SpringAndMasses_Physics
