/*
 * Draws random spin speeds, tests whether a domain lies along the bar and turns the share of
 * aligned domains into a pole strength.
 */
#include "simulations/physics/magnetic_domains/domains.h"

#include <algorithm>
#include <cmath>

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {

// Range leaves out its upper end, so the + 1 lets the highest speed be drawn.
int PassSpeed(explore::Random& random) { return random.Range(kPassSpeedLow, kPassSpeedHigh + 1); }
int HeatSpeed(explore::Random& random) { return random.Range(kHeatSpeedLow, kHeatSpeedHigh + 1); }
// The z part is the sine of half the angle: 9° gives 7.85 and passes, 9.3° gives 8.11 and fails.
bool Aligned(const explore::Quat& rotation) { return std::fabs(100 * rotation.z) < kAlignedBand; }

float PoleStrength(int aligned, int domains) {
  if (domains <= 0) return 0;
  float share = static_cast<float>(aligned) / static_cast<float>(domains);
  // With 6 of 12 aligned: (0.5 - 0.25) / 0.75 = 1/3. Shares below a quarter would go negative and
  // are clamped to 0.
  return std::clamp((share - kStrayShare) / (1 - kStrayShare), 0.0f, 1.0f);
}

}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION
