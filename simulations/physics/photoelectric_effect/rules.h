#pragma once
// The photoelectric effect as plain functions: a photon of energy E = hf frees an electron from a metal only when E
// is above the metal's work function φ, and the freed electron leaves with a kinetic energy of at most hf − φ.
#include <string>

#include "engine/core/math.h"

namespace PHOTOELECTRIC_EFFECT {

constexpr double kPlanckEvSeconds = 4.135667696e-15;  // h, eV s
constexpr double kPlanckTimesLightEvNm = 1239.84;     // hc, eV nm
constexpr float kLowestEnergy = 1.65f;                // eV, the energy slider's ends
constexpr float kHighestEnergy = 4.96f;

// The photon's wavelength λ = hc / E in whole nanometres, half to even: 751 at 1.65 eV, 413 at 3, 250 at 4.96.
int WavelengthNm(float electronVolts);
// The photon's frequency f = E / h in whole terahertz: 399 at 1.65 eV, 725 at 3, 1199 at 4.96.
int FrequencyTHz(float electronVolts);
// The photon label: "413 nm (725 THz, 3.00 eV)".
std::string PhotonLabel(float electronVolts);
// What the eye makes of the light: "Ultraviolet light (invisible)" below 380 nm, "Infrared light (invisible)"
// above 750 nm, and between
// them its colour, "Blue light".
std::string LightName(float electronVolts);

// The surface picture a metal is shown with.
enum class Surface { Other, Copper, Gold };

struct Metal {
  const char* symbol;
  const char* name;
  float workFunction;  // φ, eV
  Surface surface;
};
constexpr int kMetalCount = 15;
// The fifteen metals, in the order the lab lists them.
const Metal& MetalAt(int index);
// The metal's label: "Na (2.75 eV)".
std::string MetalLabel(const Metal& metal);

// Whether a photon of energy E frees an electron from a metal of work function φ: only when E − φ is above 0.
bool FreesElectron(float photonEv, float workFunctionEv);
// The largest kinetic energy a freed electron can have, hf − φ, in eV; 0 or less when none is freed.
float MaxKineticEnergy(float photonEv, float workFunctionEv);
// A freed electron's kinetic energy: `share` 0 to 1 of the way from half of hf − φ to all of it, since electrons
// from below the surface lose some of their energy on the way out.
float ElectronEnergy(float photonEv, float workFunctionEv, float share);
// The threshold frequency f₀ = φ / h, in THz.
float ThresholdFrequencyTHz(float workFunctionEv);
// The electron's label, its kinetic energy: "K = 0.72 eV".
// It reads to the nearest hundredth, at most `mostEv` (hf − φ) and at least 0.01 eV.
std::string ElectronLabel(float kineticEv, float mostEv);
// The reading of the largest kinetic energy: "hf − φ = 0.25 eV", or "hf ≤ φ: no electrons" when none is freed.
std::string MaxEnergyReading(float photonEv, float workFunctionEv);

// The graph of kinetic energy against frequency: 400 THz at `origin`, 1199 THz `span.x` to the right, 2 eV `span.y`
// above it.
constexpr float kGraphLowTHz = 400, kGraphHighTHz = 1199, kGraphCornerEv = 2;
explore::Vec2 GraphPoint(float kineticEv, float frequencyTHz, explore::Vec2 origin, explore::Vec2 span);

// The photon's drawn wave: a shorter wave, travelling faster, for a photon of more energy.
struct WaveLook {
  float waveSize;  // world units from crest to crest
  float speed;     // degrees of phase a second
};
WaveLook PhotonWave(float electronVolts);
// Point i of the 100 along the photon's wave, across its `totalLength`, `phase` degrees along: its height from the
// wave's axis, the wave swelling towards the middle of the packet.
float WaveHeight(int i, float phase, float waveSize, float totalLength, float amplitude, int midWiseLength);
constexpr int kWavePoints = 100;

}  // namespace PHOTOELECTRIC_EFFECT
