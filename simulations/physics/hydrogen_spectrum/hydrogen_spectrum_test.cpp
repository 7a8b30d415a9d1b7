// A pupil's play-through: the electrons dragged by pointer from orbit to orbit, and the wavelength, energy, series
// and colour of each jump read on the screen against hydrogen's lines as a textbook gives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/visible_colour.h"
#include "simulations/physics/hydrogen_spectrum/wave.h"
#include "tools/play/player.h"

namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

constexpr float kDegrees = 3.14159265f / 180;

// Where the pupil finds orbit n's point: 6 n units out on the ray 10° above the axis, as the lab draws it.
explore::Vec3 OrbitPoint(int n) { return {6.0f * n * std::cos(10 * kDegrees), 6.0f * n * std::sin(10 * kDegrees), 0}; }

explore::Object& Find(Player& p, const std::string& path) { return *p.GetWorld().Find(path); }

// Takes an electron with a finger and lets it go over orbit n's point.
void MoveTo(Player& p, const std::string& electron, int orbit) {
  p.Press(p.TargetAt(Find(p, electron).Position()));
  p.Move(p.TargetAt(OrbitPoint(orbit) + explore::Vec3{0.8f, -0.6f, 0}));  // near the point, not exactly on it
  p.Frames(2);
  p.Release();
  p.Frames(2);
}
void Jump(Player& p, int from, int to) {
  // The end electron goes first when the start one would land on it, so no orbit is ever shared on the way.
  MoveTo(p, "End electron", to);
  MoveTo(p, "Start electron", from);
}

std::string Label(Player& p) { return Find(p, "Transition label/Pill/Text").Get<explore::Label>()->Text(); }
std::string Card(Player& p, const std::string& row) { return Find(p, row + "/Value").Get<explore::Label>()->Text(); }
explore::Color WaveColour(Player& p) { return Find(p, "Wave").Get<explore::SpriteRenderer>()->color; }
bool WaveShown(Player& p) { return p.Shows("Stage/Wave"); }

// Where the pointer stands along the scale, 0 at the 0 nm tick and 1 at the 40000 nm tick, read off the screen.
float PointerAlongScale(Player& p) {
  const std::string scale = "Spectrum scale/Stage area/Scale/Scale area/";
  auto x = [&](const std::string& name) {
    explore::Rect r = Find(p, scale + name).Get<explore::RectLayout>()->ScreenRect();
    return r.x + r.width / 2;
  };
  return (x("Pointer") - x("nm0")) / (x("nm40000") - x("nm0"));
}
// The scale's reading, from its ticks at 0, 100, 500, 1000, 5000, 10000 and 40000 nm, evenly spaced.
float OnScale(float nm) {
  const float ticks[] = {0, 100, 500, 1000, 5000, 10000, 40000};
  int i = 0;
  while (i < 5 && nm >= ticks[i + 1]) ++i;
  return (i + (nm - ticks[i]) / (ticks[i + 1] - ticks[i])) / 6;
}

// Hydrogen's lines as a textbook gives them: wavelength in nm and photon energy 13.6 (1/p² − 1/n²) eV.
struct Line {
  int n, p;
  float nm, eV;
  const char* label;  // as the lab writes it: tenths of a nanometre, hundredths of an electronvolt
  const char* series;
};
constexpr Line kLines[] = {
    {3, 2, 656.3f, 1.89f, "656.1 nm (−1.89 eV)\nLight Emission", "Balmer"},
    {5, 2, 434.0f, 2.86f, "433.9 nm (−2.86 eV)\nLight Emission", "Balmer"},
    {6, 2, 410.2f, 3.02f, "410.1 nm (−3.02 eV)\nLight Emission", "Balmer"},
    {9, 2, 383.5f, 3.23f, "383.4 nm (−3.23 eV)\nLight Emission", "Balmer"},
    {2, 1, 121.6f, 10.20f, "121.5 nm (−10.20 eV)\nLight Emission", "Lyman"},
    {4, 3, 1875.1f, 0.66f, "1874.6 nm (−0.66 eV)\nLight Emission", "Paschen"},
    {9, 8, 27796, 0.045f, "27788.3 nm (−0.04 eV)\nLight Emission", "Orbit 8 series"},
};

