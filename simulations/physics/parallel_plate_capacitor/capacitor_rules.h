#pragma once
// The capacitor lab's rules as plain functions of the circuit the model holds: the capacitance, charge and energy
// (C = ε₀A/d, Q = |CV|, U = ½CV², from the shared parallel-plate physics), what each read-out and the voltmeter show
// of them, and the signs the plates and the probes take.
#include <optional>
#include <string>

// The three read-outs (declared outside the lab's namespace, as the scene names them).
enum class ToggleType { capacitor, topPlateCharges, storedEnergy };

namespace CapacitorLab {

enum class Charges { None, Positive, Negative };
enum class ConnectionType { None, OppositePlate, CorrectPlate };
enum class WireType { charging, discharging, alwaysCharging };
enum class Wire { None, Black, Red };

constexpr float kBatteryFullScale = 1.5f;  // volts at the battery slider's end
constexpr float kBarFullScale = 3;         // picounits at a full read-out bar

// The circuit at one moment: all that the read-outs and the voltmeter are worked out from.
struct Circuit {
  float batteryVolts = 0;       // signed
  float heldVolts = 0;          // the voltage the plates hold, signed
  float areaMm2 = 0;            // 0 until the area handle has reported
  float separationMm = 0;       // 0 until the gap handle has reported
  bool plateConnected = false;  // joined to the battery
  bool bulbConnected = false;   // joined to the bulb
};

// C in farads, or 0 while the area or the gap is not yet known.
double Capacitance_F(const Circuit& c);
double Capacitance_pF(const Circuit& c);
// Q = |C V| in picocoulombs and U = ½ C V² in picojoules at a voltage: the battery's or the one the plates hold.
double Charge_pC(const Circuit& c, float volts);
double Energy_pJ(const Circuit& c, float volts);

// A picounit read-out to two places, with its unit: "1.77 pF".
std::string PicoText(double value, const char* unit);
std::string AreaText(float mm2);       // "240 mm²"
std::string SeparationText(float mm);  // "4.4 mm"

// What one read-out shows: its text, its bar's fill (picounits over the full scale) and, for the charge, whether the
// bar shows a positive top plate. Joined to the battery the charge and energy follow the battery; otherwise they show
// what the plates hold.
struct ReadOut {
  std::string text;
  float fill = 0;
  std::optional<bool> positive;
};
ReadOut ReadOutFor(ToggleType type, const Circuit& c);

// The sign a part on the top (or bottom) wire shows at a voltage: the top side is positive for V ≥ 0.
Charges SideSign(bool top, float volts);
// How a probe of one colour touches a part of this sign: the red on a positive part or the black on a negative one is
// on its own plate.
ConnectionType ProbeSide(Wire wire, Charges sign);
// The voltmeter's text for the two probes' contacts and the value they read: "1.500 V", "-1.500 V", "0.000 V" or "?".
std::string MeterText(ConnectionType red, ConnectionType black, float magnitude);

// What a voltmeter probe rests on: the role of the part it touches (none when it touches none) and its side.
struct ProbeContact {
  std::optional<WireType> role;
  ConnectionType side = ConnectionType::None;
};
// The voltmeter's reading with both probes placed: the battery's voltage across its own terminals, the battery's or
// the plates' across the charging side, the plates' across the bulb's side while it is joined; "?" otherwise.
std::string MeterReading(const ProbeContact& red, const ProbeContact& black, const Circuit& c);

}  // namespace CapacitorLab
