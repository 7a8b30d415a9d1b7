/*
 * Stateless formulas over plate sizes in mm² and mm, where the capacitance from one is the input
 * to others.
 */
#include "simulations/common/parallel_plate.h"

#include <algorithm>
#include <cmath>

namespace explore::capacitor {

double Capacitance(double areaMm2, double separationMm, double epsilon0) {
  return areaMm2 / kMm2PerM2 * epsilon0 / (separationMm / kMmPerM);
}

double PlateCharge(double capacitance, double volts) { return std::fabs(capacitance * volts); }

double StoredEnergy(double capacitance, double volts) { return capacitance * volts * volts * 0.5; }

double HeldVoltageAfterChange(double volts, double oldCapacitance, double newCapacitance) {
  // Written as !(x > 0) so that NaN is turned away along with zero and negative values.
  if (!(newCapacitance > 0) || !(oldCapacitance > 0)) return volts;
  return volts * oldCapacitance / newCapacitance;
}

double RampDischargeTime(double heldVolts, double baseSeconds, double areaPosition, double separationPosition) {
  // A capacitor parted and then moved can hold more than the battery gave it; its time stops growing at full scale.
  double share = std::min(std::fabs(heldVolts) / kFullScaleVolts, 1.0);
  // With a base of 3, area position 1 and separation position 0, the bracket is 9 s; 0.75 V is
  // half of full scale, giving 4.5 s.
  return share *
         (baseSeconds + 3 * std::clamp(areaPosition, 0.0, 1.0) + 3 * std::clamp(1 - separationPosition, 0.0, 1.0));
}

double DischargeFactor(double dt, double areaMm2, double separationMm, double resistance, double capacitancePf) {
  double tau = std::sqrt(areaMm2 / separationMm) * resistance * capacitancePf;
  // With no positive time constant nothing is kept, and the division below is never by zero.
  if (!(tau > 0)) return 0;
  return std::exp(-dt / tau);
}

}  // namespace explore::capacitor
