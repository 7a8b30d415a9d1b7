/*
 * Works out numbers and text from a Circuit passed by const reference, keeping no state of its
 * own. Capacitance in farads is the base: charge and energy take it, apply a voltage and are
 * scaled to picounits at the end. For the voltmeter, SideSign gives a part's sign, ProbeSide
 * compares it with the probe's colour, and MeterReading picks a magnitude that MeterText then
 * signs.
 */
#include "simulations/physics/parallel_plate_capacitor/capacitor_rules.h"

#include <cmath>

#include "engine/core/format.h"
#include "simulations/common/parallel_plate.h"

namespace CapacitorLab {

namespace capacitor = explore::capacitor;

double Capacitance_F(const Circuit& c) {
  // Written as !(x > 0) so that a NaN fails too; it also keeps a zero gap from being a divisor.
  if (!(c.areaMm2 > 0) || !(c.separationMm > 0)) return 0;
  return capacitor::Capacitance(c.areaMm2, c.separationMm);
}

double Capacitance_pF(const Circuit& c) { return Capacitance_F(c) * capacitor::kPico; }

double Charge_pC(const Circuit& c, float volts) {
  return capacitor::PlateCharge(Capacitance_F(c), volts) * capacitor::kPico;
}

double Energy_pJ(const Circuit& c, float volts) {
  return capacitor::StoredEnergy(Capacitance_F(c), volts) * capacitor::kPico;
}

std::string PicoText(double value, const char* unit) { return explore::FormatReading(value, 2, unit); }
std::string AreaText(float mm2) { return explore::FormatReading(mm2, 0, "mm²"); }
std::string SeparationText(float mm) { return explore::FormatReading(mm, 1, "mm"); }

ReadOut ReadOutFor(ToggleType type, const Circuit& c) {
  auto shown = [](double picounits, const char* unit) {
    return ReadOut{PicoText(picounits, unit), static_cast<float>(picounits / kBarFullScale), {}};
  };
  float volts = c.plateConnected ? c.batteryVolts : c.heldVolts;
  switch (type) {
    case ToggleType::capacitor:
      return shown(Capacitance_pF(c), "pF");
    case ToggleType::topPlateCharges: {
      ReadOut r = shown(Charge_pC(c, volts), "pC");
      // Strictly above zero: emptied plates give false here, though SideSign counts zero volts as
      // a positive top.
      r.positive = volts > 0;
      return r;
    }
    case ToggleType::storedEnergy:
      return shown(Energy_pJ(c, volts), "pJ");
  }
  return {};
}

Charges SideSign(bool top, float volts) {
  bool positiveTop = volts >= 0;
  return top == positiveTop ? Charges::Positive : Charges::Negative;
}

ConnectionType ProbeSide(Wire wire, Charges sign) {
  if (wire == Wire::None || sign == Charges::None) return ConnectionType::None;
  // With None ruled out, each comparison is a yes or no, and equal answers mean a match: black on
  // negative is false == false, so its own plate.
  bool own = (wire == Wire::Red) == (sign == Charges::Positive);
  return own ? ConnectionType::CorrectPlate : ConnectionType::OppositePlate;
}

std::string MeterText(ConnectionType red, ConnectionType black, float magnitude) {
  using C = ConnectionType;
  if (red == C::CorrectPlate && black == C::CorrectPlate) return explore::FormatReading(magnitude, 3, "V");
  if (red == C::OppositePlate && black == C::OppositePlate) return explore::FormatReading(-magnitude, 3, "V");
  if ((red == C::CorrectPlate && black == C::OppositePlate) || (red == C::OppositePlate && black == C::CorrectPlate))
    return explore::FormatReading(0.0f, 3, "V");
  return "?";
}

std::string MeterReading(const ProbeContact& red, const ProbeContact& black, const Circuit& c) {
  // An empty role never equals a WireType, so a probe touching nothing ends at "?"; so do probes
  // on two different roles.
  auto both = [&](WireType role) { return red.role == role && black.role == role; };
  float value = 0;
  if (both(WireType::alwaysCharging))
    value = std::fabs(c.batteryVolts);
  else if (both(WireType::charging))
    value = (c.plateConnected || c.bulbConnected) ? std::fabs(c.batteryVolts) : std::fabs(c.heldVolts);
  else if (both(WireType::discharging) && c.bulbConnected)
    value = std::fabs(c.heldVolts);
  else
    return "?";
  return MeterText(red.side, black.side, value);
}

}  // namespace CapacitorLab
