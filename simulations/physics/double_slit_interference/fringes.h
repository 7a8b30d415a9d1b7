#pragma once
// Young's double slit as the lab sets it up: the three sliders count steps of wavelength, slit-to-screen distance and
// slit separation; the fringes lie Δy = λL/d apart. The fringe tables that the lab reads are worked out from the same
// rule by the content build (data/screen.jsonnet, data/graph.jsonnet, from bench.libsonnet), and this is the rule
// the tests hold them to.
#include <string>

namespace DoubleSlit {

// Slider steps: 37 wavelengths, 6 distances, 5 separations.
constexpr int kWavelengthSteps = 37;
constexpr int kDistanceSteps = 6;
constexpr int kSeparationSteps = 5;
constexpr int kTableSize = kWavelengthSteps * kDistanceSteps * kSeparationSteps;  // 1110 entries

constexpr float kShortestNm = 390, kWavelengthStepNm = 10;    // 390 to 750 nm
constexpr float kNearestM = 1.0f, kDistanceStepM = 0.2f;      // 1.0 to 2.0 m from the slits to the screen
constexpr float kClosestMm = 0.2f, kSeparationStepMm = 0.1f;  // slits 0.2 to 0.6 mm apart, centre to centre
// The stretch of the screen that both screens show, centred on the middle of the pattern.
constexpr float kScreenWidthMm = 24;

float WavelengthNm(int step);
float DistanceM(int step);
float SeparationMm(int step);

// Δy = λL/d, in millimetres, for λ in nanometres, L in metres and d in millimetres.
float FringeSpacingMm(float nanometres, float metres, float millimetres);

// Where the table entry of three slider steps lies in the data files: the wavelength changes slowest and the
// separation fastest, so entry n belongs to (n div 30, (n div 5) mod 6, n mod 5).
int TableIndex(int wavelength, int distance, int separation);
struct Steps {
  int wavelength, distance, separation;
};
Steps StepsOfIndex(int index);

// The texts of the results view: Δy = λL/d worked through for the steps shown ("Δy = 500 nm × 1.0 m ÷ 0.5 mm =
// 1.00 mm"), and the spacing alone ("Δy = 1.00 mm"), to two decimals.
std::string SpacingWorking(int wavelength, int distance, int separation);
std::string SpacingResult(int wavelength, int distance, int separation);

}  // namespace DoubleSlit