TEST(HydrogenSpectrum, OpensOnTheBlueGreenBalmerLineFromOrbitFourToTwo) {
  Player pupil("HydrogenSpectrum");
  pupil.Checkpoint("start");
  EXPECT_EQ(Label(pupil), "486.0 nm (−2.55 eV)\nLight Emission");
  EXPECT_EQ(Find(pupil, "Transition").Get<explore::Label>()->Text(), "n = 4 → 2");
  EXPECT_EQ(Card(pupil, "Wavelength"), "486.0 nm") << "the label's digits";
  EXPECT_EQ(Card(pupil, "Energy"), "−2.55 eV");
  EXPECT_EQ(Card(pupil, "Series"), "Balmer");
  // Given out, the light leaves as a wave in its own colour: pixel 106 of the strip, 486 nm.
  ASSERT_TRUE(WaveShown(pupil));
  auto* wave = HydrogenSpectrum::WaveController::Instance();
  EXPECT_EQ(wave->Folder(), "art/orbit_waves/B-Orbit/B-02/");
  EXPECT_FALSE(wave->allSprites.empty());
  EXPECT_EQ(WaveColour(pupil), explore::light::VisibleColour(486));
  EXPECT_THAT(pupil.Texts(), Contains("Visible light"));
  EXPECT_NEAR(PointerAlongScale(pupil), OnScale(486.1f), 0.003f);
  // The arrow points inwards, the way the electron falls.
  EXPECT_TRUE(pupil.Shows("Left head"));
  EXPECT_FALSE(pupil.Shows("Right head"));

  // The wave travels away from the arrow, up and to the right.
  explore::Vec3 before = Find(pupil, "Wave").Position();
  pupil.Wait(1);
  explore::Vec3 after = Find(pupil, "Wave").Position();
  EXPECT_NEAR(after.x - before.x, std::sqrt(2.0f), 0.05f);
  EXPECT_NEAR(after.y - before.y, std::sqrt(2.0f), 0.05f);
  pupil.Checkpoint("wave on its way");

  pupil.Tap("Help");
  pupil.Wait(0.4f);
  pupil.Checkpoint("help");
  pupil.Tap("Got it");
}

TEST(HydrogenSpectrum, EachJumpDownGivesTheWavelengthAndEnergyOfItsLine) {
  Player pupil("HydrogenSpectrum");
  for (const Line& line : kLines) {
    SCOPED_TRACE(std::to_string(line.n) + " to " + std::to_string(line.p));
    Jump(pupil, line.n, line.p);
    EXPECT_EQ(Find(pupil, "Transition").Get<explore::Label>()->Text(),
              "n = " + std::to_string(line.n) + " → " + std::to_string(line.p));
    EXPECT_EQ(Label(pupil), line.label);
    // Within the last figure that the label shows, and the 0.05 % between the lab's constant and hydrogen's own.
    float nm = std::stof(Label(pupil));
    EXPECT_NEAR(nm, line.nm, line.nm * 6e-4f + 0.06f);
    std::string label = Label(pupil);
    const std::string minus = "(−";
    ASSERT_NE(label.find(minus), std::string::npos) << "energy given out";
    float eV = std::stof(label.substr(label.find(minus) + minus.size()));
    EXPECT_NEAR(eV, line.eV, 0.006f);
    EXPECT_EQ(Card(pupil, "Series"), line.series);
    EXPECT_NEAR(PointerAlongScale(pupil), OnScale(line.nm), 0.003f);
    ASSERT_TRUE(WaveShown(pupil));
    if (line.p == 2) {
      EXPECT_EQ(WaveColour(pupil), explore::light::VisibleColour(std::floor(nm)));
      // Below 400 nm the line is at the edge of what the eye sees, as the books' 400 to 700 nm band has it.
      EXPECT_THAT(pupil.Texts(), Contains(line.nm < 400 ? "Violet, edge of visible" : "Visible light"));
    } else {
      // Ultraviolet and infrared: the eye sees neither, and the wave is grey.
      EXPECT_EQ(WaveColour(pupil), HydrogenSpectrum::kInvisibleGrey);
      EXPECT_THAT(pupil.Texts(), Contains(line.p == 1 ? "Ultraviolet" : "Infrared"));
    }
    if (line.n == 3) pupil.Checkpoint("red line");
    if (line.n == 2) pupil.Checkpoint("ultraviolet");
  }
  pupil.Checkpoint("outermost jump");
}

