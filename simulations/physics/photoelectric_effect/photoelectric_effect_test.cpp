// A pupil's play-through: the light and the metal set by pointer, the photons counted, and every freed electron's
// kinetic energy read on the screen, on its label and as a point on the graph, against Einstein's equation
// hf = φ + K_max worked by hand from a textbook's work functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/photoelectric_effect/photons.h"
#include "tools/play/player.h"

namespace {

using explore::Player;

// Worked by hand: E = hf with h = 4.136 × 10⁻¹⁵ eV s, λ = hc / E with hc = 1239.84 eV nm, and the work functions of
// the textbook's table.
constexpr float kSodium = 2.75f, kCopper = 4.65f, kGold = 5.10f;  // φ, eV

// The energy slider counts hundredths of an electronvolt from 1.65 eV. A step is under a pixel long: a finger that
// wants a near value goes first to the slider's low end, whose red light frees nothing, and comes back to it.
void SetEnergy(Player& p, float eV) {
  p.Slide("Photon energy", 0);
  p.Slide("Photon energy", std::round((eV - 1.65f) * 100));
}

std::string Text(Player& p, const std::string& path) { return p.GetWorld().Find(path)->Get<explore::Label>()->Text(); }

// The newest freed electron's kinetic energy as its reading shows it: "Newest electron", then "K = 0.95 eV"; none
// when it is hidden.
std::vector<float> ElectronLabels(Player& p) {
  std::vector<float> energies;
  if (!p.Shows("Newest electron")) return energies;
  std::string t = p.GetWorld().Find("Newest electron")->Get<explore::Label>()->Text();
  size_t k = t.find("K = ");
  if (t.rfind("Newest electron\n", 0) == 0 && k != std::string::npos) energies.push_back(std::stof(t.substr(k + 4)));
  return energies;
}

// Where the screen shows a world point, across and up.
explore::Vec3 OnScreen(explore::Vec3 world) { return explore::Camera::Main()->WorldToScreen(world); }

// A point of the graph read off the screen against the axes' ticks: its frequency from the 400 and 1000 THz ticks,
// its kinetic energy from the 0 and 2 eV ticks.
struct Reading {
  float THz, eV;
};
Reading ReadPoint(Player& p, const explore::Object& point) {
  auto at = [&](const std::string& name) { return OnScreen(p.GetWorld().Find(name)->Position()); };
  explore::Vec3 s = OnScreen(point.Position());
  explore::Vec3 f400 = at("Frequency 400"), f1000 = at("Frequency 1000"), e0 = at("Energy 0"), e2 = at("Energy 2");
  return {400 + (s.x - f400.x) / (f1000.x - f400.x) * 600, (s.y - e0.y) / (e2.y - e0.y) * 2};
}
std::vector<explore::Object*> GraphPoints(Player& p) {
  std::vector<explore::Object*> points;
  for (const auto& child : p.GetWorld().Find("Active points")->Children())
    if (child->Active()) points.push_back(child.get());
  return points;
}

explore::SpriteRef Surface(Player& p) { return p.GetWorld().Find("Metal")->Get<explore::SpriteRenderer>()->sprite; }

PHOTOELECTRIC_EFFECT::PhotonManager& Photons() { return *PHOTOELECTRIC_EFFECT::PhotonManager::Instance(); }

// The screen box of an object laid out on the labels' canvas, in pixels from the bottom left.
explore::Rect Box(Player& p, const std::string& path) {
  return p.GetWorld().Find(path)->Get<explore::RectLayout>()->ScreenRect();
}

// How near the segment from a to b comes to a box, in pixels (0 when it crosses it).
float SegmentToBox(explore::Vec3 a, explore::Vec3 b, const explore::Rect& box) {
  float best = 1e9f;
  for (int i = 0; i <= 200; ++i) {
    float t = static_cast<float>(i) / 200;
    float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
    float dx = std::max({box.x - x, 0.0f, x - box.x - box.width});
    float dy = std::max({box.y - y, 0.0f, y - box.y - box.height});
    best = std::min(best, std::hypot(dx, dy));
  }
  return best;
}

TEST(PhotoelectricEffect, UltravioletLightFreesElectronsFromSodiumWithAtMostHfMinusPhi) {
  Player pupil("PhotoelectricEffect");
  // 4.00 eV: λ = 1239.84 / 4.00 = 310 nm, f = 4.00 / 4.136 × 10⁻¹⁵ = 967 THz; sodium's K_max = 4.00 − 2.75 = 1.25 eV.
  EXPECT_EQ(Text(pupil, "Photon label"), "310 nm (967 THz, 4.00 eV)");
  EXPECT_EQ(Text(pupil, "Work function"), "Sodium: φ = 2.75 eV");
  EXPECT_EQ(Text(pupil, "Threshold frequency"), "Threshold f₀ = 665 THz");  // 2.75 / 4.136 × 10⁻¹⁵ Hz
  EXPECT_EQ(Text(pupil, "Max energy"), "hf − φ = 1.25 eV");
  EXPECT_EQ(Text(pupil, "Surface label"), "Sodium surface");

  pupil.Wait(0.5f);
  std::vector<float> seen;
  for (int i = 0; i < 12; ++i) {
    pupil.Wait(0.25f);
    for (float k : ElectronLabels(pupil)) seen.push_back(k);
  }
  pupil.Checkpoint("sodium in ultraviolet");
  ASSERT_FALSE(seen.empty()) << "ultraviolet light frees electrons from sodium";

  for (float k : seen) {
    EXPECT_LE(k, 4.00f - kSodium + 1e-4f) << "no electron has more than hf − φ";
    EXPECT_GE(k, (4.00f - kSodium) / 2 - 0.01f);
  }
  // Every point on the graph stands at the light's 967 THz, between half of hf − φ and all of it.
  std::vector<explore::Object*> points = GraphPoints(pupil);
  ASSERT_GE(points.size(), 7u) << "three photons a second for three seconds";
  EXPECT_EQ(static_cast<int>(points.size()), Photons().ElectronsFreed());
  for (explore::Object* point : points) {
    Reading r = ReadPoint(pupil, *point);
    EXPECT_NEAR(r.THz, 967, 3);
    EXPECT_LE(r.eV, 1.25f + 0.02f);
    EXPECT_GE(r.eV, 0.625f - 0.02f);
  }
  // The law's line leaves the frequency axis at f₀ = 665 THz and passes 1.25 eV at 967 THz.
  const auto& law = pupil.GetWorld().Find("Law line")->Get<explore::LineRenderer>()->points;
  ASSERT_EQ(law.size(), 2u);
  Reading start = [&] {
    explore::Object& o = pupil.GetWorld().CreateObject("Law start probe");
    o.SetPosition(law[0]);
    return ReadPoint(pupil, o);
  }();
  EXPECT_NEAR(start.THz, 665, 3);
  EXPECT_NEAR(start.eV, 0, 0.02f);
}

TEST(PhotoelectricEffect, BelowTheThresholdFrequencyNoElectronLeavesHoweverBrightTheLight) {
  Player pupil("PhotoelectricEffect");
  pupil.Slide("Intensity", 10);
  pupil.Wait(1);
  // 2.70 eV, 459 nm blue light of 653 THz, is below sodium's 665 THz. The ultraviolet photons still on their way
  // went out with the old light.
  SetEnergy(pupil, 2.70f);
  EXPECT_EQ(Text(pupil, "Photon label"), "459 nm (653 THz, 2.70 eV)");
  EXPECT_EQ(Text(pupil, "Light name"), "Blue light");
  EXPECT_EQ(Text(pupil, "Max energy"), "hf ≤ φ: no electrons");
  int sent = Photons().PhotonsSent(), freed = Photons().ElectronsFreed();
  pupil.Wait(4);
  pupil.Checkpoint("sodium in blue light");
  EXPECT_GE(Photons().PhotonsSent() - sent, 38) << "ten photons a second";
  EXPECT_EQ(Photons().ElectronsFreed(), freed) << "not one electron below f₀";
  EXPECT_TRUE(ElectronLabels(pupil).empty());

  // At the threshold itself, 2.75 eV, five taps of 0.01 eV up, the electron has nothing left to leave with.
  for (int i = 0; i < 5; ++i) pupil.Tap("Raise energy");
  EXPECT_EQ(Text(pupil, "Photon label"), "451 nm (665 THz, 2.75 eV)");
  pupil.Tap("Lower energy");
  EXPECT_EQ(Text(pupil, "Photon label"), "452 nm (663 THz, 2.74 eV)");
  pupil.Tap("Raise energy");
  pupil.Wait(2);
  EXPECT_EQ(Photons().ElectronsFreed(), freed);
  // Just above it, 2.80 eV, electrons leave with at most 0.05 eV.
  SetEnergy(pupil, 2.80f);
  EXPECT_EQ(Text(pupil, "Max energy"), "hf − φ = 0.05 eV");
  pupil.Wait(2);
  int justAbove = Photons().ElectronsFreed() - freed;
  pupil.Checkpoint("sodium just above its threshold");
  EXPECT_GT(justAbove, 0);
  std::vector<explore::Object*> points = GraphPoints(pupil);
  ASSERT_GE(static_cast<int>(points.size()), justAbove);
  for (size_t i = points.size() - static_cast<size_t>(justAbove); i < points.size(); ++i) {
    Reading r = ReadPoint(pupil, *points[i]);
    EXPECT_NEAR(r.THz, 677, 3);  // 2.80 / 4.136 × 10⁻¹⁵ Hz
    EXPECT_LE(r.eV, 0.05f + 0.02f);
  }
}

TEST(PhotoelectricEffect, AMoreIntenseLightFreesMoreElectronsNotFasterOnes) {
  Player pupil("PhotoelectricEffect");
  pupil.Slide("Intensity", 1);
  EXPECT_EQ(Text(pupil, "Intensity/Value"), "1");
  pupil.Wait(1);
  int start = Photons().PhotonsSent();
  pupil.Wait(4);
  int dim = Photons().PhotonsSent() - start;
  EXPECT_NEAR(dim, 4, 1);
  pupil.Slide("Intensity", 10);
  pupil.Wait(1);
  start = Photons().PhotonsSent();
  pupil.Wait(4);
  EXPECT_NEAR(Photons().PhotonsSent() - start, 40, 2);
  for (explore::Object* point : GraphPoints(pupil)) EXPECT_LE(ReadPoint(pupil, *point).eV, 1.25f + 0.02f);

  // Sixty points at most: the newest takes the place of the oldest.
  pupil.Wait(6);
  std::vector<explore::Object*> full = GraphPoints(pupil);
  ASSERT_EQ(full.size(), 60u);
  explore::Object* oldest = full.front();
  pupil.Wait(0.5f);
  std::vector<explore::Object*> after = GraphPoints(pupil);
  EXPECT_EQ(after.size(), 60u);
  EXPECT_NE(after.front(), oldest) << "the oldest point was taken for a newer electron";
  EXPECT_NE(std::find(after.begin() + 50, after.end(), oldest), after.end()) << "and stands among the newest";
}

TEST(PhotoelectricEffect, EachMetalHasItsOwnWorkFunctionAndChangingItClearsTheGraph) {
  Player pupil("PhotoelectricEffect");
  pupil.Wait(2);
  ASSERT_FALSE(GraphPoints(pupil).empty());
  pupil.Tap("Cu");
  EXPECT_TRUE(GraphPoints(pupil).empty()) << "a new metal starts a new graph";
  EXPECT_EQ(Text(pupil, "Beyond label"), "");
  EXPECT_EQ(Text(pupil, "Work function"), "Copper: φ = 4.65 eV");
  EXPECT_EQ(Text(pupil, "Surface label"), "Copper surface");
  EXPECT_EQ(Surface(pupil), pupil.GetWorld().Assets().FindSprite("art/metal_copper.svg"));
  // 4.00 eV cannot free an electron from copper; the lamp's shortest ultraviolet, 4.96 eV, frees them with at
  // most 4.96 − 4.65 = 0.31 eV.
  EXPECT_EQ(Text(pupil, "Max energy"), "hf ≤ φ: no electrons");
  SetEnergy(pupil, 4.96f);
  EXPECT_EQ(Text(pupil, "Photon label"), "250 nm (1199 THz, 4.96 eV)");
  EXPECT_EQ(Text(pupil, "Max energy"), "hf − φ = 0.31 eV");
  pupil.Wait(3);
  pupil.Checkpoint("copper in the shortest ultraviolet");
  std::vector<explore::Object*> points = GraphPoints(pupil);
  ASSERT_FALSE(points.empty());
  for (explore::Object* point : points) {
    Reading r = ReadPoint(pupil, *point);
    EXPECT_NEAR(r.THz, 1199, 3);
    EXPECT_LE(r.eV, 4.96f - kCopper + 0.02f);
  }
  // Gold's 5.10 eV is more than any photon of this lamp has.
  pupil.Tap("Au");
  EXPECT_EQ(Text(pupil, "Work function"), "Gold: φ = 5.10 eV");
  EXPECT_EQ(Text(pupil, "Threshold frequency"), "Threshold f₀ = 1233 THz");
  EXPECT_EQ(Surface(pupil), pupil.GetWorld().Assets().FindSprite("art/metal_gold.svg"));
  EXPECT_FALSE(pupil.Shows("Threshold")) << "f₀ lies beyond the graph's 1199 THz";
  EXPECT_EQ(Text(pupil, "Beyond label"), "f₀ = 1233 THz,\nbeyond this graph");
  int freed = Photons().ElectronsFreed();
  pupil.Wait(3);
  EXPECT_EQ(Photons().ElectronsFreed(), freed);
  EXPECT_LT(4.96f, kGold);
  pupil.Checkpoint("gold");
}

// The newest electron's reading stands over the graph's top right at every shape, where no photon, electron, point
// or law line can reach it.
TEST(PhotoelectricEffect, TheNewestElectronsReadingStandsWhereNothingCrossesIt) {
  for (auto [w, h] : std::vector<std::pair<int, int>>{{960, 720}, {1280, 720}, {1600, 720}}) {
    explore::PlayerOptions options;
    options.width = w;
    options.height = h;
    Player pupil("PhotoelectricEffect", options);
    std::string shape = std::to_string(w) + "x" + std::to_string(h);
    pupil.Tap("Ba");  // φ = 2.70 eV, the lowest of the fifteen, in the lab's shortest ultraviolet
    SetEnergy(pupil, 4.96f);
    pupil.Slide("Intensity", 10);
    pupil.Wait(2);
    ASSERT_EQ(ElectronLabels(pupil).size(), 1u) << shape;
    EXPECT_LE(ElectronLabels(pupil)[0], 4.96f - 2.70f + 1e-4f);
    pupil.Lint();

    explore::Rect pill = Box(pupil, "Newest electron backing");
    auto at = [&](const std::string& name) { return OnScreen(pupil.GetWorld().Find(name)->Position()); };
    // Above the graph's 3 eV tick, and no farther right than its 1200 THz one.
    EXPECT_GT(pill.y, at("Energy 3").y) << shape;
    EXPECT_LE(pill.x + pill.width, at("Frequency 1200").x + 1) << shape;
    // The light's path and every electron's lie clear of it.
    EXPECT_GT(SegmentToBox(at("Emission point"), at("Light target"), pill), 20) << shape;
    for (const auto& d : pupil.GetWorld().Find("Electron destinations")->Children())
      EXPECT_GT(SegmentToBox(at("Electron start"), OnScreen(d->Position()), pill), 20) << shape;

    // A new metal starts without a reading.
    pupil.Tap("Na");
    EXPECT_FALSE(pupil.Shows("Newest electron"));
    EXPECT_FALSE(pupil.Shows("Newest electron backing"));
  }
}

TEST(PhotoelectricEffect, SlowMotionRunsAtAQuarterAndEndsWithTheLesson) {
  Player pupil("PhotoelectricEffect");
  pupil.Slide("Intensity", 10);
  pupil.Tap("Slow motion");
  EXPECT_EQ(explore::Time::Scale(), 0.25f);
  pupil.Wait(1);
  int start = Photons().PhotonsSent();
  pupil.Wait(4);
  EXPECT_NEAR(Photons().PhotonsSent() - start, 10, 1) << "ten photons a second of the lab's time, a quarter as often";
  pupil.Checkpoint("slow motion");

  // A restart and a new visit both begin at normal speed with the switch off.
  pupil.Tap("Restart");
  pupil.Wait(1);
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_FALSE(pupil.GetWorld().Find("Slow motion")->Get<explore::Toggle>()->IsOn());
  pupil.Tap("Slow motion");
  EXPECT_EQ(explore::Time::Scale(), 0.25f);
  pupil.Leave();
  pupil.Wait(2);
  EXPECT_EQ(explore::Time::Scale(), 1) << "the next scene runs at normal speed";
  pupil.Open("PhotoelectricEffect");
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_FALSE(pupil.GetWorld().Find("Slow motion")->Get<explore::Toggle>()->IsOn());
}

}  // namespace
