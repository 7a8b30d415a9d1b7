#include "simulations/physics/hydrogen_spectrum/rules.h"

#include <gtest/gtest.h>

namespace HydrogenSpectrum {
namespace {

// Hydrogen's lines as a school textbook tabulates them (wavelengths in nm, rounded as printed), with the photon's
// energy from the levels E = -13.6 eV / n²: ΔE = 13.6 (1/p² - 1/n²) eV.
struct Line {
  int n, p;
  float nm;  // textbook wavelength
  float eV;  // textbook photon energy
  const char* series;
};
constexpr Line kLines[] = {
    {2, 1, 121.6f, 10.20f, "Lyman"}, {3, 1, 102.6f, 12.09f, "Lyman"},         {9, 1, 92.3f, 13.43f, "Lyman"},
    {3, 2, 656.3f, 1.89f, "Balmer"}, {4, 2, 486.1f, 2.55f, "Balmer"},         {5, 2, 434.0f, 2.86f, "Balmer"},
    {6, 2, 410.2f, 3.02f, "Balmer"}, {4, 3, 1875.1f, 0.66f, "Paschen"},       {5, 4, 4051.2f, 0.31f, "Brackett"},
    {6, 5, 7459.9f, 0.17f, "Pfund"}, {9, 8, 27796, 0.045f, "Orbit 8 series"},
};

TEST(HydrogenSpectrumRules, EachLineHasItsTextbookWavelengthAndEnergy) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(std::to_string(line.n) + " to " + std::to_string(line.p));
    float nm = Wavelength(line.p, line.n);
    // The lab's 1/R is that of an infinitely heavy nucleus, 0.05 % under hydrogen's own, and it shows tenths.
    EXPECT_NEAR(nm, line.nm, line.nm * 6e-4f + 0.06f);
    EXPECT_EQ(Wavelength(line.n, line.p), nm) << "positive either way";
    // hc / λ to two decimals, within a hundredth of the levels' 13.6 eV, itself rounded from 13.606.
    EXPECT_NEAR(EnergyChange(line.p, line.n, kEmission), -line.eV, 0.011f);
    EXPECT_NEAR(EnergyChange(line.p, line.n, kAbsorption), line.eV, 0.011f);
    EXPECT_EQ(SeriesName(line.p), line.series);
  }
}

// The label the pupil reads: one decimal of a nanometre and two of an electronvolt, trailing zeros kept as the card
// keeps them, so that even the smallest jump, 9 to 8, gives its photon an energy.
TEST(HydrogenSpectrumRules, TheLabelGivesTheWavelengthTheEnergyAndTheDirectionOfTheLight) {
  struct Case {
    int p, n, direction;
    const char* label;
  };
  const Case cases[] = {
      {2, 4, kEmission, "486.0 nm (−2.55 eV)\nLight Emission"},
      {2, 3, kEmission, "656.1 nm (−1.89 eV)\nLight Emission"},
      {2, 4, kAbsorption, "486.0 nm (2.55 eV)\nLight Absorption"},
      {8, 9, kEmission, "27788.3 nm (−0.04 eV)\nLight Emission"},
      {1, 2, kEmission, "121.5 nm (−10.20 eV)\nLight Emission"},
      {6, 7, kEmission, "12365.2 nm (−0.10 eV)\nLight Emission"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelText(Wavelength(c.p, c.n), EnergyChange(c.p, c.n, c.direction), c.direction), c.label);
  }
}

TEST(HydrogenSpectrumRules, OneOrbitForBothElectronsGivesNoPhoton) {
  for (int n = 1; n <= kOrbits; ++n) {
    EXPECT_EQ(Wavelength(n, n), 0) << n;
  }
  EXPECT_EQ(EnergyChange(3, 3, kEmission), 0);
  EXPECT_EQ(StatusText(kNone), "");
}

TEST(HydrogenSpectrumRules, AnElectronsOrbitIsItsDistanceOverSix) {
  EXPECT_EQ(OrbitAt(24), 4);
  EXPECT_EQ(OrbitAt(12.2f), 2);
  EXPECT_EQ(OrbitAt(53.99f), 9);
  EXPECT_EQ(OrbitAt(15), 2);  // 2.5: half to even
  EXPECT_EQ(OrbitAt(21), 4);  // 3.5
}

TEST(HydrogenSpectrumRules, EachDownwardJumpHasItsOwnSetOfWavePictures) {
  EXPECT_EQ(WaveSetFolder("art/orbit_waves/", 2, 4), "art/orbit_waves/B-Orbit/B-02/");
  EXPECT_EQ(WaveSetFolder("", 1, 9), "A-Orbit/A-08/");
  EXPECT_EQ(WaveSetFolder("", 8, 9), "H-Orbit/H-01/");
  EXPECT_EQ(SeriesLetter(9), "I");
}

TEST(HydrogenSpectrumRules, OnlyVisibleWavesTakeAColourFromTheStrip) {
  EXPECT_EQ(StripPixel(486), 106);
  EXPECT_EQ(StripPixel(656.1f), 276);
  EXPECT_EQ(StripPixel(380), 0);
  EXPECT_EQ(StripPixel(700.9f), 320);
  EXPECT_EQ(StripPixel(701), -1);
  EXPECT_EQ(StripPixel(379.9f), -1);
  EXPECT_EQ(StripPixel(121.5f), -1);
}

TEST(HydrogenSpectrumRules, TheScaleReadsStraightBetweenItsTicks) {
  const float sixth = 1.0f / 6;
  EXPECT_FLOAT_EQ(ScalePosition(0), 0);
  EXPECT_FLOAT_EQ(ScalePosition(50), 0.5f * sixth);
  EXPECT_FLOAT_EQ(ScalePosition(100), sixth);
  EXPECT_FLOAT_EQ(ScalePosition(300), 1.5f * sixth);
  EXPECT_FLOAT_EQ(ScalePosition(750), 2.5f * sixth);
  EXPECT_FLOAT_EQ(ScalePosition(3000), 3.5f * sixth);
  EXPECT_FLOAT_EQ(ScalePosition(25000), 5.5f * sixth);
  EXPECT_FLOAT_EQ(ScalePosition(40000), 1);
  EXPECT_FLOAT_EQ(ScalePosition(90000), 1);
}

}  // namespace
}  // namespace HydrogenSpectrum
