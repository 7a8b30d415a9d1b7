#include "simulations/physics/magnetic_domains/domains.h"

#include <cmath>

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {

int PassSpeed(explore::Random& random) { return random.Range(kPassSpeedLow, kPassSpeedHigh + 1); }
int HeatSpeed(explore::Random& random) { return random.Range(kHeatSpeedLow, kHeatSpeedHigh + 1); }
bool Aligned(const explore::Quat& rotation) { return std::fabs(100 * rotation.z) < kAlignedBand; }

}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION
