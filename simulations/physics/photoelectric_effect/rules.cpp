#include "simulations/physics/photoelectric_effect/rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "simulations/common/visible_colour.h"

namespace PHOTOELECTRIC_EFFECT {

namespace {

// Work functions of the clean polycrystalline metals, in eV, as the textbook table gives them (H. B. Michaelson's
// values, the ones the CRC Handbook of Chemistry and Physics prints). Cobalt, nickel and gold lie above the lamp's
// 4.96 eV: no photon of this lab frees an electron from them.
constexpr Metal kMetals[kMetalCount] = {
    {"Na", "Sodium", 2.75f, Surface::Other},    {"Ba", "Barium", 2.70f, Surface::Other},
    {"Fe", "Iron", 4.50f, Surface::Other},      {"Ag", "Silver", 4.26f, Surface::Other},
    {"Mg", "Magnesium", 3.66f, Surface::Other}, {"Co", "Cobalt", 5.00f, Surface::Other},
    {"Cd", "Cadmium", 4.22f, Surface::Other},   {"Al", "Aluminium", 4.28f, Surface::Other},
    {"Ni", "Nickel", 5.15f, Surface::Other},    {"Cu", "Copper", 4.65f, Surface::Copper},
    {"W", "Tungsten", 4.55f, Surface::Other},   {"Cr", "Chromium", 4.50f, Surface::Other},
    {"Zn", "Zinc", 4.33f, Surface::Other},      {"Au", "Gold", 5.10f, Surface::Gold},
    {"Pb", "Lead", 4.25f, Surface::Other},
};

// Energies on the slider are whole hundredths of an electronvolt; a float's noise (2.9999998) is not a hundredth
// less.
double Hundredths(float electronVolts) { return std::nearbyint(electronVolts * 100.0) / 100.0; }

// The wave's drawing: its size and speed run from a long slow wave at 1.64 eV to a short fast one at 4.96 eV.
constexpr float kWaveLowEv = 1.64f, kWaveRangeEv = 3.32f;

}  // namespace

int WavelengthNm(float electronVolts) {
  return static_cast<int>(std::nearbyint(kPlanckTimesLightEvNm / Hundredths(electronVolts)));
}

int FrequencyTHz(float electronVolts) {
  return static_cast<int>(std::nearbyint(Hundredths(electronVolts) / kPlanckEvSeconds / 1e12));
}

std::string PhotonLabel(float electronVolts) {
  return std::to_string(WavelengthNm(electronVolts)) + " nm (" + std::to_string(FrequencyTHz(electronVolts)) +
         " THz, " + explore::FormatReading(static_cast<float>(Hundredths(electronVolts)), 2, "eV") + ")";
}

std::string LightName(float electronVolts) {
  int nm = WavelengthNm(electronVolts);
  if (nm < explore::light::kShortestVisibleNm) return "Ultraviolet light (invisible)";
  if (nm > explore::light::kLongestVisibleNm) return "Infrared light (invisible)";
  // The colours' bands as the school textbook gives them, each up to the first wavelength of the next (nm); 590 nm,
  // where yellow meets orange, is drawn amber and named yellow, as sodium's 589 nm light is.
  struct Band {
    int below;
    const char* name;
  };
  constexpr Band kBands[] = {{420, "Violet light"}, {450, "Indigo light"}, {495, "Blue light"},
                             {570, "Green light"},  {591, "Yellow light"}, {620, "Orange light"}};
  for (const Band& band : kBands)
    if (nm < band.below) return band.name;
  return "Red light";
}

const Metal& MetalAt(int index) { return kMetals[std::clamp(index, 0, kMetalCount - 1)]; }

std::string MetalLabel(const Metal& metal) {
  return std::string(metal.symbol) + " (" + explore::FormatReading(metal.workFunction, 2, "eV") + ")";
}

bool FreesElectron(float photonEv, float workFunctionEv) { return MaxKineticEnergy(photonEv, workFunctionEv) > 0; }

float MaxKineticEnergy(float photonEv, float workFunctionEv) {
  return static_cast<float>(Hundredths(photonEv) - Hundredths(workFunctionEv));
}

float ElectronEnergy(float photonEv, float workFunctionEv, float share) {
  float most = MaxKineticEnergy(photonEv, workFunctionEv);
  return most / 2 + std::clamp(share, 0.0f, 1.0f) * most / 2;
}

float ThresholdFrequencyTHz(float workFunctionEv) {
  return static_cast<float>(workFunctionEv / kPlanckEvSeconds / 1e12);
}

std::string ElectronLabel(float kineticEv, float mostEv) {
  // To the nearest hundredth, never above hf − φ, and never 0.00 for an electron that did leave.
  float shown = std::nearbyint(kineticEv * 100) / 100;
  shown = std::min(shown, std::nearbyint(mostEv * 100) / 100);
  shown = std::max(shown, 0.01f);
  return "K = " + explore::FormatReading(shown, 2, "eV");
}

std::string MaxEnergyReading(float photonEv, float workFunctionEv) {
  if (!FreesElectron(photonEv, workFunctionEv)) return "hf ≤ φ: no electrons";
  return "hf − φ = " + explore::FormatReading(MaxKineticEnergy(photonEv, workFunctionEv), 2, "eV");
}

explore::Vec2 GraphPoint(float kineticEv, float frequencyTHz, explore::Vec2 origin, explore::Vec2 span) {
  return {origin.x + (frequencyTHz - kGraphLowTHz) / (kGraphHighTHz - kGraphLowTHz) * span.x,
          origin.y + kineticEv / kGraphCornerEv * span.y};
}

WaveLook PhotonWave(float electronVolts) {
  float t = (electronVolts - kWaveLowEv) / -kWaveRangeEv + 1;
  return {t * 0.2f + 0.15f, 3000 + (1 - t) * 2000};
}

float WaveHeight(int i, float phase, float waveSize, float totalLength, float amplitude, int midWiseLength) {
  float s = totalLength / kWavePoints * i;
  float within = std::fabs(s - waveSize * std::trunc(s / waveSize)) / waveSize;
  float angle = (phase + within * 360) * 3.14159265f / 180;
  float y = amplitude * std::sin(angle);
  float swell = (1 - std::fabs(50.0f - i) / 50) / midWiseLength;
  if (y > 0) return y + swell;
  if (y < 0) return y - swell;
  return y;
}

}  // namespace PHOTOELECTRIC_EFFECT
