// A pupil's play-through of the draining tank: the jet lands where the textbook puts it, and the drain runs down to
// the hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "kit/controls.h"
#include "simulations/physics/torricelli_water_tank/tank.h"
#include "tools/play/player.h"

namespace WaterTank {
namespace {

using explore::Player;

constexpr float kSpoutX = -3.7f;  // the right wall's outer face, from the scene
constexpr float kFloorY = -3.4f;

explore::ParticleSystem& Jet(Player& p) { return *p.GetWorld().Find("Jet")->Get<explore::ParticleSystem>(); }
WaterTankManagment& Tank(Player& p) { return *p.GetWorld().Find("Tank")->Get<WaterTankManagment>(); }

// Where the drops come down over a second of flow, measured from the spout.
std::vector<float> Landings(Player& p) {
  std::vector<float> xs;
  for (int i = 0; i < 60; ++i) {
    p.Frames(1);
    for (explore::Vec2 l : Jet(p).Landings()) {
      EXPECT_NEAR(l.y, kFloorY, 1e-4f);
      xs.push_back(l.x - kSpoutX);
    }
  }
  return xs;
}

TEST(TorricelliWaterTank, TheJetLandsAtTheRangeShown) {
  Player pupil("TorricelliWaterTank");
  pupil.Checkpoint("start");
  struct Case {
    float level, holeSlider;  // the hole's height y is the slider + 2.5
    float speed, range;       // worked by hand: v = √(2 × 9.8 × h), R = 2√(h y)
    const char *speedText, *rangeText;
  } cases[] = {
      {6, -1.5f, 9.8995f, 4.4721f, "9.90 m/s", "4.47 m"},  // y = 1, h = 5
      {4, -0.5f, 6.2610f, 4.0f, "6.26 m/s", "4.00 m"},     // y = 2, h = 2
      {6, 0.5f, 7.6681f, 6.0f, "7.67 m/s", "6.00 m"},      // y = h = 3: the longest jet
  };
  for (const Case& c : cases) {
    pupil.Slide("Water level", c.level);
    pupil.Slide("Hole height", c.holeSlider);
    ASSERT_NEAR(Tank(pupil).waterLevel_H2->Value(), c.level, 1e-4f);
    ASSERT_NEAR(Tank(pupil).hole_h1->Value(), c.holeSlider, 1e-4f);
    pupil.Wait(1.5f);  // the drops from the old setting have landed
    EXPECT_TRUE(pupil.ShowsText(c.speedText)) << c.speedText;
    EXPECT_TRUE(pupil.ShowsText(c.rangeText)) << c.rangeText;

    // The drops leave the hole level at v, from y above the ground, and come down R from the tank.
    ASSERT_FALSE(Jet(pupil).Particles().empty());
    const explore::Particle& newest = Jet(pupil).Particles().back();
    EXPECT_NEAR(newest.velocity.x, c.speed, 0.01f);
    std::vector<float> xs = Landings(pupil);
    ASSERT_GT(xs.size(), 100u) << "a stream, not a few drops";
    for (float x : xs) EXPECT_NEAR(x, c.range, 0.02f) << c.rangeText;
  }
  pupil.Checkpoint("longest");
}

TEST(TorricelliWaterTank, NoHeadMeansNoJetAndZeroReadings) {
  Player pupil("TorricelliWaterTank");
  pupil.Slide("Hole height", 1.5f);  // y = 4
  pupil.Slide("Water level", 3);     // the water stands a metre under the hole
  pupil.Wait(3);                     // what was in the air has landed
  EXPECT_TRUE(pupil.ShowsText("0.00 m/s"));
  EXPECT_TRUE(pupil.ShowsText("0.00 m"));
  EXPECT_FALSE(pupil.ShowsText("NaN m/s"));
  EXPECT_FALSE(Jet(pupil).Emitting());
  EXPECT_TRUE(Jet(pupil).Particles().empty()) << "no water leaves from above its own surface";
  // The hole's y now stands above the water's H: its readout goes above the hole and H's below the surface, so
  // the two never meet.
  auto pinnedAt = [&](const char* label) {
    auto* pin = pupil.GetWorld().Find(label)->Get<explore::kit::WorldPin>();
    return pin->target->Position().y + pin->offset.y;
  };
  EXPECT_GT(pinnedAt("Hole value"), pupil.GetWorld().Find("Jet")->Position().y);
  EXPECT_LT(pinnedAt("Level value"), pupil.GetWorld().Find("Surface")->Position().y);
  EXPECT_GE(pinnedAt("Hole value") - pinnedAt("Level value"), 0.6f);
  pupil.Checkpoint("dry");

  pupil.Tap("Drain");  // nothing to drain
  pupil.Frames(2);
  EXPECT_FALSE(Tank(pupil).Draining());
  EXPECT_NEAR(Tank(pupil).waterLevel_H2->Value(), 3, 1e-4f);

  // A centimetre above the hole the water still leaves it, slowly: v = √(2 × 9.8 × 0.01) = 0.44 m/s.
  pupil.Slide("Water level", 4.01f);
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("0.44 m/s"));
}

TEST(TorricelliWaterTank, DrainRunsTheLevelDownToTheHoleInTheTimeOfTheFormula) {
  Player pupil("TorricelliWaterTank");
  pupil.Slide("Water level", 4);
  pupil.Slide("Hole height", -1.5f);  // y = 1, a 3 m head
  pupil.Slide("Hole size", 500);
  pupil.Tap("Drain");
  auto& tank = Tank(pupil);
  auto* icon = pupil.GetWorld().Find("Drain/Icon")->Get<explore::Image>();
  EXPECT_EQ(icon->sprite, tank.pauseButton);
  EXPECT_EQ(pupil.GetWorld().Find("Lower/Icon")->Get<explore::Image>()->sprite, tank.forwardButtonHover);
  EXPECT_TRUE(pupil.ShowsText("Stop")) << "the step button's caption says what its stop icon does";
  EXPECT_TRUE(pupil.ShowsText("Pause")) << "and the drain button's what its pause icon does";
  EXPECT_FALSE(pupil.ShowsText("H down"));
  // By Torricelli's law the level falls fastest at first, while the head is largest: more in the first second
  // than in the second.
  pupil.Wait(1);
  float oneSecond = tank.waterLevel_H2->Value();
  pupil.Wait(1);
  float twoSeconds = tank.waterLevel_H2->Value();
  EXPECT_GT(4 - oneSecond, oneSecond - twoSeconds);
  pupil.Wait(1);
  float midLevel = tank.waterLevel_H2->Value();
  EXPECT_LT(midLevel, 4);
  EXPECT_GT(midLevel, 1.1f);
  pupil.Checkpoint("draining");
  ASSERT_TRUE(pupil.RunUntil([&] { return !tank.Draining(); }, 30));

  // T = 2√h / ((a / A) √(2g)) = 2√3 / (0.1 × √19.6) = 7.82 s.
  EXPECT_NEAR(tank._time, 7.82f, 0.1f);
  EXPECT_NEAR(tank.waterLevel_H2->Value(), 1, 0.016f) << "down to the hole";
  EXPECT_EQ(icon->sprite, tank.playButton);
  EXPECT_TRUE(pupil.ShowsText("H down"));
  EXPECT_FALSE(Jet(pupil).Emitting());
  pupil.Wait(1.5f);
  EXPECT_TRUE(pupil.ShowsText("0.00 m/s"));
  EXPECT_FALSE(Jet(pupil).Emitting()) << "the water at the hole's rim stays put";
  pupil.Checkpoint("drained");
}

TEST(TorricelliWaterTank, StepAndPlusMinusButtonsMoveTheirSliders) {
  Player pupil("TorricelliWaterTank");
  auto& tank = Tank(pupil);
  pupil.Tap("Lower");
  EXPECT_NEAR(tank.waterLevel_H2->Value(), 6 - 0.025f, 1e-4f);
  pupil.Tap("Raise");
  pupil.Tap("Raise");
  EXPECT_NEAR(tank.waterLevel_H2->Value(), 6, 1e-4f) << "the slider stops at its end";
  pupil.Tap("Water level row/Minus");
  EXPECT_NEAR(tank.waterLevel_H2->Value(), 5.9f, 1e-4f);
  pupil.Tap("Hole size row/Plus");
  EXPECT_EQ(tank.holeArea->Value(), 310);
  pupil.Tap("Hole height row/Plus");
  EXPECT_NEAR(tank.hole_h1->Value(), -1.4f, 1e-4f);
  pupil.Frames(1);
  EXPECT_TRUE(pupil.ShowsText("1.10 m")) << "the hole's height on the stage, to the centimetre as the level";
  EXPECT_TRUE(pupil.ShowsText("5.90 m")) << "the level on the stage, as the slider gives it";
  EXPECT_TRUE(pupil.ShowsText("5.90")) << "and on its slider";
}

// While the tank drains, the drops landing now left the hole one flight time earlier, at the head of then, so they
// land at the range of then, a little beyond the range shown for the head of now, as the help card says. Worked by
// hand: y = 1 m gives a flight of √(2 × 1 / 9.8) = 0.45 s.
TEST(TorricelliWaterTank, WhileDrainingTheSplashIsTheRangeOfTheWaterThatLeftAFlightEarlier) {
  Player pupil("TorricelliWaterTank");
  pupil.Wait(1.5f);
  pupil.Tap("Drain");
  std::vector<std::pair<float, float>> ranges;  // seconds into the drain, range shown
  float t = 0;
  int checked = 0;
  for (int i = 0; i < 120; ++i) {
    pupil.Frames(1);
    t += explore::Time::Delta();
    WaterTankManagment& tank = Tank(pupil);
    ranges.push_back({t, tank.GetRangeWater()});
    float flight = std::sqrt(2 * (tank.hole_h1->Value() + 2.5f) / 9.8f);
    if (t < flight + 0.1f) continue;
    auto then = std::find_if(ranges.rbegin(), ranges.rend(), [&](auto& r) { return r.first <= t - flight; });
    for (explore::Vec2 l : Jet(pupil).Landings()) {
      EXPECT_NEAR(l.x - kSpoutX, then->second, 0.02f) << t;
      EXPECT_GT(l.x - kSpoutX, tank.GetRangeWater() + 0.05f) << "beyond the range shown now";
      ++checked;
    }
  }
  EXPECT_GT(checked, 50);
}

// Lowered from 6 m to 1.05 m over a 1 m hole, the jet draws in to R = 2√(0.05 × 1) = 0.45 m; half a second later no
// droplet of the longer jet of before is left lying out on the ruler, as if water still landed there.
TEST(TorricelliWaterTank, ALoweredLevelLeavesNoDropletsWhereTheLongerJetLanded) {
  Player pupil("TorricelliWaterTank");
  pupil.Wait(1.5f);  // the 6 m head's jet lands at 2√(5 × 1) = 4.47 m
  pupil.Slide("Water level", 1.05f);
  pupil.Wait(0.5f);
  EXPECT_NEAR(Tank(pupil).GetRangeWater(), 0.45f, 0.01f);
  auto& splash = *pupil.GetWorld().Find("Splash")->Get<explore::ParticleSystem>();
  for (const auto& p : splash.Particles())
    EXPECT_LT(splash.WorldPosition(p).x - kSpoutX, 1.0f) << "a droplet of the earlier jet";
}

}  // namespace
}  // namespace WaterTank
