/*
 * Turns a slider step into a temperature, and a temperature into a drawn curve and its label
 * texts. CurvePoints walks the wavelength axis and takes each height from CurveHeight, which
 * divides Planck's radiance by the hottest curve's peak. The labelled peak comes separately from
 * the rounded school constant, so it can lie slightly off the drawn maximum.
 */
#include "simulations/physics/black_body_spectrum/radiation.h"

#include <cmath>

#include "engine/core/format.h"

namespace BLACK_BODY_SPECTRUM {

namespace {
constexpr double kPlanck = 6.62607015e-34;   // J s
constexpr double kLight = 2.99792458e8;      // m/s
constexpr double kBoltzmann = 1.380649e-23;  // J/K
constexpr float kHottest = kLowestTemperature + (kSteps - 1) * kTemperatureStep;
// Planck's law's own peak at the hottest temperature, where b = 2.898 × 10⁻³ m K puts it.
constexpr double kTruePeakNanometreKelvin = 2.897771955e6;
}  // namespace

float TemperatureAt(int step) { return kLowestTemperature + static_cast<float>(step) * kTemperatureStep; }

// 2.9e6 / 3500 is 828.57 and rounds to 829, where a plain cast would give 828.
int PeakWavelength(float kelvin) { return static_cast<int>(std::lround(kWienNanometreKelvin / kelvin)); }

double SpectralRadiance(double nanometres, double kelvin) {
  double metres = nanometres * 1e-9;
  double x = kPlanck * kLight / (metres * kBoltzmann * kelvin);
  // For a large x expm1 overflows to infinity and the quotient becomes 0; for a small x it keeps
  // digits that exp(x) - 1 would lose.
  return 2 * kPlanck * kLight * kLight / std::pow(metres, 5) / std::expm1(x);
}

float WavelengthX(const Axes& axes, float nanometres) { return axes.origin.x + nanometres * axes.unitsPerNm; }

float CurveHeight(const Axes& axes, float nanometres, float kelvin) {
  // Worked out once, on the first call, at 2897771.955 / 6000 = 482.96 nm.
  static const double tallest = SpectralRadiance(kTruePeakNanometreKelvin / kHottest, kHottest);
  return static_cast<float>(SpectralRadiance(nanometres, kelvin) / tallest) * axes.peakHeight;
}

std::vector<explore::Vec3> CurvePoints(const Axes& axes, float kelvin, float stepNm) {
  std::vector<explore::Vec3> points;
  // Starting one step in avoids a zero wavelength, and the half step of slack keeps the last
  // sample when the float sum drifts. stepNm must be positive for the loop to end.
  for (float nm = stepNm; nm <= axes.longestNm + stepNm / 2; nm += stepNm) {
    points.push_back({WavelengthX(axes, nm), axes.origin.y + CurveHeight(axes, nm, kelvin), 0});
  }
  return points;
}

std::string PeakText(int nanometres) { return "(" + std::to_string(nanometres) + " nm)"; }
std::string TemperatureText(float kelvin) { return explore::FormatReading(kelvin, 0, "K"); }
std::string CurveName(float kelvin) { return "T = " + TemperatureText(kelvin); }
std::string PeakReading(int nanometres) {
  return "λ<sub>max</sub> = " + explore::FormatReading(static_cast<float>(nanometres), 0, "nm");
}

}  // namespace BLACK_BODY_SPECTRUM
