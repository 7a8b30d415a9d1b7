// A pupil's play-through: the pointer put on each colour of the spectrum in turn, its wavelength read on the card
// and the strip's colour there checked against a textbook's table of the spectrum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "tools/play/player.h"

namespace ColourAndWavelength {
namespace {

using explore::Player;

// The visible spectrum as a school textbook tabulates it: each colour's band in nanometres, and the hue (degrees on
// the colour wheel) that a picture of that band shows.
struct Band {
  const char* name;
  float from, to;         // nm
  float hueLow, hueHigh;  // degrees; red's run past 360
};
constexpr Band kSpectrum[] = {
    {"Violet", 380, 420, 265, 300}, {"Indigo", 420, 450, 235, 265}, {"Blue", 450, 495, 190, 235},
    {"Green", 495, 570, 75, 150},   {"Yellow", 570, 590, 50, 70},   {"Orange", 590, 620, 20, 48},
    {"Red", 620, 750, 345, 372},
};
constexpr float kShortest = 380, kLongest = 750;  // nm, the ends of visible light

explore::Slider& Strip(Player& p) { return *p.GetWorld().Find("Wavelength")->Get<explore::Slider>(); }
explore::Rect StripRect(Player& p) { return Strip(p).Owner().Get<explore::RectLayout>()->ScreenRect(); }

// The screen x of a wavelength along the strip, and a point there in pixels from the top left.
float StripX(Player& p, float nm) {
  explore::Rect r = StripRect(p);
  return r.x + r.width * (nm - kShortest) / (kLongest - kShortest);
}
std::string OnStrip(Player& p, float nm) {
  explore::Rect r = StripRect(p);
  return std::to_string(StripX(p, nm)) + "," + std::to_string(p.Height() - (r.y + r.height / 2));
}

// Hue in degrees, 0 to 360, of an 8-bit colour.
float Hue(const uint8_t* rgb) {
  float r = rgb[0] / 255.0f, g = rgb[1] / 255.0f, b = rgb[2] / 255.0f;
  float hue = std::atan2(std::sqrt(3.0f) * (g - b), 2 * r - g - b) * 180 / 3.14159265f;
  return hue < 0 ? hue + 360 : hue;
}
// Red's hues run past 360 round to 0.
bool HueIn(float hue, const Band& band) {
  return (hue >= band.hueLow && hue <= band.hueHigh) || (hue + 360 >= band.hueLow && hue + 360 <= band.hueHigh);
}

TEST(ColourAndWavelength, ThePointerReadsTheWavelengthOfEachColourOfTheSpectrum) {
  Player pupil("ColourAndWavelength");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("550 nm"));
  for (const char* name : {"← Ultraviolet", "Infrared →", "400", "750", "Wavelength in nanometres (nm)"})
    EXPECT_TRUE(pupil.ShowsText(name)) << name;

  // The strip's colours, read from the screen with the pointer out of the way at the violet end.
  pupil.Slide("Wavelength", kShortest);
  EXPECT_TRUE(pupil.ShowsText("380 nm"));
  auto shot = std::filesystem::temp_directory_path() / "colour_and_wavelength_strip.png";
  pupil.Shot(shot);
  auto picture = explore::LoadImageFile(shot.string());
  ASSERT_TRUE(picture);
  float scale = picture->width / static_cast<float>(pupil.Width());
  explore::Rect strip = StripRect(pupil);
  int row = static_cast<int>((pupil.Height() - (strip.y + strip.height / 2)) * scale);

