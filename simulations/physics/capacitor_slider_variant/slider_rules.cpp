/*
 * Works out the lab's numbers and texts from the arguments alone and keeps no state between calls.
 * Charge and energy both start from the capacitance and one choice of voltage: the battery's while
 * the blades join it, the held one otherwise. Symbol and line counts use the same two-decimal
 * magnitude as the read-outs, so the picture agrees with the printed number. The meter picks its
 * voltage separately, by where its two wire ends rest.
 */
#include "simulations/physics/capacitor_slider_variant/slider_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/format.h"
#include "simulations/common/parallel_plate.h"

namespace CapacitorLab {

namespace {
constexpr int kSpacingTable[] = {70, 60, 50, 40, 30, 20, 10};

// The battery reads to the same three decimals as the plates it charges, so that the meter never changes precision.
std::string Volts(float v) { return explore::WithMinusSign(explore::FormatFixed(v, 3) + " V"); }
std::string Held(float v) { return explore::WithMinusSign(explore::FormatFixed(v, 3) + " V"); }
}  // namespace

double SliderArea(double f) { return 100 + 300 * f; }
double SliderSeparation(double f) { return 2 + 8 * f; }

MeterBar BarTagged(const std::string& tag) {
  if (tag == "T6") return MeterBar::UpperBattery;
  if (tag == "T7") return MeterBar::LowerBattery;
  if (tag == "T8") return MeterBar::Upper;
  if (tag == "T9") return MeterBar::Lower;
  if (tag == "T11") return MeterBar::BulbUpper;
  if (tag == "T12") return MeterBar::BulbLower;
  return MeterBar::None;
}

double SliderCapacitance_pF(double areaMm2, double separationMm) {
  return explore::capacitor::Capacitance(areaMm2, separationMm, kSliderEpsilon0) * explore::capacitor::kPico;
}

namespace {
float PlatesVolts(const SliderCircuit& c) { return c.joinedToBattery ? c.batteryVolts : c.heldVolts; }
}  // namespace

// Picofarads times volts are already picocoulombs, so no further scaling is needed.
double SliderCharge_pC(const SliderCircuit& c) {
  return explore::capacitor::PlateCharge(SliderCapacitance_pF(c.areaMm2, c.separationMm), PlatesVolts(c));
}

double SliderEnergy_pJ(const SliderCircuit& c) {
  return explore::capacitor::StoredEnergy(SliderCapacitance_pF(c.areaMm2, c.separationMm), PlatesVolts(c));
}

std::string Round2Text(double v) { return explore::FormatReading(v, 2); }
double ShownValue(double v) { return std::fabs(explore::RoundHalfEven(v, 2)); }
std::string ReadOutText(double value, const char* unit) { return Round2Text(ShownValue(value)) + " " + unit; }
std::string SliderAreaText(double mm2) {
  return explore::FormatGeneral(explore::RoundHalfEven(static_cast<float>(mm2))) + " mm²";
}
std::string SliderSeparationText(double mm) { return Round2Text(mm) + " mm"; }

std::string SliderMeterText(const SliderCircuit& c) {
  using B = MeterBar;
  float V = c.batteryVolts, P = c.heldVolts;
  // Tested before the switch, so the battery's own bars read its voltage even while the blades are
  // open.
  if (c.red == B::UpperBattery && c.black == B::LowerBattery) return Volts(V);
  if (c.black == B::UpperBattery && c.red == B::LowerBattery) return Volts(-V);
  // Across the plates from either end of their wires: the upper bars are one side, the lower bars the other.
  auto across = [&c](B upper, B lower) {
    return (c.red == B::Upper || c.red == upper) && (c.black == B::Lower || c.black == lower);
  };
  auto reversed = [&c](B upper, B lower) {
    return (c.black == B::Upper || c.black == upper) && (c.red == B::Lower || c.red == lower);
  };
  if (c.joinedToBattery) {
    if (across(B::UpperBattery, B::LowerBattery)) return Volts(V);
    if (reversed(B::UpperBattery, B::LowerBattery)) return Volts(-V);
  }
  if (c.joinedToBulb) {
    if (across(B::BulbUpper, B::BulbLower)) return Held(P);
    if (reversed(B::BulbUpper, B::BulbLower)) return Held(-P);
  }
  if (!c.joinedToBattery) {
    // Passing the plate bars themselves adds no alternatives, so with the switch open a battery or
    // bulb bar paired with a plate falls through to "?".
    if (across(B::Upper, B::Lower)) return Held(P);
    if (reversed(B::Upper, B::Lower)) return Held(-P);
  }
  return "?";
}

int BatteryIndex(float value, float max) {
  if (!(max > 0)) return 0;
  // Truncation drops part steps and abs drops the sign: 3.9 of 6 and -3.9 of 6 both give 3.
  return std::clamp(std::abs(explore::TruncateToInt(value / max * 6)), 0, 6);
}

explore::Vec2 PlateGridSpacing(int batteryIndex, double heightFraction) {
  if (batteryIndex == 0) return {70, 70};
  // Index 3 at half the gap's travel gives 40 + 10 = 50 across and 25 down.
  float x =
      static_cast<float>(kSpacingTable[std::clamp(batteryIndex, 0, 6)] + explore::TruncateToInt(heightFraction * 20));
  return {std::max(x, 10.0f), std::max(std::floor(x / 2), 5.0f)};
}

int ChargeSymbolCount(double q, int pool) {
  double shown = ShownValue(q);
  // An empty plate must leave here, since the clamp below would give it one symbol; a pool of 0
  // would put the clamp's upper bound under its lower one.
  if (shown == 0 || pool <= 0) return 0;
  // 0.57 / 0.04 = 14.25 gives 14 symbols, while 0.01 / 0.04 rounds to 0 and is lifted to 1.
  return std::clamp(static_cast<int>(std::lround(shown / kChargePerSymbol)), 1, pool);
}

int FieldLineCount(double q, int pool) {
  double shown = ShownValue(q);
  if (shown == 0 || pool <= 0) return 0;
  return std::clamp(static_cast<int>(std::lround(shown / kChargePerFieldLine)), 1, pool);
}

float BladeAngleTowards(float dx, float dy, bool hangsDown) {
  constexpr float kDegrees = 57.29578f;
  // The arguments are swapped from the usual atan2 order so that 0° lies along the blade's rest
  // direction, not the x axis.
  return hangsDown ? std::atan2(dx, -dy) * kDegrees : std::atan2(-dx, dy) * kDegrees;
}

float SnapAngle(float angle, float min, float max, bool bulbMode) {
  if (bulbMode) {
    float dMin = std::fabs(angle - min), dZero = std::fabs(angle), dMax = std::fabs(angle - max);
    // Ties here go to min, then to the middle, which is angle 0 whatever the two ends are.
    if (dMin <= dZero && dMin <= dMax) return min;
    return dZero <= dMax ? 0 : max;
  }
  return std::fabs(angle - min) < std::fabs(angle - max) ? min : max;
}

}  // namespace CapacitorLab
