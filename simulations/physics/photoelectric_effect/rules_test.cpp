#include "simulations/physics/photoelectric_effect/rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace PHOTOELECTRIC_EFFECT {
namespace {

// A photon's wavelength and frequency worked by hand from λ = hc / E and f = E / h, with h = 6.626 × 10⁻³⁴ J s,
// c = 3.00 × 10⁸ m/s and 1 eV = 1.602 × 10⁻¹⁹ J.
TEST(PhotoelectricEffectRules, ThePhotonLabelGivesTheWavelengthAndFrequencyOfItsEnergy) {
  struct Case {
    float eV;
    int nm, THz;
    const char* label;
  };
  for (Case c : {
           Case{1.65f, 751, 399, "751 nm (399 THz, 1.65 eV)"},    // deep red, the slider's lowest
           Case{2.00f, 620, 484, "620 nm (484 THz, 2.00 eV)"},    // orange
           Case{2.48f, 500, 600, "500 nm (600 THz, 2.48 eV)"},    // green
           Case{3.00f, 413, 725, "413 nm (725 THz, 3.00 eV)"},    // violet
           Case{4.96f, 250, 1199, "250 nm (1199 THz, 4.96 eV)"},  // ultraviolet, the slider's highest
       }) {
    EXPECT_EQ(WavelengthNm(c.eV), c.nm) << c.eV;
    EXPECT_EQ(FrequencyTHz(c.eV), c.THz) << c.eV;
    EXPECT_EQ(PhotonLabel(c.eV), c.label);
  }
  EXPECT_EQ(LightName(1.65f), "Infrared light (invisible)");  // 751 nm, just past red
  EXPECT_EQ(LightName(1.66f), "Red light");                   // 747 nm
  EXPECT_EQ(LightName(2.10f), "Yellow light");                // 590 nm, drawn amber, as sodium's yellow
  EXPECT_EQ(LightName(2.05f), "Orange light");                // 605 nm
  EXPECT_EQ(LightName(2.13f), "Yellow light");                // 582 nm
  EXPECT_EQ(LightName(2.48f), "Green light");                 // 500 nm
  EXPECT_EQ(LightName(2.70f), "Blue light");                  // 459 nm
  EXPECT_EQ(LightName(2.85f), "Indigo light");                // 435 nm
  EXPECT_EQ(LightName(3.26f), "Violet light");                // 380 nm
  EXPECT_EQ(LightName(3.27f), "Ultraviolet light (invisible)");
  // A slider step's float noise is not a hundredth less.
  EXPECT_EQ(PhotonLabel(2.9999998f), "413 nm (725 THz, 3.00 eV)");
}

// The work functions of a school textbook's table (eV), metal by metal in the lab's order.
TEST(PhotoelectricEffectRules, EachMetalHasItsWorkFunctionFromTheTextbookTable) {
  struct Row {
    const char* symbol;
    const char* name;
    float eV;
  };
  constexpr Row kTable[kMetalCount] = {
      {"Na", "Sodium", 2.75f},    {"Ba", "Barium", 2.70f}, {"Fe", "Iron", 4.50f},    {"Ag", "Silver", 4.26f},
      {"Mg", "Magnesium", 3.66f}, {"Co", "Cobalt", 5.00f}, {"Cd", "Cadmium", 4.22f}, {"Al", "Aluminium", 4.28f},
      {"Ni", "Nickel", 5.15f},    {"Cu", "Copper", 4.65f}, {"W", "Tungsten", 4.55f}, {"Cr", "Chromium", 4.50f},
      {"Zn", "Zinc", 4.33f},      {"Au", "Gold", 5.10f},   {"Pb", "Lead", 4.25f},
  };
  for (int i = 0; i < kMetalCount; ++i) {
    EXPECT_STREQ(MetalAt(i).symbol, kTable[i].symbol) << i;
    EXPECT_STREQ(MetalAt(i).name, kTable[i].name) << i;
    EXPECT_FLOAT_EQ(MetalAt(i).workFunction, kTable[i].eV) << kTable[i].name;
  }
  EXPECT_EQ(MetalLabel(MetalAt(0)), "Na (2.75 eV)");
  EXPECT_EQ(MetalLabel(MetalAt(13)), "Au (5.10 eV)");
  EXPECT_EQ(MetalAt(9).surface, Surface::Copper);
  EXPECT_EQ(MetalAt(13).surface, Surface::Gold);
  EXPECT_NE(MetalAt(7).workFunction, MetalAt(12).workFunction) << "aluminium is not zinc";
}

// Einstein's equation hf = φ + K_max, worked by hand: no electron unless hf is above φ, and then K from half of
// hf − φ to all of it.
TEST(PhotoelectricEffectRules, AnElectronIsFreedOnlyAboveTheWorkFunctionWithAtMostHfMinusPhi) {
  EXPECT_FALSE(FreesElectron(2.00f, 2.75f));
  EXPECT_FALSE(FreesElectron(2.75f, 2.75f)) << "at the threshold itself the electron has nothing to leave with";
  EXPECT_TRUE(FreesElectron(2.76f, 2.75f));
  EXPECT_FLOAT_EQ(MaxKineticEnergy(3.00f, 2.75f), 0.25f);  // sodium in violet light
  EXPECT_FLOAT_EQ(MaxKineticEnergy(4.96f, 4.65f), 0.31f);  // copper in the lamp's shortest ultraviolet
  EXPECT_FLOAT_EQ(ElectronEnergy(3.00f, 2.75f, 0), 0.125f);
  EXPECT_FLOAT_EQ(ElectronEnergy(3.00f, 2.75f, 1), 0.25f);
  EXPECT_FLOAT_EQ(ElectronEnergy(3.00f, 2.75f, 0.5f), 0.1875f);
  // f₀ = φ / h: sodium's 2.75 eV is 665 THz, in green light of 451 nm; gold's 5.10 eV is past the lamp.
  EXPECT_NEAR(ThresholdFrequencyTHz(2.75f), 665, 0.5f);
  EXPECT_NEAR(ThresholdFrequencyTHz(5.10f), 1233, 0.5f);
  EXPECT_EQ(MaxEnergyReading(3.00f, 2.75f), "hf − φ = 0.25 eV");
  EXPECT_EQ(MaxEnergyReading(2.75f, 2.75f), "hf ≤ φ: no electrons");
  EXPECT_EQ(MaxEnergyReading(2.00f, 2.75f), "hf ≤ φ: no electrons");
  EXPECT_EQ(ElectronLabel(0.25f, 0.25f), "K = 0.25 eV");
  EXPECT_EQ(ElectronLabel(0.2449f, 0.25f), "K = 0.24 eV");
  EXPECT_EQ(ElectronLabel(0.2499f, 0.25f), "K = 0.25 eV");
  EXPECT_EQ(ElectronLabel(0.2499f, 0.2449f), "K = 0.24 eV") << "never more than hf − φ";
  EXPECT_EQ(ElectronLabel(0.006f, 0.01f), "K = 0.01 eV");
  EXPECT_EQ(ElectronLabel(0.004f, 0.01f), "K = 0.01 eV") << "an electron that left has some energy";
}

TEST(PhotoelectricEffectRules, TheGraphPutsFrequencyAcrossAndKineticEnergyUp) {
  explore::Vec2 origin{1, -3}, span{8, 4};
  EXPECT_FLOAT_EQ(GraphPoint(0, 400, origin, span).x, 1);
  EXPECT_FLOAT_EQ(GraphPoint(0, 1199, origin, span).x, 9);
  EXPECT_FLOAT_EQ(GraphPoint(2, 800, origin, span).y, 1);  // 2 eV at the corner
  EXPECT_FLOAT_EQ(GraphPoint(1, 800, origin, span).y, -1);
}

TEST(PhotoelectricEffectRules, AMoreEnergeticPhotonIsDrawnAsAShorterFasterWave) {
  WaveLook red = PhotonWave(1.64f), ultraviolet = PhotonWave(4.96f);
  EXPECT_FLOAT_EQ(red.waveSize, 0.35f);
  EXPECT_FLOAT_EQ(red.speed, 3000);
  EXPECT_NEAR(ultraviolet.waveSize, 0.15f, 1e-5f);
  EXPECT_NEAR(ultraviolet.speed, 5000, 0.1f);
  // The packet swells in its middle and lies on its axis at its ends.
  EXPECT_FLOAT_EQ(WaveHeight(0, 0, 0.35f, 2, 0.2f, 4), 0);
  EXPECT_GT(std::fabs(WaveHeight(50, 90, 0.35f, 2, 0.2f, 4)), 0.25f);
}

}  // namespace
}  // namespace PHOTOELECTRIC_EFFECT
