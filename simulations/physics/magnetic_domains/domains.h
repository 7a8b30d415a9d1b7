#pragma once
// The rules of the domains, as plain functions: how fast a pass or the flame spins a domain, and when a domain
// counts as lined up with the bar.
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {

// A magnet's pass spins a domain clockwise by this many degrees a frame (a whole number, both ends included),
// for this long.
constexpr int kPassSpeedLow = 60, kPassSpeedHigh = 64;
constexpr float kPassSeconds = 1;
// The flame spins a domain anticlockwise, for a shorter time.
constexpr int kHeatSpeedLow = 30, kHeatSpeedHigh = 39;
constexpr float kHeatSeconds = 0.2f;
// Heating picks a domain first after this delay, then at every interval.
constexpr float kHeatFirstDelay = 0.3f, kHeatInterval = 0.1f;
// A domain is lined up when 100 × the z part of its rotation is within this: about ±9.2° of the bar's direction.
constexpr float kAlignedBand = 8;

int PassSpeed(explore::Random& random);
int HeatSpeed(explore::Random& random);
bool Aligned(const explore::Quat& rotation);

// How strongly the bar's ends show as poles: from 0, while no more of its domains point along it than chance lines up
// in unmagnetised iron (kStrayShare of them), to 1 with every domain lined up (0 with no domains).
constexpr float kStrayShare = 0.25f;
float PoleStrength(int aligned, int domains);

}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION
