/*
 * Pure functions turn the magnet's angle and slider values into an EMF, and a loop count into a
 * coil layout.
 */
#include "simulations/physics/ac_generator/emf.h"

#include <cmath>

namespace AC_GENERATOR_LAB {

float Emf(const GeneratorState& now, const GeneratorState& last, bool flipped) {
  // Adding 90 degrees makes this a cosine: angle 0 gives 1, 60 gives 0.5 and 180 gives -1.
  float turn = std::sin((now.angleDegrees + 90) * explore::kDegToRad);
  float loopShare = now.loops / kMostLoops;
  float e = 0;
  if (now.speed != 0) {
    e = turn * now.strength * now.speed * loopShare * now.area * kPeakEmf;
  } else {
    // At rest only a change between two frames gives a pulse.
    e = turn * kPeakEmf * now.speed * now.strength * loopShare + (now.strength - last.strength) * kPeakEmf * loopShare +
        (now.loops - last.loops) * kPeakEmf / kMostLoops + (now.area - last.area) * kPeakEmf;
  }
  return flipped ? -e : e;
}

// The comparisons are exact, so 2.5 falls through to the invalid default.
CoilLayout LayoutFor(float loops) {
  if (loops == 1) return {true, {0.56f, 1.246f, 0}, 2};
  if (loops == 2) return {true, {0.3f, 1.246f, 0}, 4};
  if (loops == 3) return {true, {0.101f, 1.246f, 0}, 6};
  return {};
}

}  // namespace AC_GENERATOR_LAB
