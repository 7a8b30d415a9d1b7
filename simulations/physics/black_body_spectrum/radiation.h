#pragma once
// A black body's radiation as plain rules: Planck's law gives the curve, Wien's law its peak, and the lab's eight
// temperatures run from 2500 K to 6000 K in steps of 500 K.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace BLACK_BODY_SPECTRUM {

constexpr int kSteps = 8;
constexpr float kLowestTemperature = 2500;  // K, the slider's first step
constexpr float kTemperatureStep = 500;     // K between steps
// Wien's displacement constant as school textbooks give it: λmax × T = 2.9 × 10⁻³ m K.
constexpr double kWienNanometreKelvin = 2.9e6;

// The temperature in kelvin of slider step s (0 to 7).
float TemperatureAt(int step);
// Wien's law: the peak wavelength in whole nanometres, λmax = b / T.
int PeakWavelength(float kelvin);
// Planck's law: the spectral radiance in W sr⁻¹ m⁻³ at a wavelength in nanometres.
double SpectralRadiance(double nanometres, double kelvin);

// How the graph's axes lie on the stage: the origin (0 nm, no radiation), world units per nanometre, and the height at
// which the hottest curve's peak stands, so that every curve is drawn on the same scale.
struct Axes {
  explore::Vec2 origin;
  float unitsPerNm = 0.0042f;
  float peakHeight = 6;
  float longestNm = 3000;  // the wavelength axis's right end
};
float WavelengthX(const Axes& axes, float nanometres);
// The curve for a temperature, sampled every `stepNm` from `stepNm` to the axis's end, in world points.
std::vector<explore::Vec3> CurvePoints(const Axes& axes, float kelvin, float stepNm = 10);
// The curve's height above the axis at a wavelength, on the common scale.
float CurveHeight(const Axes& axes, float nanometres, float kelvin);

// The texts the lab shows.
std::string PeakText(int nanometres);       // "(725 nm)"
std::string TemperatureText(float kelvin);  // "4000 K"
std::string PeakReading(int nanometres);
std::string CurveName(float kelvin);  // "T = 4000 K", beside the curve    // "λmax = 725 nm", λ with a subscript

}  // namespace BLACK_BODY_SPECTRUM
