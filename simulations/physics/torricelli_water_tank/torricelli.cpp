/*
 * Works out the tank's jet and drain from plain numbers, keeping no state between calls. Head
 * feeds speed and range, while the hole size feeds the stream's thickness and the rate of the
 * drain. A head of zero or less gives zeros or an unchanged level, never the root of a negative
 * number.
 */
#include "simulations/physics/torricelli_water_tank/torricelli.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace WaterTank {

float HoleHeight(float h1) { return h1 + kHoleSliderOffset; }

float Head(float level, float holeHeight) { return level - holeHeight; }

float OutflowSpeed(float head) { return head > 0 ? std::sqrt(kTwoG * head) : 0; }

// Speed √(2gh) times fall time √(2y/g) is √(4hy), so g cancels out.
float JetRange(float head, float holeHeight) {
  float r = head * 4 * holeHeight;
  return r > 0 ? std::sqrt(r) : 0;
}

float DropSize(float holeSize) { return holeSize / 10000 * 2; }

float HoleScale(float holeSize) { return DropSize(holeSize) * 40; }

NearHole MeetTheHole(float level, float holeHeight, float holeSize) {
  float d = level - holeHeight;
  NearHole r{false, false, DropSize(holeSize)};
  // At size 100 or less the band has no width, so the jet keeps its full size down to the hole.
  if (d > 0 && d <= holeSize / 1000 - 0.1f) {
    r.nearHole = true;
    r.dropSize = d / 5;
  }
  if (d <= 0) {
    r.stop = true;
    r.dropSize = 0;
  }
  return r;
}

namespace {
// √h falls this fast, in √m a second, through a hole of this size.
float RootFallRate(float holeSize) { return holeSize / kTankArea * std::sqrt(kTwoG) / 2; }
}  // namespace

float DrainedLevel(float level, float holeHeight, float holeSize, float dt, bool slowMotion) {
  float head = level - holeHeight;
  if (head <= 0 || holeSize <= 0 || dt <= 0) return level;
  float root = std::sqrt(head) - RootFallRate(holeSize) * (slowMotion ? kSlowMotion : 1) * dt;
  // Squaring a negative root would lift the level again, so it stops at the hole. Level 4, hole 1,
  // size 500, one second: 1.732 - 0.221 = 1.511, giving 3.28.
  return root > 0 ? holeHeight + root * root : holeHeight;
}

float DrainTime(float head, float holeSize) {
  return head > 0 && holeSize > 0 ? std::sqrt(head) / RootFallRate(holeSize) : 0;
}

float PlusMinusStep(float sliderMin, float sliderMax) {
  // Sliders are told apart by exact end values, so these constants must match theirs.
  if (sliderMin == kHoleHeightMin) return kHoleStep;
  if (sliderMax == kMaxHoleSize) return kSizeStep;
  return kLevelSliderStep;
}

std::string Reading(float value, int decimals, std::string_view unit) {
  return explore::FormatReading(value, decimals, unit);
}

}  // namespace WaterTank
