#include "simulations/common/visible_colour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace explore::light {
namespace {

// Hue in degrees, 0 to 360.
float Hue(Color c) {
  float hue = std::atan2(std::sqrt(3.0f) * (c.g - c.b), 2 * c.r - c.g - c.b) * 180 / 3.14159265f;
  return hue < 0 ? hue + 360 : hue;
}
float Brightest(Color c) { return std::max({c.r, c.g, c.b}); }

// A school textbook's spectrum: each colour's band in nanometres and the hues a picture of it shows.
TEST(VisibleColour, EachBandOfTheSpectrumHasItsTextbookColour) {
  struct Band {
    const char* name;
    float nm;
    float hueLow, hueHigh;  // red's run past 360
  };
  const Band bands[] = {
      {"violet", 400, 265, 300}, {"indigo", 435, 235, 265},       {"blue", 472, 190, 235},
      {"green", 532, 75, 150},   {"yellow", 580, 50, 70},         {"orange", 605, 20, 48},
      {"red", 685, 345, 372},    {"hydrogen red", 656, 345, 372}, {"hydrogen blue-green", 486, 180, 200},
  };
  for (const Band& band : bands) {
    float hue = Hue(VisibleColour(band.nm));
    bool in = (hue >= band.hueLow && hue <= band.hueHigh) || (hue + 360 >= band.hueLow && hue + 360 <= band.hueHigh);
    EXPECT_TRUE(in) << band.name << " at " << band.nm << " nm has hue " << hue;
  }
}

TEST(VisibleColour, TheEndsOfTheBandFadeAndLightBeyondThemHasNoColour) {
  EXPECT_EQ(VisibleColour(440), (Color{0, 0, 1, 1}));  // pure blue
  EXPECT_EQ(VisibleColour(580), (Color{1, 1, 0, 1}));  // pure yellow
  EXPECT_EQ(VisibleColour(650), (Color{1, 0, 0, 1}));  // pure red
  EXPECT_LT(Brightest(VisibleColour(380)), 0.4f);      // the dim violet end
  EXPECT_LT(Brightest(VisibleColour(750)), 0.4f);      // the dim red end
  EXPECT_GT(Brightest(VisibleColour(600)), 0.99f);
  for (float invisible : {121.5f, 379.9f, 750.1f, 1875.0f}) {
    EXPECT_FALSE(IsVisible(invisible)) << invisible;
    EXPECT_EQ(VisibleColour(invisible), (Color{0, 0, 0, 1})) << invisible;
  }
  EXPECT_TRUE(IsVisible(380));
  EXPECT_TRUE(IsVisible(750));
}

TEST(VisibleColour, TheStripHoldsOneColourANanometreFrom380) {
  std::vector<Color> strip = ColourStrip(321);
  ASSERT_EQ(strip.size(), 321u);
  EXPECT_EQ(strip[0], VisibleColour(380));
  EXPECT_EQ(strip[106], VisibleColour(486));
  EXPECT_EQ(strip[320], VisibleColour(700));
}

}  // namespace
}  // namespace explore::light
