#pragma once
// The physics of a parallel-plate capacitor, shared by the capacitor labs: capacitance from the plates' area and gap,
// the charge and energy at a voltage, what a parted capacitor's voltage becomes when its plates are moved (its charge
// has nowhere to go), and the two ways the labs run a discharge through a bulb.
namespace explore::capacitor {

constexpr double kEpsilon0 = 8.854188e-12;  // permittivity of free space, F/m
constexpr double kPico = 1e12;              // farads, coulombs and joules to pF, pC and pJ
constexpr double kMm2PerM2 = 1e6;
constexpr double kMmPerM = 1000;

// C = ε0 A / d, in farads.
double Capacitance(double areaMm2, double separationMm, double epsilon0 = kEpsilon0);
// Q = |C V| in coulombs: the magnitude on either plate.
double PlateCharge(double capacitance, double volts);
// U = C V² / 2 in joules.
double StoredEnergy(double capacitance, double volts);

// Plates parted from every source keep their charge Q = C V, so a new capacitance changes the voltage:
// V' = V C / C'. The sign of V is kept.
double HeldVoltageAfterChange(double volts, double oldCapacitance, double newCapacitance);

// The bulb lab's straight-ramp discharge time, in seconds: longer for larger plates and narrower gaps, in step with
// the control positions (0 to 1), and in proportion to the voltage up to the battery's full 1.5 V.
constexpr double kFullScaleVolts = 1.5;
double RampDischargeTime(double heldVolts, double baseSeconds, double areaPosition, double separationPosition);

// The slider lab's exponential discharge: the factor by which charge falls in one step of dt seconds through a bulb
// of resistance r, exp(-dt / (sqrt(A / d) r C)), with A in mm², d in mm and C in pF. Energy falls by its square.
double DischargeFactor(double dt, double areaMm2, double separationMm, double resistance, double capacitancePf);

}  // namespace explore::capacitor
