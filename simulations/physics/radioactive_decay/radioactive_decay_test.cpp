// A pupil's play-through: six half-lives let pass one at a time, the coins counted on screen against N = 64 / 2^n
// and the marker read on the graph against the same law.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "simulations/physics/radioactive_decay/decay_lab.h"
#include "tools/play/player.h"

namespace RadioactiveDecay {
namespace {

using explore::Player;

// From the scene: the graph's corner and its scales.
constexpr float kOriginX = 0.6f, kOriginY = -2.9f;
constexpr float kUnitsPerHalfLife = 1.0f, kUnitsForAll = 5.6f;

// From the textbook: after n half-lives N = N0 / 2^n of the N0 = 64 nuclei are left undecayed.
constexpr int kStart = 64;
int LeftAfter(int halfLives) { return static_cast<int>(kStart / std::pow(2, halfLives)); }

int CoinsShowing(Player& p, const std::string& face) {
  int n = 0;
  for (const auto& coin : p.GetWorld().Find("Decayed order")->Children())
    if (auto* s = coin->Get<explore::SpriteRenderer>(); s && s->sprite && s->sprite->name == face) ++n;
  return n;
}
bool CanPress(Player& p) { return p.GetWorld().Find("Decay")->Get<explore::Button>()->IsInteractable(); }

TEST(RadioactiveDecay, SixHalfLivesHalveTheCountEachTimeOnTheCoinsAndOnTheGraph) {
  Player pupil("RadioactiveDecay");
  pupil.Checkpoint("start");
  EXPECT_EQ(CoinsShowing(pupil, "art/front.svg"), 64);
  EXPECT_TRUE(pupil.ShowsText("Undecayed: 64 of 64"));
  EXPECT_FALSE(pupil.Shows("Done"));
  EXPECT_TRUE(pupil.ShowsText("In each half-life, on average half of the undecayed nuclei decay."));
  explore::Object& marker = *pupil.GetWorld().Find("Marker");
  EXPECT_NEAR(marker.Position().y, kOriginY + kUnitsForAll, 1e-4f) << "the curve starts at 64";

  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE("half-life " + std::to_string(n));
    pupil.Tap("Decay");
    pupil.Wait(1);
    EXPECT_FALSE(CanPress(pupil)) << "no press while the coins spin";
    EXPECT_TRUE(pupil.ShowsText("Half-life " + std::to_string(n) + " passing…")) << "the card says what runs";
    pupil.Tap("Decay");  // a second tap while they spin changes nothing
    if (n == 3) pupil.Checkpoint("spinning");
    pupil.Wait(1.2f);

    EXPECT_EQ(CoinsShowing(pupil, "art/front.svg"), LeftAfter(n));
    EXPECT_EQ(CoinsShowing(pupil, "art/back.svg"), kStart - LeftAfter(n));
    EXPECT_TRUE(pupil.ShowsText("Undecayed: " + std::to_string(LeftAfter(n)) + " of 64"));
    EXPECT_TRUE(pupil.ShowsText("Half-lives passed: " + std::to_string(n)));
    // The marker stands on the graph at (n, N): n half-lives across, N of the 64 nuclei up.
    EXPECT_NEAR(marker.Position().x, kOriginX + n * kUnitsPerHalfLife, 1e-3f);
    EXPECT_NEAR((marker.Position().y - kOriginY) / kUnitsForAll * kStart, LeftAfter(n), 0.01f);
    float fill = pupil.GetWorld().Find("Curve/Line")->Get<explore::Image>()->FillAmount();
    EXPECT_NEAR((fill * 612 - 6) / 100, n, 1e-3f) << "the curve is drawn as far as the marker";
    EXPECT_EQ(CanPress(pupil), n < 6);
    EXPECT_EQ(pupil.Shows("Done"), n == 6) << "the card says when the run is over";
    if (n == 1) pupil.Checkpoint("one half-life");
  }
  pupil.Checkpoint("end");
  pupil.Tap("Decay");
  pupil.Wait(2.5f);
  EXPECT_EQ(CoinsShowing(pupil, "art/front.svg"), 1) << "the last nucleus stays until the lab starts again";
}

TEST(RadioactiveDecay, TheFirstHalfLifeTakesFourCoinsOfEveryRowAndTheCoinsReallyFlip) {
  Player pupil("RadioactiveDecay");
  pupil.Tap("Decay");
  bool edgeOn = false;
  for (int frame = 0; frame < 100; ++frame) {
    pupil.Frames(1);
    for (const auto& coin : pupil.GetWorld().Find("Decayed order")->Children()) {
      float y = coin->LocalEuler().y;
      edgeOn = edgeOn || (y > 80 && y <= 90);
    }
  }
  EXPECT_TRUE(edgeOn) << "the coins turn about their vertical axis";
  pupil.Wait(1.5f);
  // By place on screen: each row of the grid keeps four undecayed coins.
  std::vector<float> rows;
  for (const auto& coin : pupil.GetWorld().Find("Decayed order")->Children()) {
    auto* s = coin->Get<explore::SpriteRenderer>();
    if (s->sprite->name == "art/front.svg") rows.push_back(std::round(coin->Position().y * 100) / 100);
  }
  ASSERT_EQ(rows.size(), 32u);
  std::sort(rows.begin(), rows.end());
  for (size_t r = 0; r < 8; ++r) {
    EXPECT_EQ(std::count(rows.begin(), rows.end(), rows[r * 4]), 4) << "row at y = " << rows[r * 4];
  }
}

}  // namespace
}  // namespace RadioactiveDecay
