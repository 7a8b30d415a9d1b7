/*
 * Halves a drawing scale until a length fits its room, then words that scale as a fraction.
 */
#include "simulations/common/arrow_factor.h"

#include <cmath>

namespace explore {

float HalvingFactor(float length, float room, int smallest) {
  float factor = 1;
  while (std::fabs(length) * factor > room && factor * static_cast<float>(smallest) > 1) factor /= 2;
  return factor;
}

std::string FactorFraction(float factor) {
  if (factor >= 1 || factor <= 0) return "";
  // Rounding recovers the whole denominator: 0.0625 gives 16, so "1/16".
  int n = static_cast<int>(std::lround(1 / factor));
  return n == 2 ? "½" : n == 4 ? "¼" : n == 8 ? "⅛" : "1/" + std::to_string(n);
}

}  // namespace explore