TEST(HydrogenSpectrum, AJumpUpTakesTheSameLightIn) {
  Player pupil("HydrogenSpectrum");
  // Orbit 2 to orbit 4: the end electron is the farther out. It steps aside first, so that the start electron
  // never lands on it.
  MoveTo(pupil, "End electron", 6);
  MoveTo(pupil, "Start electron", 2);
  MoveTo(pupil, "End electron", 4);
  EXPECT_EQ(Label(pupil), "486.0 nm (2.55 eV)\nLight Absorption");
  EXPECT_EQ(Card(pupil, "Energy"), "2.55 eV");
  EXPECT_FALSE(WaveShown(pupil)) << "light taken in sends no wave out";
  EXPECT_THAT(pupil.Texts(), Contains("Visible light"));
  EXPECT_TRUE(pupil.Shows("Right head"));
  EXPECT_FALSE(pupil.Shows("Left head"));
  pupil.Checkpoint("absorption");
  // Up from orbit 7, a series without a school name: it is named by its lower orbit, where the jump starts.
  MoveTo(pupil, "Start electron", 7);
  MoveTo(pupil, "End electron", 9);
  EXPECT_EQ(Card(pupil, "Series"), "Orbit 7 series");
  EXPECT_EQ(Label(pupil), "11302.6 nm (0.11 eV)\nLight Absorption");
}

// A finger that carries an electron out to an orbit's circle, a little round from its point, leaves it on that
// orbit, though it passed near other orbits' points on its way.
TEST(HydrogenSpectrum, AnElectronDroppedOnAnOrbitsCircleNearItsPointTakesThatOrbit) {
  Player pupil("HydrogenSpectrum");
  explore::Vec3 from = Find(pupil, "End electron").Position();
  explore::Vec3 to{36 * std::cos(20 * kDegrees), 36 * std::sin(20 * kDegrees), 0};  // orbit 6, 10° round
  pupil.Press(pupil.TargetAt(from));
  for (int step = 1; step <= 12; ++step) {
    pupil.Move(pupil.TargetAt(from + (to - from) * (step / 12.0f)));
    pupil.Frames(1);
  }
  pupil.Release();
  pupil.Frames(2);
  EXPECT_EQ(Find(pupil, "Transition").Get<explore::Label>()->Text(), "n = 4 → 6");
}

// Both electrons on one orbit: no photon, so nothing is worked out and nothing about one is shown.
TEST(HydrogenSpectrum, BothElectronsOnOneOrbitShowNoLight) {
  Player pupil("HydrogenSpectrum");
  MoveTo(pupil, "Start electron", 2);
  EXPECT_FALSE(pupil.Shows("Transition label"));
  EXPECT_FALSE(pupil.Shows("Spectrum scale/Stage area/Scale/Scale area/Pointer"));
  EXPECT_FALSE(WaveShown(pupil));
  EXPECT_FALSE(Find(pupil, "Arrow").Get<explore::SpriteRenderer>()->Enabled());
  EXPECT_FALSE(pupil.Shows("Left head"));
  EXPECT_FALSE(pupil.Shows("Right head"));
  EXPECT_EQ(Card(pupil, "Wavelength"), "No light: one orbit");
  EXPECT_EQ(Card(pupil, "Energy"), "0 eV");
  EXPECT_THAT(pupil.Texts(), Not(Contains(::testing::HasSubstr("nan"))));
  pupil.Checkpoint("one orbit");
  // Moved apart again, the jump reads afresh.
  MoveTo(pupil, "Start electron", 3);
  EXPECT_EQ(Label(pupil), "656.1 nm (−1.89 eV)\nLight Emission");
  EXPECT_TRUE(WaveShown(pupil));
  // The card's R gives the wavelength the label shows: 1 / (1.0974 × 10⁷ m⁻¹ × (1/4 − 1/9)) = 656.1 nm.
  std::string constant = Find(pupil, "Constant").Get<explore::Label>()->Text();
  ASSERT_EQ(constant.rfind("R = ", 0), 0u) << constant;
  double r = std::stod(constant.substr(4)) * 1e7;
  EXPECT_NEAR(1e9 / (r * (1.0 / 4 - 1.0 / 9)), 656.1, 0.05);
}

// A finger that wanders off every orbit point leaves the electron where it was.
TEST(HydrogenSpectrum, AnElectronStaysPutWhenTheFingerIsFarFromEveryOrbit) {
  Player pupil("HydrogenSpectrum");
  explore::Vec3 before = Find(pupil, "Start electron").Position();
  pupil.Press(pupil.TargetAt(before));
  pupil.Move(pupil.TargetAt({24, -12, 0}));
  pupil.Frames(2);
  pupil.Release();
  pupil.Frames(1);
  EXPECT_EQ(Find(pupil, "Start electron").Position(), before);
  EXPECT_EQ(Label(pupil), "486.0 nm (−2.55 eV)\nLight Emission");
}

