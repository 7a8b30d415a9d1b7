#pragma once
// The hydrogen atom's rules as the lab draws them: orbit n is a circle of radius 6 n about the nucleus, and an
// electron that falls from orbit n to a lower orbit p gives out a photon of wavelength λ, where
// 1/λ = R (1/p² - 1/n²) and 1/R = 91.12671 nm; one that climbs takes in the same photon.
#include <string>

namespace HydrogenSpectrum {

constexpr float kOrbitSpacing = 6;           // world units from one orbit to the next
constexpr float kRydbergLength = 91.12671f;  // nm, 1/R
constexpr float kPhotonEnergyNm = 1239.84f;  // eV nm, hc: a photon's energy is hc / λ
constexpr int kOrbits = 9;

// Which way light goes in a transition: +1 taken in (the end orbit is the outer one), -1 given out, 0 none.
constexpr int kEmission = -1, kNone = 0, kAbsorption = 1;

// The orbit an electron this far from the nucleus stands on: the distance / 6, rounded half to even.
int OrbitAt(float distance);

// The photon's wavelength for a jump between orbits p and n (either order), in nm to one decimal, always positive;
// 0 when p = n, where there is no photon.
float Wavelength(int p, int n);

// The energy given to the atom by the jump between orbits p and n, in eV to two decimals: `direction` × hc / λ,
// from the wavelength before it is rounded to tenths. 0 when p = n.
float EnergyChange(int p, int n, int direction);

// "Light Emission", "Light Absorption" or nothing.
std::string StatusText(int direction);

// The digits every read-out of a jump shows, trailing zeros kept, so that the label and the card write one value
// alike: tenths of a nanometre, hundredths of an electronvolt.
constexpr int kWavelengthDecimals = 1, kEnergyDecimals = 2;

// The label beside the arrow: "486.0 nm (−2.55 eV)", a typeset minus, and the status under it.
std::string LabelText(float nanometres, float eV, int direction);

// The series of the jumps whose lower orbit is p, down to it or up from it: "Lyman" (p = 1), "Balmer", "Paschen",
// "Brackett", "Pfund" (p = 5), "Humphreys" (p = 6), and from p = 7 on, series without a name: "Orbit 7 series".
std::string SeriesName(int p);

// The letter of the lower orbit that names a set of wave pictures: "A" for orbit 1 to "H" for orbit 8, "I" else.
std::string SeriesLetter(int p);

// The folder of the wave pictures for the jump from n down to p, under `root`: "B-Orbit/B-02/" for 4 to 2.
std::string WaveSetFolder(const std::string& root, int p, int n);

// The pixel of the colour strip (one a nanometre from 380 nm, 321 long) that colours a wave of this wavelength, or
// -1 outside 380 to just under 701 nm, where the wave is drawn grey.
int StripPixel(float nanometres);

// The spectrum scale's ticks: 0, 100, 500, 1000, 5000, 10000 and 40000 nm, evenly spaced; the scale reads straight
// between neighbouring ticks. Where on the scale (0 at the 0 nm tick, 1 at the 40000 nm tick) a wavelength lies;
// beyond 40000 nm it stays at the end.
constexpr int kScaleTicks = 7;
constexpr float kTickNm[kScaleTicks] = {0, 100, 500, 1000, 5000, 10000, 40000};
float ScalePosition(float nanometres);

}  // namespace HydrogenSpectrum
