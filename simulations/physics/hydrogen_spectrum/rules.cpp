/*
 * Works out the numbers and words of a jump from its two orbits, as plain functions that keep no
 * state. Wavelength and energy both start from one unrounded value and are rounded separately, so
 * the error of one never enters the other.
 */
#include "simulations/physics/hydrogen_spectrum/rules.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/format.h"

namespace HydrogenSpectrum {

namespace {
constexpr int kStripLength = 321;  // nm of colour strip from 380 nm
constexpr float kStripStartNm = 380;
constexpr float kGreyBelow = 701;
}  // namespace

int OrbitAt(float distance) { return static_cast<int>(explore::RoundHalfEven(distance / kOrbitSpacing)); }

namespace {
// 1/λ = R (1/p² - 1/n²), in nm, unrounded and signed.
float ExactWavelength(int p, int n) {
  float pp = static_cast<float>(p * p), nn = static_cast<float>(n * n);
  // Negative when p > n, and a division by zero when p = n, so callers rule out equal orbits first
  // and drop the sign. For 4 to 2: 1 / (0.25 - 0.0625) × 91.12671 = 486.009.
  return 1 / (1 / pp - 1 / nn) * kRydbergLength;
}
}  // namespace

float Wavelength(int p, int n) {
  if (p == n || p <= 0 || n <= 0) return 0;
  // Tenths of a nanometre, rounded half to even, as the label shows them.
  float tenths = explore::RoundHalfEven(ExactWavelength(p, n) * 10);
  return std::fabs(tenths * 0.1f);
}

float EnergyChange(int p, int n, int direction) {
  if (p == n || p <= 0 || n <= 0) return 0;
  double nm = std::fabs(static_cast<double>(ExactWavelength(p, n)));
  // The sign comes from direction alone, nm being positive by now. For 4 to 2, 1239.84 / 486.009 =
  // 2.551 gives 2.55, negative for emission.
  return direction * static_cast<float>(explore::RoundHalfEven(kPhotonEnergyNm / nm, 2));
}

std::string StatusText(int direction) {
  if (direction == kEmission) return "Light Emission";
  if (direction == kAbsorption) return "Light Absorption";
  return "";
}

std::string LabelText(float nanometres, float eV, int direction) {
  return explore::FormatReading(nanometres, kWavelengthDecimals, "nm") + " (" +
         explore::WithMinusSign(explore::FormatReading(eV, kEnergyDecimals, "eV")) + ")\n" + StatusText(direction);
}

std::string SeriesName(int p) {
  static const char* const kNamed[] = {"Lyman", "Balmer", "Paschen", "Brackett", "Pfund", "Humphreys"};
  if (p >= 1 && p <= 6) return kNamed[p - 1];
  return "Orbit " + std::to_string(p) + " series";
}

std::string SeriesLetter(int p) {
  if (p >= 1 && p <= 8) return std::string(1, static_cast<char>('A' + p - 1));
  return "I";
}

std::string WaveSetFolder(const std::string& root, int p, int n) {
  std::string letter = SeriesLetter(p);
  // Expects n above p. The fixed 0 makes a two-digit number while n - p is a single digit; with
  // nine orbits it is 8 at most.
  return root + letter + "-Orbit/" + letter + "-0" + std::to_string(n - p) + "/";
}

int StripPixel(float nanometres) {
  // Written as a negated range so that NaN is turned away too, before the cast to int below.
  if (!(nanometres >= kStripStartNm && nanometres < kGreyBelow)) return -1;
  int k = static_cast<int>(nanometres) - static_cast<int>(kStripStartNm);
  return k >= 0 && k < kStripLength ? k : -1;
}

float ScalePosition(float nm) {
  if (!(nm > 0)) return 0;
  constexpr float kSegment = 1.0f / (kScaleTicks - 1);
  for (int i = 0; i + 1 < kScaleTicks; ++i) {
    // The first tick above nm closes its segment. For 300 nm, i = 1 and the result is (1 + 200 /
    // 400) / 6 = 0.25.
    if (nm < kTickNm[i + 1]) return (i + (nm - kTickNm[i]) / (kTickNm[i + 1] - kTickNm[i])) * kSegment;
  }
  return 1;
}

}  // namespace HydrogenSpectrum