  // The wave above the strip: where it crosses its middle line, read off the screen, half a wavelength apart. Each
  // half wave's length goes as the wavelength of the colour under it, so the red end's are about 750 / 380 times
  // the violet end's.
  explore::Rect wave = pupil.GetWorld().Find("Wave")->Get<explore::RectLayout>()->ScreenRect();
  int centreRow = static_cast<int>((pupil.Height() - (wave.y + wave.height / 2)) * scale);
  std::vector<float> crossings;
  bool inStroke = false;
  int strokeStart = 0;
  for (int x = static_cast<int>(wave.x * scale); x < static_cast<int>((wave.x + wave.width) * scale); ++x) {
    const uint8_t* p = picture->Pixel(x, centreRow);
    bool bright = p[0] > 220 && p[1] > 220 && p[2] > 220;
    if (bright && !inStroke) strokeStart = x;
    if (!bright && inStroke) crossings.push_back((strokeStart + x) / 2.0f / scale);
    inStroke = bright;
  }
  ASSERT_GE(crossings.size(), 10u) << "the wave crosses its middle line half a wavelength apart";
  for (size_t i = 1; i < crossings.size(); ++i) {
    float halfWave = crossings[i] - crossings[i - 1];
    float nm = kShortest + ((crossings[i] + crossings[i - 1]) / 2 - strip.x) / strip.width * (kLongest - kShortest);
    float first = crossings[1] - crossings[0];
    float firstNm = kShortest + ((crossings[1] + crossings[0]) / 2 - strip.x) / strip.width * (kLongest - kShortest);
    EXPECT_NEAR(halfWave / first, nm / firstNm, 0.08f) << "half wave " << i << " at " << nm << " nm";
  }

  for (const Band& band : kSpectrum) {
    SCOPED_TRACE(band.name);
    float middle = std::round((band.from + band.to) / 2);
    const uint8_t* pixel = picture->Pixel(static_cast<int>(StripX(pupil, middle) * scale), row);
    float hue = Hue(pixel);
    EXPECT_TRUE(HueIn(hue, band)) << hue << "° at " << middle << " nm the strip is " << int(pixel[0]) << ","
                                  << int(pixel[1]) << "," << int(pixel[2]);

    // A tap on that colour puts the pointer there; the card reads its wavelength, on a whole nanometre.
    pupil.Tap(OnStrip(pupil, middle));
    pupil.Frames(1);
    float value = Strip(pupil).Value();
    EXPECT_EQ(value, std::round(value)) << "snapped to a whole nanometre";
    EXPECT_NEAR(value, middle, 1);
    EXPECT_TRUE(pupil.ShowsText(std::to_string(static_cast<int>(value)) + " nm"));
    // The name over that colour is the one the textbook gives.
    explore::Rect label = pupil.GetWorld().Find(band.name)->Get<explore::RectLayout>()->ScreenRect();
    EXPECT_LT(std::fabs(label.x + label.width / 2 - StripX(pupil, value)), 4) << "the name stands over its colour";
    if (band.name == std::string("Green")) pupil.Checkpoint("green");
  }

  // The ends: the shortest and longest waves the eye sees, and the invisible light named beyond each.
  pupil.Slide("Wavelength", kLongest);
  EXPECT_TRUE(pupil.ShowsText("750 nm"));
  pupil.Checkpoint("red end");
  explore::Rect uv = pupil.GetWorld().Find("Ultraviolet")->Get<explore::RectLayout>()->ScreenRect();
  explore::Rect ir = pupil.GetWorld().Find("Infrared")->Get<explore::RectLayout>()->ScreenRect();
  EXPECT_NEAR(uv.x, strip.x, 1) << "ultraviolet at the violet end";
  EXPECT_NEAR(ir.x + ir.width, strip.x + strip.width, 1) << "infrared at the red end";
}

// A finger stops between whole nanometres as often as on one: the pointer goes to the nearest.
TEST(ColourAndWavelength, ADragBetweenWholeNanometresSnapsToTheNearestOne) {
  Player pupil("ColourAndWavelength");
  for (float asked : {600.4f, 455.3f, 712.8f}) {
    pupil.Slide("Wavelength", asked);
    pupil.Frames(1);
    float value = Strip(pupil).Value();
    EXPECT_EQ(value, std::round(value)) << asked;
    EXPECT_NEAR(value, asked, 1);
    EXPECT_TRUE(pupil.ShowsText(std::to_string(static_cast<int>(value)) + " nm"));
  }
}

}  // namespace
}  // namespace ColourAndWavelength
