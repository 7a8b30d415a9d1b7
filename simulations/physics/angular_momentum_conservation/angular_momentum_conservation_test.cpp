// A pupil's play-through of the angular-momentum lab: L fixed by the setup, ω on screen as the apples are pulled in
// and made heavier, worked out by hand from L = m r² ω, and the right-hand rule seen from the top and the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "kit/game_clock.h"
#include "simulations/common/stepped_motion.h"
#include "simulations/common/tilt_view.h"
#include "simulations/physics/angular_momentum_conservation/decorations.h"
#include "simulations/physics/angular_momentum_conservation/momentum_controller.h"
#include "tools/play/player.h"

namespace ConservationOfAngularMomentum {
namespace {

using explore::Player;
using explore::Vec2;
using explore::Vec3;

// The scale note under an arrow's name.
std::string Note(Player& p, const std::string& name) {
  return p.GetWorld().Find("Arrow labels/" + name + "/Scale")->Get<explore::Label>()->Text();
}
std::string Readout(Player& p, const std::string& slider) {
  return p.GetWorld().Find(slider + "/Value")->Get<explore::Label>()->Text();
}

MomentumController& Lab(Player& p) { return *p.GetWorld().Find("Lab")->Get<MomentumController>(); }
explore::TiltView& View(Player& p) { return *p.GetWorld().Find("View")->Get<explore::TiltView>(); }
Vec3 At(Player& p, const std::string& path) { return p.GetWorld().Find(path)->Position(); }
Vec2 OnScreen(Player& p, const std::string& path) { return explore::Camera::Main()->WorldToScreen(At(p, path)).XY(); }
// Degrees the body turns in `seconds` of play.
float TurnIn(Player& p, float seconds) {
  float before = Lab(p).BodyAngle();
  p.Wait(seconds);
  return Lab(p).BodyAngle() - before;
}
// The apparatus is drawn at 0.62 of its size: a metre of r puts an apple 6 × 0.62 world units from the axis.
constexpr float kWorldPerMetre = kAppleDistance * 0.62f;
constexpr float kDegreesPerSecond = explore::kDegreesPerRadian;  // at ω = 1 rad/s

TEST(AngularMomentumConservation, PullingTheApplesInSpeedsTheSpinAsLStays) {
  Player pupil("AngularMomentumConservation");
  pupil.Checkpoint("start");
  EXPECT_EQ(Readout(pupil, "Radius slider"), "1 m");
  EXPECT_EQ(Readout(pupil, "Omega slider"), "1 rad/s");
  EXPECT_TRUE(pupil.ShowsText("ω = 1 rad/s"));
  EXPECT_EQ(Readout(pupil, "Mass slider"), "1 kg");
  EXPECT_TRUE(pupil.ShowsText("L = 1 kg·m²/s"));
  EXPECT_NEAR(explore::Distance(At(pupil, "Left apple"), At(pupil, "Right apple")), 2 * kWorldPerMetre, 1e-3f)
      << "laid out for r = 1 before any control is touched";
  EXPECT_EQ(pupil.GetWorld().Find("Momentum arrow")->LocalScale().x, kThinner) << "equal arrows: L is the thinner";
  EXPECT_EQ(pupil.GetWorld().Find("Omega arrow")->LocalScale().x, 1);

  // The post sliders wait for the spin.
  pupil.Slide("Slider_PostRadius", 5);
  EXPECT_EQ(Readout(pupil, "Slider_PostRadius"), "1 m");
  EXPECT_EQ(Lab(pupil).Current().omega, 1);

  // Set up r = 2 m, ω = 1 rad/s, m = 1 kg: L = 1 × 2² × 1 = 4 kg·m²/s.
  pupil.Slide("Radius slider", 20);
  EXPECT_TRUE(pupil.ShowsText("L = 4 kg·m²/s"));
  EXPECT_NEAR(explore::Distance(At(pupil, "Left apple"), At(pupil, "Right apple")), 4 * kWorldPerMetre, 1e-3f);
  pupil.Tap("Clock buttons/Play");
  EXPECT_NEAR(TurnIn(pupil, 1), kDegreesPerSecond, 0.5f) << "1 rad/s for 1 s";

  // Halve r during the spin: ω = L / (m r²) = 4 / (1 × 1²) = 4 rad/s, and the read-out says so.
  pupil.Slide("Slider_PostRadius", 10);
  EXPECT_TRUE(pupil.ShowsText("ω = 4 rad/s"));
  EXPECT_EQ(Readout(pupil, "Omega slider"), "1 rad/s") << "the starting ω, where its knob stands";
  EXPECT_EQ(Readout(pupil, "Radius slider"), "1 m") << "the radius read-out follows the apples";
  EXPECT_TRUE(pupil.ShowsText("L = 4 kg·m²/s")) << "L is conserved";
  EXPECT_NEAR(explore::Distance(At(pupil, "Left apple"), At(pupil, "Right apple")), 2 * kWorldPerMetre, 1e-3f);
  EXPECT_NEAR(TurnIn(pupil, 1), 4 * kDegreesPerSecond, 2) << "four times as fast";
  pupil.Checkpoint("pulled in");

  // Double m: ω = 4 / (2 × 1²) = 2 rad/s. Out to r = 1.5: ω = 4 / (2 × 2.25) = 0.888…, shown to three figures.
  pupil.Slide("Slider_PostMass", 20);
  EXPECT_TRUE(pupil.ShowsText("ω = 2 rad/s"));
  EXPECT_EQ(Readout(pupil, "Mass slider"), "2 kg");
  pupil.Slide("Slider_PostRadius", 15);
  EXPECT_TRUE(pupil.ShowsText("ω = 0.889 rad/s"));
  EXPECT_EQ(Readout(pupil, "Radius slider"), "1.5 m");
  EXPECT_NEAR(Lab(pupil).Current().omega, 4 / 4.5f, 1e-5f);
  EXPECT_TRUE(pupil.ShowsText("L = 4 kg·m²/s"));

  // Any setup slider stops the spin and fixes a new L: m = 1, r = 1.5, ω = 1 gives 2.25.
  pupil.Slide("Mass slider", 10);
  EXPECT_FALSE(Lab(pupil).isPlaying);
  EXPECT_TRUE(pupil.ShowsText("L = 2.25 kg·m²/s"));
  EXPECT_TRUE(pupil.ShowsText("ω = 1 rad/s"));
  EXPECT_NEAR(TurnIn(pupil, 0.5f), 0, 1e-6f);
  pupil.Slide("Slider_PostMass", 20);
  EXPECT_EQ(Readout(pupil, "Slider_PostMass"), "1 kg") << "stopped: the post sliders take no input";
}

TEST(AngularMomentumConservation, ArrowsPointDownTheAxisByTheRightHandRule) {
  Player pupil("AngularMomentumConservation");
  pupil.Slide("Arrow scale", 5);  // at 0.5 the run's ω, up to 8 rad/s, is drawn at a half; L = 1 as it is
  pupil.Tap("Clock buttons/Play");
  pupil.Slide("Slider_PostRadius", 5);  // ω = 1 / 0.25 = 4, L = 1
  ASSERT_TRUE(pupil.ShowsText("ω = 4 rad/s"));

  // From the top the right apple goes round clockwise: its angle on screen falls.
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  EXPECT_EQ(View(pupil).Tilt(), 0);
  Vec2 hub = OnScreen(pupil, "Spinner");
  Vec2 a = OnScreen(pupil, "Right apple") - hub;
  pupil.Frames(3);  // 4 rad/s × 3/60 s = 11.5°
  Vec2 b = OnScreen(pupil, "Right apple") - hub;
  float turned = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * explore::kDegreesPerRadian;
  EXPECT_NEAR(turned, -4 * 3 / 60.0f * kDegreesPerSecond, 0.3f) << "clockwise seen from above";
  EXPECT_GT(At(pupil, "Omega arrow/Shaft/Tip").z, At(pupil, "Spinner").z + 1) << "ω points away, down the axis";
  EXPECT_TRUE(pupil.ShowsText("ω ⊗")) << "seen end on, pointing away: a cross";
  EXPECT_TRUE(pupil.ShowsText("L ⊗"));
  pupil.Checkpoint("top view");

  // From the side both arrows point down; ω = 4 at a half is twice as long as L = 1, and the longer is thinner.
  pupil.Tap("View switches/Side");
  pupil.Wait(1);
  EXPECT_EQ(View(pupil).Tilt(), 90);
  hub = OnScreen(pupil, "Spinner");
  Vec2 omegaBase = OnScreen(pupil, "Omega arrow"), momentumBase = OnScreen(pupil, "Momentum arrow");
  Vec2 omega = OnScreen(pupil, "Omega arrow/Shaft/Tip") - omegaBase;
  Vec2 momentum = OnScreen(pupil, "Momentum arrow/Shaft/Tip") - momentumBase;
  EXPECT_LT(omega.y, 0);
  EXPECT_NEAR(omega.x, 0, 0.5f);
  // Side by side across the axis, so that the long ω arrow never hides the short L arrow.
  EXPECT_GT(omegaBase.x, hub.x);
  EXPECT_LT(momentumBase.x, hub.x);
  EXPECT_NEAR(omegaBase.y, hub.y, 0.5f);
  EXPECT_NEAR(std::hypot(omega.x, omega.y) / std::hypot(momentum.x, momentum.y), 2, 0.01f);
  EXPECT_EQ(pupil.GetWorld().Find("Omega arrow")->LocalScale().x, kThinner);
  EXPECT_EQ(pupil.GetWorld().Find("Momentum arrow")->LocalScale().x, 1);
  EXPECT_NEAR(explore::Distance(At(pupil, "Omega head"), At(pupil, "Omega arrow/Shaft/Tip")), 0, 1e-4f)
      << "the head sits on the tip";
  pupil.Checkpoint("side view");

  // The arrows can be hidden; their labels go with them.
  pupil.Tap("Arrow switches/Show ω");
  pupil.Frames(2);
  EXPECT_FALSE(pupil.GetWorld().Find("Omega arrow", true)->Active());
  EXPECT_FALSE(pupil.ShowsText("ω"));
  EXPECT_TRUE(pupil.ShowsText("L"));
  pupil.Tap("Arrow switches/Slow");
  pupil.Frames(1);
  EXPECT_EQ(explore::Time::Scale(), explore::game_clock::kSlowMotion);
}

// Each arrow's factor is chosen once for the run, from the largest value it can reach, so that its length stays in
// proportion: r = 1 m, m = 1 kg, ω = 1 rad/s can reach ω = 1 / (0.5 × 0.5²) = 8 rad/s, drawn at a quarter.
TEST(AngularMomentumConservation, HalvingTheRadiusMakesTheOmegaArrowFourTimesAsLong) {
  Player pupil("AngularMomentumConservation");
  auto length = [&](const char* arrow) { return pupil.GetWorld().Find(arrow)->LocalScale().y; };
  EXPECT_NEAR(length("Omega arrow"), 1 * 0.25f, 1e-5f) << "at the start already on the run's factor";
  EXPECT_EQ(Note(pupil, "ω label"), "ω arrow × ¼");
  EXPECT_EQ(Note(pupil, "L label"), "");
  EXPECT_EQ(Readout(pupil, "Arrow scale"), "× 1.0");
  pupil.Tap("Clock buttons/Play");
  float before = length("Omega arrow"), momentumBefore = length("Momentum arrow");
  pupil.Slide("Slider_PostRadius", 5);  // ω = 1 / (1 × 0.5²) = 4 rad/s
  ASSERT_TRUE(pupil.ShowsText("ω = 4 rad/s"));
  EXPECT_NEAR(length("Omega arrow") / before, 4, 1e-4f) << "four times ω, four times the arrow";
  EXPECT_FLOAT_EQ(length("Momentum arrow"), momentumBefore) << "L is conserved";
  pupil.Slide("Slider_PostMass", 5);  // ω = 1 / (0.5 × 0.25) = 8 rad/s, the run's largest
  ASSERT_TRUE(pupil.ShowsText("ω = 8 rad/s"));
  EXPECT_NEAR(length("Omega arrow") / before, 8, 1e-4f);
  EXPECT_EQ(Note(pupil, "ω label"), "ω arrow × ¼") << "the factor holds for the whole run";

  // A new setup starts a new run: r = 2 m fixes L = 4, and ω can reach 4 / (0.5 × 0.5²) = 32 rad/s.
  pupil.Slide("Mass slider", 10);
  pupil.Slide("Radius slider", 20);
  ASSERT_TRUE(pupil.ShowsText("L = 4 kg·m²/s"));
  EXPECT_EQ(Note(pupil, "L label"), "L arrow × ½");
  EXPECT_EQ(Note(pupil, "ω label"), "ω arrow × 1/16");
  EXPECT_NEAR(length("Momentum arrow"), 4 * 0.5f, 1e-5f);
  pupil.Frames(1);
  EXPECT_TRUE(pupil.ShowsText("ω")) << "ω = 1 rad/s at a sixteenth is a short arrow, but it keeps its name";
  pupil.Tap("Clock buttons/Play");
  pupil.Slide("Slider_PostRadius", 5);  // ω = 4 / (1 × 0.5²) = 16 rad/s
  ASSERT_TRUE(pupil.ShowsText("ω = 16 rad/s"));
  EXPECT_NEAR(length("Omega arrow"), 16 / 16.0f, 1e-5f);
  pupil.Slide("Slider_PostMass", 5);  // ω = 32 rad/s, the run's largest: the longest arrow it draws
  ASSERT_TRUE(pupil.ShowsText("ω = 32 rad/s"));
  pupil.Tap("View switches/Side");
  pupil.Wait(1);
  explore::Rect stage = explore::Camera::Main()->viewport;
  Vec2 tip = OnScreen(pupil, "Omega head");
  EXPECT_TRUE(stage.Contains(tip)) << "the head is on the stage";
  // The head's point (1.7 units past the tip) ends above the base's top face, 11.7 units below the hub, in the
  // apparatus's units of 0.62 world units: it does not sink into the base.
  float down = At(pupil, "Spinner").y - At(pupil, "Omega arrow/Shaft/Tip").y;
  EXPECT_LT(down + 1.7f * 0.62f, 11.7f * 0.62f);
  pupil.Checkpoint("fast spin");
}

// The read-outs agree with L = m r² ω as a teacher checks them: r 0.5 m, m 1 kg, ω 1 rad/s give
// L = 1 × 0.5² × 1 = 0.25 kg·m²/s; the apples out at 2 m turn with ω = 0.25 / (1 × 2²) = 0.0625 rad/s.
TEST(AngularMomentumConservation, TheShownNumbersAgreeWithTheLaw) {
  Player pupil("AngularMomentumConservation");
  pupil.Slide("Radius slider", 5);
  EXPECT_TRUE(pupil.ShowsText("L = 0.25 kg·m²/s"));
  pupil.Tap("Clock buttons/Play");
  pupil.Slide("Slider_PostRadius", 20);
  EXPECT_TRUE(pupil.ShowsText("ω = 0.0625 rad/s"));
  EXPECT_TRUE(pupil.ShowsText("L = 0.25 kg·m²/s"));
  pupil.Slide("Slider_PostMass", 15);  // ω = 0.25 / (1.5 × 4) = 0.041666…
  EXPECT_TRUE(pupil.ShowsText("ω = 0.0417 rad/s"));
  // The two groups of sliders say which one acts when.
  EXPECT_TRUE(pupil.ShowsText("Set up (stops the spin)"));
  EXPECT_TRUE(pupil.ShowsText("While it spins (press ▶)"));
}

TEST(AngularMomentumConservation, WithoutSpinNothingTurnsAndTheViewZooms) {
  Player pupil("AngularMomentumConservation");
  pupil.Slide("Omega slider", 0);
  EXPECT_TRUE(pupil.ShowsText("L = 0 kg·m²/s"));
  pupil.Tap("Clock buttons/Play");
  pupil.Slide("Slider_PostRadius", 20);
  EXPECT_EQ(Readout(pupil, "Radius slider"), "2 m") << "the apples move";
  EXPECT_TRUE(pupil.ShowsText("ω = 0 rad/s")) << "but nothing turns them";
  EXPECT_NEAR(TurnIn(pupil, 1), 0, 1e-6f);
  EXPECT_FALSE(pupil.GetWorld().Find("Omega head", true)->Active()) << "a zero vector has no head";

  // Closing two fingers moves the view off, up to three times the stage; spreading them comes back.
  explore::Camera& camera = *explore::Camera::Main();
  Vec2 fitted = camera.stage;
  pupil.Tap("View");
  pupil.Pinch(0.5f);
  EXPECT_NEAR(camera.stage.y, fitted.y * 1.5f, 1e-4f);
  pupil.Pinch(0.01f);
  pupil.Pinch(0.01f);
  EXPECT_NEAR(camera.stage.y, fitted.y * 3, 1e-4f);
  pupil.Pinch(5);
  EXPECT_NEAR(camera.stage.y, fitted.y, 1e-4f);
}

}  // namespace
}  // namespace ConservationOfAngularMomentum
