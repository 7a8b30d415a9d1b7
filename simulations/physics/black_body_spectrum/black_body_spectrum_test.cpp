// A pupil's play-through: the temperature slider moved by pointer through its eight steps, the peak's label and marker
// read against Wien's law worked out by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "tools/play/player.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// From the scene: the wavelength axis starts at x = −5.9 and runs 0.0042 world units per nanometre.
constexpr float kAxisStart = -5.9f;
constexpr float kUnitsPerNm = 0.0042f;

// λmax = 2.9 × 10⁻³ m K / T, worked by hand for each step of the slider.
struct Reading {
  int step;
  const char* kelvin;
  int peakNm;
};
constexpr Reading kByHand[] = {
    {0, "2500 K", 1160}, {1, "3000 K", 967}, {2, "3500 K", 829}, {3, "4000 K", 725},
    {4, "4500 K", 644},  {5, "5000 K", 580}, {6, "5500 K", 527}, {7, "6000 K", 483},
};

float MarkerNm(explore::Player& p) {
  return (p.GetWorld().Find("Peak marker")->Position().x - kAxisStart) / kUnitsPerNm;
}
// The curve's highest point as drawn.
explore::Vec3 CurveTop(explore::Player& p) {
  auto& points = p.GetWorld().Find("Curve")->Get<explore::LineRenderer>()->points;
  return *std::max_element(points.begin(), points.end(), [](auto a, auto b) { return a.y < b.y; });
}
float CurveTopNm(explore::Player& p) { return (CurveTop(p).x - kAxisStart) / kUnitsPerNm; }

TEST(BlackBodySpectrum, ThePeakMovesToShorterWavelengthsAsTheBodyHeatsUp) {
  explore::Player pupil("BlackBodySpectrum");
  pupil.Checkpoint("start");
  EXPECT_THAT(pupil.Texts(), Contains("(725 nm)"));
  EXPECT_THAT(pupil.Texts(), Contains("4000 K"));
  EXPECT_THAT(pupil.Texts(), Contains("Slide to heat it"));
  pupil.Tap("Help");
  pupil.Checkpoint("help");
  pupil.Tap("Got it");

  float lastTop = -1e9f;
  for (const Reading& r : kByHand) {
    pupil.Slide("Temperature", static_cast<float>(r.step));
    pupil.Frames(2);
    std::string peak = "(" + std::to_string(r.peakNm) + " nm)";
    EXPECT_THAT(pupil.Texts(), Contains(peak)) << r.kelvin;
    EXPECT_THAT(pupil.Texts(), Contains(r.kelvin));
    EXPECT_THAT(pupil.Texts(), Contains(std::string("T = ") + r.kelvin)) << "the curve is named";
    EXPECT_THAT(pupil.Texts(), Contains("λ<sub>max</sub> = " + std::to_string(r.peakNm) + " nm"));
    EXPECT_NEAR(MarkerNm(pupil), r.peakNm, 0.5f) << "the marker stands under the peak at " << r.kelvin;
    EXPECT_NEAR(CurveTopNm(pupil), r.peakNm, 10) << "the curve's top lies over the marker at " << r.kelvin;
    EXPECT_GT(CurveTop(pupil).y, lastTop) << "a hotter body radiates more";
    lastTop = CurveTop(pupil).y;
    if (r.step == 5) pupil.Checkpoint("middle");
  }
  pupil.Checkpoint("hottest");
  EXPECT_THAT(pupil.Texts(), Not(Contains("Slide to heat it"))) << "the hint's hand goes once the slider moves";

  pupil.Slide("Temperature", 0);
  pupil.Frames(2);
  EXPECT_THAT(pupil.Texts(), Contains("(1160 nm)"));
  pupil.Checkpoint("coolest");
}

}  // namespace
