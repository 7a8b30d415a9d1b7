#pragma once
// The slider lab's rules as plain functions: the plates' area and gap from the sliders, the capacitance, charge and
// energy (C = ε₀A/d, Q = |CV|, U = ½CV², from the shared parallel-plate physics) and how the read-outs print them,
// the voltmeter's reading from where its wire ends rest, the switch and the plates, the grids' spacing and the
// blades' snap.
#include <string>

#include "engine/core/math.h"

namespace CapacitorLab {

constexpr double kSliderEpsilon0 = 8.854e-12;  // this lab's permittivity, in double precision

// The plates' area (mm²) and gap (mm) from the sliders' fractions.
double SliderArea(double areaFraction);
double SliderSeparation(double heightFraction);

// The bars a wire end of the meter can rest on, by the tags the scene gives them.
enum class MeterBar { None, UpperBattery, LowerBattery, Upper, Lower, BulbUpper, BulbLower };
// "T6" upper battery bar, "T7" lower battery bar, "T8" upper bar, "T9" lower bar, "T11" and "T12" the bulb's upper
// and lower bars; any other tag is no bar.
MeterBar BarTagged(const std::string& tag);

// The lab at one moment: the plates, the switch and where the meter's wire ends rest.
struct SliderCircuit {
  double areaMm2 = 0, separationMm = 0;
  float batteryVolts = 0;       // signed
  float heldVolts = 0;          // the voltage the plates hold, signed
  bool joinedToBattery = true;  // the blades at the battery
  bool joinedToBulb = false;    // the blades at the bulb, with a charge to light it
  MeterBar red = MeterBar::None, black = MeterBar::None;
};

double SliderCapacitance_pF(double areaMm2, double separationMm);
// The charge (pC) and energy (pJ) the plates hold: from the battery while joined, else from the held voltage.
double SliderCharge_pC(const SliderCircuit& c);
double SliderEnergy_pJ(const SliderCircuit& c);

// Two decimals, always shown, halves to the even neighbour: "0.30", "1.77", so that read-outs side by side agree.
std::string Round2Text(double value);
// A read-out's number as the bars show it: a magnitude rounded to two decimals.
double ShownValue(double value);
// The read-out's text for a value and its unit: "0.38 pF".
std::string ReadOutText(double value, const char* unit);
std::string SliderAreaText(double mm2);       // "200 mm²"
std::string SliderSeparationText(double mm);  // "4.67 mm"

// The voltmeter's reading: the battery's voltage across the battery's bars, or across the plates while they are
// joined to it; the held voltage across the plates (or the bulb's bars while it is joined) once parted; "?" for any
// other placing. The sign is minus with the red end on the lower side.
std::string SliderMeterText(const SliderCircuit& c);

// The plate grids' spacing: wide for a weak battery, close for a strong one, opening up as the plates part.
explore::Vec2 PlateGridSpacing(int batteryIndex, double heightFraction);
// The battery's index into the spacing table, 0 (at 0) to 6 (at either end of the slider).
int BatteryIndex(float sliderValue, float sliderMax);

// How many charge symbols a plate shows for its charge (pC): one for each kChargePerSymbol, at least one while it
// holds any, and no more than the pool holds.
constexpr double kChargePerSymbol = 0.04;
int ChargeSymbolCount(double charge_pC, int pool);
// How many field lines run between the plates: one for every two charge signs, so that the field thins out with the
// charge as the signs do (E = Q / ε₀A), at least one while the plates hold any charge.
constexpr double kChargePerFieldLine = 2 * kChargePerSymbol;
int FieldLineCount(double charge_pC, int pool);

// The z angle (degrees) that turns a blade about its hinge to point at a finger (dx, dy) away: a blade that stands
// up from its hinge points up at 0°, one that hangs down points down; both turn anticlockwise as the angle grows.
float BladeAngleTowards(float dx, float dy, bool hangsDown);

// The snap of a blade let go at `angle`: to the nearer end, or in light-bulb mode also to the middle.
float SnapAngle(float angle, float min, float max, bool bulbMode);

}  // namespace CapacitorLab
