#include "simulations/physics/black_body_spectrum/radiation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace BLACK_BODY_SPECTRUM {
namespace {

// Worked by hand from Wien's law with the textbook's b = 2.9 × 10⁻³ m K: λmax = b / T, to the nearest nanometre.
struct Step {
  int step;
  float kelvin;
  int peakNm;
};
constexpr Step kWienTable[] = {
    {0, 2500, 1160}, {1, 3000, 967}, {2, 3500, 829}, {3, 4000, 725},
    {4, 4500, 644},  {5, 5000, 580}, {6, 5500, 527}, {7, 6000, 483},
};

TEST(BlackBodyRules, EachStepHasItsTemperatureAndWiensPeak) {
  for (const Step& s : kWienTable) {
    EXPECT_EQ(TemperatureAt(s.step), s.kelvin);
    EXPECT_EQ(PeakWavelength(s.kelvin), s.peakNm) << s.kelvin << " K";
  }
  EXPECT_EQ(PeakText(725), "(725 nm)");
  EXPECT_EQ(TemperatureText(4000), "4000 K");
  EXPECT_EQ(PeakReading(1160), "λ<sub>max</sub> = 1160 nm");
}

// Planck's law by hand at 5000 K and 500 nm: x = hc / λkT = 5.755, 2hc² / λ⁵ = 3.811 × 10¹⁵, over e^x − 1 = 315.3.
TEST(BlackBodyRules, PlancksLawGivesTheTextbookRadiance) {
  EXPECT_NEAR(SpectralRadiance(500, 5000) / 1.2088e13, 1, 0.002);
  EXPECT_EQ(SpectralRadiance(1e-3, 2500), 0) << "far ultraviolet: nothing, not a number";
}

// Every drawn curve has its highest point at Wien's peak, and a hotter body radiates more at every wavelength.
TEST(BlackBodyRules, TheDrawnCurvesPeakWhereWienSaysAndGrowWithTemperature) {
  Axes axes{{-5.9f, -3}, 0.0042f, 5.4f, 3000};
  std::vector<explore::Vec3> cooler;
  for (const Step& s : kWienTable) {
    auto points = CurvePoints(axes, s.kelvin, 5);
    auto top = std::max_element(points.begin(), points.end(), [](auto a, auto b) { return a.y < b.y; });
    float topNm = (top->x - axes.origin.x) / axes.unitsPerNm;
    EXPECT_NEAR(topNm, s.peakNm, 5) << s.kelvin << " K";
    if (!cooler.empty()) {
      for (size_t i = 0; i < points.size(); ++i) EXPECT_GT(points[i].y, cooler[i].y - 1e-6f);
    }
    cooler = points;
  }
  EXPECT_NEAR(CurveHeight(axes, 483, 6000), 5.4f, 0.01f) << "the hottest peak stands at the graph's top";
  // Radiance at the peak grows as T⁵: 2500 K stands (2500 / 6000)⁵ = 0.0126 of the way up.
  EXPECT_NEAR(CurveHeight(axes, 1159, 2500) / 5.4f, 0.0126f, 0.0005f);
}

}  // namespace
}  // namespace BLACK_BODY_SPECTRUM
