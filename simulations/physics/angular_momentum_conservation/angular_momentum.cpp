/*
 * Keeps a spinning mass's angular momentum fixed while its radius or mass changes, and prepares
 * the values for display. StartFrom fixes the momentum in a Spin; MoveTo and ChangeMass take that
 * Spin by value and return the updated copy, solving for omega from the stored momentum.
 */
#include "simulations/physics/angular_momentum_conservation/angular_momentum.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "simulations/common/arrow_factor.h"

namespace ConservationOfAngularMomentum {

float AngularMomentum(float mass, float radius, float omega) { return omega * (radius * (mass * radius)); }

Spin StartFrom(float radius, float omega, float mass, float postRadius, float postMass) {
  Spin s{radius, omega, mass, AngularMomentum(mass, radius, omega)};
  // A zero mass, radius or omega leaves no momentum to conserve, so the spin rests at the post
  // values.
  if (s.momentum == 0) s = {postRadius, 0, postMass, 0};
  return s;
}

Spin MoveTo(Spin spin, float radius, float setupOmega) {
  spin.radius = radius;
  if (setupOmega != 0) {
    // With momentum 8 and mass 2, moving from radius 2 to 1 raises omega from 1 to 4.
    spin.omega = spin.momentum / (radius * (spin.mass * radius));
    spin.mass = spin.momentum / (radius * (radius * spin.omega));  // the same m, as the quotient gives it back
  }
  return spin;
}

Spin ChangeMass(Spin spin, float mass, float setupOmega) {
  spin.mass = mass;
  if (setupOmega != 0) {
    // Omega must be solved before the radius, which is then recovered from it.
    spin.omega = spin.momentum / (spin.radius * (mass * spin.radius));
    spin.radius = std::sqrt(spin.momentum / (mass * spin.omega));  // the same r
  }
  return spin;
}

float RunArrowFactor(float scale, float largest) {
  return explore::HalvingFactor(largest * scale * kArrowUnit, kLongestArrow, kSmallestArrowFactor);
}

float LargestOmega(float momentum, float smallestRadius, float smallestMass) {
  // Omega is momentum / (mass × radius²), so the smallest radius and mass give its upper bound.
  return momentum / (smallestRadius * (smallestMass * smallestRadius));
}

std::string ArrowFactorNote(std::string_view arrow, float factor) {
  if (factor >= 1) return "";
  return std::string(arrow) + " arrow × " + explore::FactorFraction(factor);
}

// The cube root keeps volume in proportion to mass: 8 times the mass doubles the size.
float AppleSize(float mass) { return std::cbrt(mass); }

std::string RoundedTenths(float value) {
  return explore::FormatGeneral(static_cast<float>(explore::RoundHalfEven(static_cast<double>(value), 1)));
}

std::string ThreeFigures(float value, std::string_view unit) {
  // Zero and non-finite values skip the logarithm, whose result could not be cast to an int.
  int magnitude = value == 0 || !std::isfinite(value) ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  std::string shown = explore::FormatReading(value, std::max(0, kShownFigures - 1 - magnitude));
  // The shortest form: a tenth's notch reads "4", not "4.00".
  if (shown.find('.') != std::string::npos) {
    while (shown.back() == '0') shown.pop_back();
    // "4.00" has become "4." by now.
    if (shown.back() == '.') shown.pop_back();
  }
  if (!unit.empty()) shown.append(" ").append(unit);
  return shown;
}

}  // namespace ConservationOfAngularMomentum
