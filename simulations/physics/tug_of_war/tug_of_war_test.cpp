// A pupil's play-through of the tug of war: members dragged onto the rope, the resultant read off the bars and the
// cart's acceleration read off the speedometer, against a = F / m worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "simulations/physics/tug_of_war/forces.h"
#include "simulations/physics/tug_of_war/team.h"
#include "tools/play/player.h"

namespace Basics {
namespace {

using explore::Player;
using explore::Vec3;

constexpr float kHand = 0.27f;  // a member's picture, and so where a finger takes it, sits this far behind its hands

std::string Pixel(Player& p, Vec3 w) {
  Vec3 s = explore::Camera::Main()->WorldToScreen(w);
  return std::to_string(s.x) + "," + std::to_string(p.Height() - s.y);
}
Vec3 At(Player& p, const std::string& name) { return p.GetWorld().Find(name)->Position(); }

// Drags a member by its picture so that its hands land on the knot.
void PutOn(Player& p, const std::string& member, const std::string& knot) {
  float behind = member.rfind("Blue", 0) == 0 ? -kHand : kHand;
  p.Drag(member, Pixel(p, At(p, knot) + Vec3{behind, 0, 0}));
  p.Frames(2);
}

bool Shows(Player& p, const std::string& text) {
  auto t = p.Texts();
  return std::find(t.begin(), t.end(), text) != t.end();
}

float Speedometer(Player& p) { return DialSpeed(p.GetWorld().Find("Needle")->LocalEuler().z); }
Info& Member(Player& p, const std::string& name) { return *p.GetWorld().Find(name)->Get<Info>(); }

TEST(TugOfWar, TheResultantAcceleratesTheCartByFOverM) {
  Player pupil("TugOfWar");
  pupil.Checkpoint("start");
  PutOn(pupil, "Red 150 N", "Red knot 1");
  PutOn(pupil, "Blue 70 N", "Blue knot 1");
  ASSERT_TRUE(Member(pupil, "Red 150 N").EngagedNode);
  EXPECT_EQ(Member(pupil, "Blue 70 N").EngagedNode->Name(), "Blue knot 1");
  pupil.Wait(2);  // the bars grow to their lengths

  // Worked by hand: 150 N - 70 N = 80 N towards red; a = 80 N / 90 kg = 0.889 m/s².
  EXPECT_TRUE(Shows(pupil, "150N"));
  EXPECT_TRUE(Shows(pupil, "70N"));
  EXPECT_TRUE(Shows(pupil, "80N"));
  EXPECT_NEAR(pupil.GetWorld().Find("Resultant force")->LocalScale().x, 2 * 80 / 90.0f, 1e-3f);
  EXPECT_EQ(At(pupil, "Cart").x, 0) << "held until the start";
  EXPECT_NEAR(Speedometer(pupil), 0, 1e-3f);

  pupil.Tap("Start");
  pupil.Wait(0.5f);
  float v1 = Speedometer(pupil);
  float x1 = At(pupil, "Cart").x;
  pupil.Wait(1);
  float v2 = Speedometer(pupil);
  pupil.Checkpoint("pulling");
  EXPECT_NEAR(v2 - v1, 80 / 90.0f, 0.03f) << "the speedometer climbs by a × 1 s";
  EXPECT_GT(At(pupil, "Cart").x, x1) << "towards the red team";
  EXPECT_NEAR(At(pupil, "Red 150 N").x, At(pupil, "Red knot 1").x, 1e-4f) << "members ride on their knots";

  pupil.Tap("Cart back");
  pupil.Frames(3);
  EXPECT_EQ(At(pupil, "Cart").x, 0);
  EXPECT_TRUE(Member(pupil, "Red 150 N").EngagedNode) << "members stay on the rope";
  pupil.Tap("Reset all");
  pupil.Frames(3);
  EXPECT_FALSE(Member(pupil, "Red 150 N").EngagedNode);
  EXPECT_FALSE(Member(pupil, "Blue 70 N").EngagedNode);
  pupil.Checkpoint("reset");
}

TEST(TugOfWar, EqualPullsLeaveTheCartStandingAndStrayDropsGoHome) {
  Player pupil("TugOfWar");
  Vec3 home = At(pupil, "Blue 150 N");
  PutOn(pupil, "Blue 150 N", "Blue knot 2");
  PutOn(pupil, "Red 150 N", "Red knot 3");
  pupil.Tap("Start");
  pupil.Wait(2);
  EXPECT_EQ(At(pupil, "Cart").x, 0);
  EXPECT_NEAR(Speedometer(pupil), 0, 1e-3f);
  EXPECT_EQ(pupil.GetWorld().Find("Resultant force")->LocalScale().x, 0);
  EXPECT_FALSE(pupil.GetWorld().Find("Resultant tip")) << "no arrow for no resultant";
  EXPECT_FALSE(pupil.GetWorld().Find("Resultant value point")) << "nor a value on the bar";
  EXPECT_TRUE(Shows(pupil, "0N")) << "the cart reads no resultant";
  pupil.Checkpoint("balanced");

  // A quick tap on a member on the rope sends it home; so does a drop far from any knot.
  pupil.Tap("Blue 150 N");
  pupil.Frames(2);
  EXPECT_FALSE(Member(pupil, "Blue 150 N").EngagedNode);
  EXPECT_EQ(At(pupil, "Blue 150 N").x, home.x);
  pupil.Drag("Blue 150 N", Pixel(pupil, {-2, 0.8f, 0}));
  pupil.Frames(2);
  EXPECT_EQ(At(pupil, "Blue 150 N").x, home.x);
  EXPECT_FALSE(pupil.GetWorld().Find("Pointer")) << "the marker is hidden";

  // One knot holds one member: a second dropped on it takes the next free knot.
  PutOn(pupil, "Red 30 N", "Red knot 3");
  ASSERT_TRUE(Member(pupil, "Red 30 N").EngagedNode);
  EXPECT_NE(Member(pupil, "Red 30 N").EngagedNode->Name(), "Red knot 3");
}

}  // namespace
}  // namespace Basics
