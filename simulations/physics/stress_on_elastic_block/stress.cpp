/*
 * Stateless functions that turn box states into a load, the load into a goal height and shape
 * weight, and frame time into an easing share.
 */
#include "simulations/physics/stress_on_elastic_block/stress.h"

#include <algorithm>

namespace STRESS_LAB {

namespace {
constexpr float kApproachRate = 3;  // per second: 5 % of the way in each frame at 60 a second
}

float TotalLoad(std::span<const BoxState> boxes) {
  float load = 0;
  for (const BoxState& b : boxes)
    if (b.shown) load += b.yScale;
  return load;
}

float TravelStep(float maxY, float minY) { return (maxY - minY) / kStepsInTravel; }

float TargetY(float maxY, float step, float load) { return maxY - step * load; }

float NarrowShapeWeight(float targetY, float minY, float travel) {
  // No travel counts as unloaded, which avoids dividing by zero.
  if (travel == 0) return 100;
  return (targetY - minY) / travel * 100;
}

// For frames longer than a third of a second the product passes 1; the clamp makes Approach land
// on the goal instead of overshooting.
float ApproachFactor(float frameTime) { return std::clamp(kApproachRate * frameTime, 0.0f, 1.0f); }

float Approach(float value, float goal, float factor) { return value + (goal - value) * factor; }

float ContactArea(bool upright) { return upright ? kNarrowFaceArea : 2 * kNarrowFaceArea; }

float StressPascal(int boxes, bool upright) { return boxes * kBoxWeight / ContactArea(upright); }

std::string PascalText(long pascals) {
  std::string digits = std::to_string(pascals < 0 ? -pascals : pascals);
  if (digits.size() >= 5) {
    // Works from the right, since an insertion shifts only what follows it: 1234567 is split at 4,
    // then at 1.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, "\u00A0");
  }
  return (pascals < 0 ? "−" : "") + digits + " Pa";
}

}  // namespace STRESS_LAB