// Hue in degrees, 0 to 360; red's run past 360 round to 0.
float Hue(explore::Color c) {
  float hue = std::atan2(std::sqrt(3.0f) * (c.g - c.b), 2 * c.r - c.g - c.b) / kDegrees;
  return hue < 0 ? hue + 360 : hue;
}

// The four visible lines of hydrogen, all jumps down to orbit 2, in the colours a textbook shows them: red Hα,
// blue-green Hβ, indigo Hγ and violet Hδ; on the narrowest screen, where the stage is most crowded.
TEST(HydrogenSpectrum, TheBalmerLinesLeaveInTheirTextbookColours) {
  Player pupil("HydrogenSpectrum");
  pupil.SetScreenSize(960, 720);
  struct Colour {
    int n;
    float hueLow, hueHigh;
    const char* name;
  };
  const Colour lines[] = {
      {3, 345, 372, "red"}, {4, 180, 200, "blue-green"}, {5, 235, 265, "indigo"}, {6, 265, 300, "violet"}};
  for (const Colour& line : lines) {
    SCOPED_TRACE(line.name);
    Jump(pupil, line.n, 2);
    ASSERT_TRUE(WaveShown(pupil));
    float hue = Hue(WaveColour(pupil));
    EXPECT_TRUE((hue >= line.hueLow && hue <= line.hueHigh) || (hue + 360 >= line.hueLow && hue + 360 <= line.hueHigh))
        << hue;
    EXPECT_THAT(pupil.Texts(), Contains("Visible light"));
    pupil.Checkpoint(std::string("balmer ") + line.name + " 960");
  }
}

explore::Rect ScreenRectOf(Player& p, const std::string& path) {
  return Find(p, path).Get<explore::RectLayout>()->ScreenRect();
}

TEST(HydrogenSpectrum, ReadsWholeOnEveryScreenShape) {
  Player pupil("HydrogenSpectrum");
  for (auto [w, h] : {std::pair{960, 720}, std::pair{1600, 720}, std::pair{1280, 720}}) {
    pupil.SetScreenSize(w, h);
    pupil.Frames(2);
    // The jump's label keeps clear of the stage card's edge, even where the arrow stands near it.
    for (auto [from, to] : {std::pair{4, 2}, std::pair{2, 1}}) {
      Jump(pupil, from, to);
      explore::Rect pill = ScreenRectOf(pupil, "Transition label/Pill");
      explore::Rect card = ScreenRectOf(pupil, "Stage card");
      EXPECT_GE(pill.x - card.x, 8) << w << "x" << h << ", " << from << " to " << to;
      EXPECT_GE(card.y + card.height - (pill.y + pill.height), 8) << w << "x" << h;
      // Nor does it cover either electron or the wave as it leaves.
      explore::Camera* camera = explore::Camera::Main();
      auto onPill = [&](explore::Vec3 world) {
        explore::Vec3 at = camera->WorldToScreen(world);
        return pill.Contains({at.x, at.y});
      };
      for (const char* electron : {"Start electron", "End electron"}) {
        explore::Vec3 c = Find(pupil, electron).Position();
        for (explore::Vec3 edge : {explore::Vec3{0, 1.8f, 0}, explore::Vec3{-1.8f, 0, 0}, explore::Vec3{1.8f, 0, 0}})
          EXPECT_FALSE(onPill(c + edge)) << electron << " at " << w << "x" << h << ", " << from << " to " << to;
      }
      explore::Vec3 wave = Find(pupil, "Wave").Position();
      for (float along = -4.5f; along <= 4.5f; along += 0.5f)
        EXPECT_FALSE(onPill(wave + explore::Vec3{along, along, 0} * 0.7071f)) << w << "x" << h << ", " << along;
    }
    Jump(pupil, 9, 1);
    pupil.Frames(2);
    // The view still spans the 60 units that hold orbit 9.
    explore::Camera* camera = explore::Camera::Main();
    explore::Rect px = camera->ViewportPixels();
    float span = camera->ScreenToStage({px.x + px.width, 0}).x - camera->ScreenToStage({px.x, 0}).x;
    EXPECT_NEAR(span, 60, 0.5f) << w << "x" << h;
    pupil.Checkpoint("lyman limit " + std::to_string(w));
  }
}

}  // namespace
