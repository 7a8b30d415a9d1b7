#include <gtest/gtest.h>

#include <cmath>

#include "simulations/physics/double_slit_interference/bench_parts.h"
#include "simulations/physics/double_slit_interference/fringes.h"
#include "simulations/physics/double_slit_interference/game_controller.h"
#include "simulations/physics/double_slit_interference/light_colour.h"
#include "simulations/physics/double_slit_interference/sine_wave.h"
#include "simulations/physics/double_slit_interference/wavelength.h"

namespace DoubleSlit {
namespace {

// Δy = λL/d worked by hand, as a textbook's exercises set it: 500 nm through slits 0.5 mm apart onto a screen 1.0 m
// away gives fringes 1.0 mm apart.
struct Worked {
  int wavelength, distance, separation;  // slider steps
  float nm, m, mm;                       // what they stand for
  float spacingMm;
  const char* working;
  const char* result;
};
constexpr Worked kByHand[] = {
    {11, 0, 3, 500, 1.0f, 0.5f, 1.0f, "Δy = 500 nm × 1.0 m ÷ 0.5 mm = 1.00 mm", "Δy = 1.00 mm"},
    {21, 1, 1, 600, 1.2f, 0.3f, 2.4f, "Δy = 600 nm × 1.2 m ÷ 0.3 mm = 2.40 mm", "Δy = 2.40 mm"},
    {31, 5, 0, 700, 2.0f, 0.2f, 7.0f, "Δy = 700 nm × 2.0 m ÷ 0.2 mm = 7.00 mm", "Δy = 7.00 mm"},
    {0, 0, 4, 390, 1.0f, 0.6f, 0.65f, "Δy = 390 nm × 1.0 m ÷ 0.6 mm = 0.65 mm", "Δy = 0.65 mm"},
    {36, 5, 0, 750, 2.0f, 0.2f, 7.5f, "Δy = 750 nm × 2.0 m ÷ 0.2 mm = 7.50 mm", "Δy = 7.50 mm"},
};

TEST(DoubleSlitRules, FringesLieLambdaLOverDApart) {
  for (const Worked& w : kByHand) {
    SCOPED_TRACE(w.result);
    EXPECT_FLOAT_EQ(WavelengthNm(w.wavelength), w.nm);
    EXPECT_FLOAT_EQ(StepWavelength(static_cast<float>(w.wavelength)), w.nm) << "the slider's own rule";
    EXPECT_NEAR(DistanceM(w.distance), w.m, 1e-6f);
    EXPECT_NEAR(SeparationMm(w.separation), w.mm, 1e-6f);
    EXPECT_NEAR(FringeSpacingMm(w.nm, w.m, w.mm), w.spacingMm, 1e-5f);
    EXPECT_EQ(SpacingWorking(w.wavelength, w.distance, w.separation), w.working);
    EXPECT_EQ(SpacingResult(w.wavelength, w.distance, w.separation), w.result);
  }
}

TEST(DoubleSlitRules, TableEntriesRunWithTheSeparationFastest) {
  struct Case {
    int index, wavelength, distance, separation;
  };
  for (Case c : {Case{0, 0, 0, 0}, Case{4, 0, 0, 4}, Case{5, 0, 1, 0}, Case{29, 0, 5, 4}, Case{30, 1, 0, 0},
                 Case{1109, 36, 5, 4}}) {
    Steps s = StepsOfIndex(c.index);
    EXPECT_EQ(s.wavelength, c.wavelength) << c.index;
    EXPECT_EQ(s.distance, c.distance) << c.index;
    EXPECT_EQ(s.separation, c.separation) << c.index;
    EXPECT_EQ(TableIndex(c.wavelength, c.distance, c.separation), c.index);
  }
  EXPECT_EQ(kTableSize, 1110);
  // A short file fills only the first keys, in that order.
  auto table = FillTable({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
  EXPECT_EQ(table.size(), 7u);
  EXPECT_EQ(table.at({0, 1, 1}).x, 7);
  EXPECT_EQ(table.count({0, 1, 2}), 0u);
}

struct Colour {
  float nm, r, g, b;
};

// The band table's colours with the lab's intensity of 2: the violet and red ends dimmed towards the invisible, the
// middle bands at their full band values, so 550 nm is a yellowish green and not the yellow of 580 nm.
TEST(DoubleSlitRules, EachWavelengthHasItsOwnColour) {
  for (Colour c :
       {Colour{390, 0.6944f, 0, 0.8333f}, Colour{400, 0.6667f, 0, 1}, Colour{440, 0, 0, 1}, Colour{470, 0, 0.6f, 1},
        Colour{500, 0, 1, 0.5f}, Colour{550, 0.5714f, 1, 0}, Colour{580, 1, 1, 0}, Colour{600, 1, 0.6923f, 0},
        Colour{645, 1, 0, 0}, Colour{750, 0.9111f, 0, 0}, Colour{800, 0, 0, 0}}) {
    explore::Color got = ColourOfWavelength(c.nm).colour;
    EXPECT_NEAR(got.r, c.r, 1e-4f) << c.nm;
    EXPECT_NEAR(got.g, c.g, 1e-4f) << c.nm;
    EXPECT_NEAR(got.b, c.b, 1e-4f) << c.nm;
    EXPECT_EQ(got.a, 1);
  }
  EXPECT_FLOAT_EQ(ColourOfWavelength(440).factor, 1);
  EXPECT_NEAR(ColourOfWavelength(390).factor, 0.4167f, 1e-4f);
}

// The hue of each colour falls in the band a school textbook gives it (degrees on the colour wheel).
TEST(DoubleSlitRules, TheColoursFollowTheSpectrum) {
  struct Band {
    const char* name;
    float nm, hueLow, hueHigh;
  };
  for (Band band : {Band{"violet", 400, 265, 300}, Band{"blue", 470, 190, 235}, Band{"green", 530, 75, 150},
                    Band{"yellow", 580, 50, 70}, Band{"orange", 605, 20, 48}, Band{"red", 700, -15, 12}}) {
    explore::Color c = ColourOfWavelength(band.nm).colour;
    float hue = std::atan2(std::sqrt(3.0f) * (c.g - c.b), 2 * c.r - c.g - c.b) * 180 / 3.14159265f;
    if (hue < -30) hue += 360;
    if (hue > 300) hue -= 360;
    EXPECT_GE(hue, band.hueLow) << band.name;
    EXPECT_LE(hue, band.hueHigh) << band.name;
  }
}

// One bright fringe across the picture: dark at both edges, white in the middle, falling as cos² between.
TEST(DoubleSlitRules, TheFringePictureIsOneBrightFringe) {
  explore::Bitmap p = FringePicture();
  ASSERT_EQ(p.width, kFringePixels);
  ASSERT_EQ(p.height, 1);
  EXPECT_EQ(p.Pixel(0, 0)[0], 0);
  EXPECT_EQ(p.Pixel(256, 0)[0], 255);
  EXPECT_NEAR(p.Pixel(128, 0)[0], 128, 1) << "half way out, half as bright";
  EXPECT_EQ(p.Pixel(100, 0)[0], p.Pixel(412, 0)[0]) << "the same on both sides";
  EXPECT_EQ(p.Pixel(300, 0)[3], 255);
}

// A line longer than its strip is cut at the strip's edges, where it crosses them.
TEST(DoubleSlitRules, TheGraphLineEndsOnTheStripsEdges) {
  std::vector<explore::Vec3> line = {{-30, 0, -10}, {-20, 2, -10}, {0, 0, -10}, {10, -2, -10}, {30, 2, -10}};
  auto kept = WithinStrip(line, 24);
  ASSERT_EQ(kept.size(), 5u);
  EXPECT_FLOAT_EQ(kept.front().x, -24);
  EXPECT_FLOAT_EQ(kept.front().y, 1.2f) << "six tenths of the way from (-30, 0) to (-20, 2)";
  EXPECT_FLOAT_EQ(kept.back().x, 24);
  EXPECT_FLOAT_EQ(kept.back().y, 0.8f);
  EXPECT_EQ(kept.back().z, -10);
  EXPECT_EQ(WithinStrip({{-5, 1, 0}, {5, 1, 0}}, 24).size(), 2u) << "a line within the strip is kept whole";
}

// The light from an opening reaches the whole width of what it falls on: a flat fan from a slit, a pyramid from the
// lamp that covers the double slit; a fading fan is full near the slit and gone where it lands.
TEST(DoubleSlitRules, LightSpreadsFromItsOpeningToTheWholeScreen) {
  explore::MeshData fan = Wedge({3, 0.3f, 0.6f}, -2, 3);
  ASSERT_EQ(fan.positions.size(), 3u);
  EXPECT_EQ(fan.positions[1], (explore::Vec3{-2, 0.3f, -3}));
  EXPECT_EQ(fan.positions[2], (explore::Vec3{-2, 0.3f, 3}));
  explore::MeshData beam = Wedge({5.4f, 0.3f, 0}, 3, 2.3f, 0.85f);
  ASSERT_EQ(beam.positions.size(), 12u);
  for (size_t i = 0; i < beam.positions.size(); ++i) {
    if (i % 3 == 0) continue;  // the apex of each side
    EXPECT_EQ(beam.positions[i].x, 3);
    EXPECT_NEAR(std::fabs(beam.positions[i].y - 0.3f), 0.85f, 1e-5f);
    EXPECT_NEAR(std::fabs(beam.positions[i].z), 2.3f, 1e-5f);
  }
  explore::Bitmap fade = FadingLight();
  EXPECT_EQ(fade.Pixel(0, 0)[3], 255);
  EXPECT_EQ(fade.Pixel(fade.width / 2, 0)[3], 255) << "full for the first half of the way";
  EXPECT_LT(fade.Pixel(fade.width - 1, 0)[3], 5) << "gone where it lands";
}

}  // namespace
}  // namespace DoubleSlit
