/*
 * Converts slider steps to physical values, applies the spacing rule to them and maps three steps
 * to one table position and back. Both results texts take their spacing from SpacingText, so the
 * worked line and the short line show the same rounded number. Steps are used as given, with no
 * range check here.
 */
#include "simulations/physics/double_slit_interference/fringes.h"

#include "engine/core/format.h"

namespace DoubleSlit {

float WavelengthNm(int step) { return kShortestNm + kWavelengthStepNm * static_cast<float>(step); }
float DistanceM(int step) { return kNearestM + kDistanceStepM * static_cast<float>(step); }
float SeparationMm(int step) { return kClosestMm + kSeparationStepMm * static_cast<float>(step); }

float FringeSpacingMm(float nanometres, float metres, float millimetres) {
  // (λ × 10⁻⁹ m)(L m) / (d × 10⁻³ m), in metres, is 10⁻⁶ λL/d; in millimetres 10⁻³ λL/d.
  return nanometres * metres / millimetres * 1e-3f;
}

// Steps (11, 0, 3) give (11 × 6 + 0) × 5 + 3 = 333.
int TableIndex(int wavelength, int distance, int separation) {
  return (wavelength * kDistanceSteps + distance) * kSeparationSteps + separation;
}

// The inverse of TableIndex: 333 gives 333 / 30 = 11, then 66 % 6 = 0, then 333 % 5 = 3. The two
// must change together, since FillTable builds its keys from this one.
Steps StepsOfIndex(int index) {
  return {index / (kDistanceSteps * kSeparationSteps), (index / kSeparationSteps) % kDistanceSteps,
          index % kSeparationSteps};
}

namespace {
std::string SpacingText(int wavelength, int distance, int separation) {
  float mm = FringeSpacingMm(WavelengthNm(wavelength), DistanceM(distance), SeparationMm(separation));
  return explore::FormatReading(mm, 2, "mm");
}
}  // namespace

std::string SpacingWorking(int wavelength, int distance, int separation) {
  return "Δy = " + explore::FormatReading(WavelengthNm(wavelength), 0, "nm") + " × " +
         explore::FormatReading(DistanceM(distance), 1, "m") + " ÷ " +
         explore::FormatReading(SeparationMm(separation), 1, "mm") + " = " +
         SpacingText(wavelength, distance, separation);
}

std::string SpacingResult(int wavelength, int distance, int separation) {
  return "Δy = " + SpacingText(wavelength, distance, separation);
}

}  // namespace DoubleSlit
