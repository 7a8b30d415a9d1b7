// A pupil's play-through of the domains lab: strokes line the domains up pass by pass, heat scrambles them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "simulations/physics/magnetic_domains/domains.h"
#include "simulations/physics/magnetic_domains/magnetization.h"
#include "tools/play/player.h"

namespace PHY12C17MAGNETIZATIONDEMGANETIZATION {
namespace {

using explore::Player;

constexpr float kStroke = 1.5f;  // one pass of the hand, from the scene

std::vector<MagnetInsideBox*> Domains(Player& p) {
  std::vector<MagnetInsideBox*> out;
  for (auto& d : p.GetWorld().Find("Iron bar")->Get<MagnetInteraction>()->domains) out.push_back(d.Get());
  return out;
}
int CountFlagged(Player& p) {
  int n = 0;
  for (auto* d : Domains(p)) n += d->IsAlign;
  return n;
}
// Domains pointing along the bar, as the pupil sees them.
int CountPointingAlong(Player& p) {
  int n = 0;
  for (auto* d : Domains(p)) n += Aligned(d->Owner().Rotation());
  return n;
}

TEST(MagneticDomains, StrokesLineTheDomainsUpPassByPassAndHeatScramblesThem) {
  Player pupil("MagneticDomains");
  pupil.Checkpoint("start");
  EXPECT_EQ(CountFlagged(pupil), 0);
  EXPECT_EQ(CountPointingAlong(pupil), 0) << "the domains start in every direction";
  EXPECT_TRUE(pupil.GetWorld().Find("Magnet in hand"));
  EXPECT_FALSE(pupil.GetWorld().Find("Burner"));

  std::vector<int> afterPass;
  bool animatedDuringPass = false;
  for (int pass = 0; pass < 24; ++pass) {
    for (int f = 0; f < static_cast<int>(kStroke * 60); ++f) {
      pupil.Frames(1);
      for (auto* d : Domains(pupil)) {
        if (!d->IsAlign) continue;
        // A lined-up domain only glows while the magnet passes: it never turns away.
        ASSERT_TRUE(Aligned(d->Owner().Rotation())) << d->Owner().Name() << " turned away after lining up";
        animatedDuringPass |= d->Owner().Get<explore::Animator>()->Enabled();
      }
    }
    afterPass.push_back(CountFlagged(pupil));
    if (pass == 4) pupil.Checkpoint("magnetizing");
  }
  EXPECT_TRUE(std::is_sorted(afterPass.begin(), afterPass.end())) << "alignment only grows while magnetizing";
  int steps = 0;
  for (size_t i = 1; i < afterPass.size(); ++i) steps += afterPass[i] > afterPass[i - 1];
  EXPECT_GE(steps, 4) << "domains line up a few at a time, pass by pass";
  EXPECT_GE(afterPass.back(), 8) << "most of the bar is magnetized";
  EXPECT_EQ(CountPointingAlong(pupil), afterPass.back()) << "every flagged domain points along the bar";
  EXPECT_TRUE(animatedDuringPass);
  // The bar is now a magnet: the domains point from S to N along it, so its right end (where the stroking S pole
  // leaves it) is lettered N, its left S, as clearly as its domains are lined up.
  auto* poles = pupil.GetWorld().Find("Poles")->Get<BarPoles>();
  EXPECT_NEAR(poles->Strength(), PoleStrength(CountPointingAlong(pupil), 12), 1e-6f);
  EXPECT_GT(poles->north->color.a, 0.6f);
  EXPECT_GT(poles->north->Owner().Get<explore::RectLayout>()->ScreenRect().x,
            poles->south->Owner().Get<explore::RectLayout>()->ScreenRect().x)
      << "N at the right end";
  pupil.Checkpoint("magnetized");

  pupil.Tap("Heat (demagnetize)");
  EXPECT_EQ(CountFlagged(pupil), 0) << "heating clears the alignment at once";
  EXPECT_TRUE(pupil.GetWorld().Find("Burner"));
  EXPECT_FALSE(pupil.GetWorld().Find("Magnet in hand"));
  EXPECT_TRUE(pupil.ShowsText("The flame heats the bar: the domains jostle out of line."));
  pupil.Wait(4);
  EXPECT_LE(CountPointingAlong(pupil), 4) << "the heat has shaken most domains out of line";
  EXPECT_LE(poles->north->color.a, 4 / 12.0f + 1e-6f) << "and the poles fade with them";
  pupil.Checkpoint("heated");

  pupil.Tap("Stop");
  EXPECT_EQ(explore::Time::Scale(), 0);
  EXPECT_FALSE(pupil.GetWorld().Find("Burner"));
  std::vector<float> frozen;
  for (auto* d : Domains(pupil)) frozen.push_back(d->Owner().LocalEuler().z);
  pupil.Wait(1);
  std::vector<float> later;
  for (auto* d : Domains(pupil)) later.push_back(d->Owner().LocalEuler().z);
  EXPECT_EQ(frozen, later) << "stop freezes the scene";
  EXPECT_TRUE(pupil.ShowsText("Everything is frozen. Choose a mode to go on."));

  pupil.Tap("Magnetize");
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_TRUE(pupil.GetWorld().Find("Magnet in hand"));
}

// Once the last domain lines up the pupil is told the bar is a magnet; heating takes that back.
TEST(MagneticDomains, AFullyLinedUpBarSaysItIsAMagnet) {
  Player pupil("MagneticDomains");
  const std::string note = "All the domains are lined up: the bar is now a magnet.";
  pupil.Wait(2);
  EXPECT_FALSE(pupil.ShowsText(note));
  ASSERT_TRUE(pupil.RunUntil([&] { return CountFlagged(pupil) == 12; }, 240)) << "every domain lines up";
  pupil.Frames(1);
  EXPECT_TRUE(pupil.ShowsText(note));
  auto* poles = pupil.GetWorld().Find("Poles")->Get<BarPoles>();
  EXPECT_FLOAT_EQ(poles->north->color.a, 1) << "the poles at their clearest";
  pupil.Checkpoint("magnet");
  pupil.Tap("Heat (demagnetize)");
  pupil.Wait(2);
  EXPECT_FALSE(pupil.ShowsText(note));
}

TEST(MagneticDomains, StoppingInTheMiddleOfAPassEndsTheSpins) {
  Player pupil("MagneticDomains");
  pupil.Wait(0.5f);  // the magnet is on the bar and the domains spin
  auto angles = [&] {
    std::vector<float> out;
    for (auto* d : Domains(pupil)) out.push_back(d->Owner().LocalEuler().z);
    return out;
  };
  auto spinning = angles();
  pupil.Frames(1);
  EXPECT_NE(angles(), spinning);
  pupil.Tap("Stop");
  pupil.Frames(2);
  pupil.Tap("Magnetize");
  // The stroke starts again above the bar's end: until the magnet touches it, nothing turns.
  auto resting = angles();
  pupil.Frames(3);
  EXPECT_EQ(angles(), resting) << "hiding the magnet ended every spin";
}

TEST(MagneticDomains, TheChosenModeIsTheOneFilledButton) {
  Player pupil("MagneticDomains");
  auto filled = [&](const char* name) {
    auto* image = pupil.GetWorld().Find(name)->Get<explore::Image>();
    return image->outlineWidth == 0;
  };
  EXPECT_TRUE(filled("Magnetize") && !filled("Erase") && !filled("Stop")) << "the lab opens magnetizing";
  const char* modes[] = {"Heat (demagnetize)", "Stop", "Magnetize"};
  const char* buttons[] = {"Erase", "Stop", "Magnetize"};
  for (int m = 0; m < 3; ++m) {
    pupil.Tap(modes[m]);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(filled(buttons[b]), b == m) << modes[m] << ": " << buttons[b];
  }
  EXPECT_NE(pupil.GetWorld().Find("Magnetize")->Get<explore::Image>()->color,
            pupil.GetWorld().Find("Stop")->Get<explore::Image>()->color);
}

TEST(MagneticDomains, EveryDomainStaysInsideTheBarAtAnyAngle) {
  Player pupil("MagneticDomains");
  auto* bar = pupil.GetWorld().Find("Iron bar")->Get<explore::SpriteRenderer>();
  float halfHeight = bar->size.y / 2;
  for (auto* d : Domains(pupil)) {
    auto* arrow = d->Owner().Find("Arrow")->Get<explore::SpriteRenderer>();
    auto* glow = d->Owner().Find("Glow")->Get<explore::SpriteRenderer>();
    float reach = std::max(arrow->size.x / 2 * 1.12f, glow->size.x / 2);  // the aligned swell is 1.12
    EXPECT_LE(std::fabs(d->Owner().LocalPosition().y) + reach, halfHeight) << d->Owner().Name();
  }
}

}  // namespace
}  // namespace PHY12C17MAGNETIZATIONDEMGANETIZATION
