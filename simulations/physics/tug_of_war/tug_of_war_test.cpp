// A pupil's play-through of the tug of war: members dragged onto the rope, the resultant read off the bars and the
// cart's acceleration read off the speedometer, against a = F / m worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "kit/controls.h"
#include "simulations/physics/tug_of_war/forces.h"
#include "simulations/physics/tug_of_war/team.h"
#include "tools/play/player.h"

namespace Basics {
namespace {

using explore::Player;
using explore::Vec3;

Vec3 At(Player& p, const std::string& name) { return p.GetWorld().Find(name)->Position(); }

// Drags a member by its picture so that its hands land on the knot.
void PutOn(Player& p, const std::string& member, const std::string& knot) {
  float behind = member.rfind("Blue", 0) == 0 ? -kHand : kHand;
  p.Drag(member, p.TargetAt(At(p, knot) + Vec3{behind, 0, 0}));
  p.Frames(2);
}

float Speedometer(Player& p) { return DialSpeed(p.GetWorld().Find("Needle")->LocalEuler().z); }
explore::Rect ScreenBox(Player& p, const std::string& name) {
  return p.GetWorld().Find(name)->Get<explore::RectLayout>()->ScreenRect();
}
Vec3 Screen(Player& p, const std::string& name) { return explore::Camera::Main()->WorldToScreen(At(p, name)); }
float ViewRight() {
  explore::Rect view = explore::Camera::Main()->ViewportPixels();
  return view.x + view.width;
}
Info& Member(Player& p, const std::string& name) { return *p.GetWorld().Find(name)->Get<Info>(); }

TEST(TugOfWar, TheResultantAcceleratesTheCartByFOverM) {
  Player pupil("TugOfWar");
  pupil.Checkpoint("start");
  PutOn(pupil, "Red 150 N", "Red knot 1");
  pupil.Wait(0.3f);
  EXPECT_NEAR(pupil.GetWorld().Find("Red force")->LocalScale().x, 2 * 150 / 90.0f, 1e-3f)
      << "the arrow stands at its force's length within 0.3 s of the drop";
  PutOn(pupil, "Blue 70 N", "Blue knot 1");
  ASSERT_TRUE(Member(pupil, "Red 150 N").EngagedNode);
  EXPECT_EQ(Member(pupil, "Blue 70 N").EngagedNode->Name(), "Blue knot 1");
  pupil.Wait(2);  // the bars grow to their lengths

  // Worked by hand: 150 N - 70 N = 80 N towards red; a = 80 N / 90 kg = 0.889 m/s².
  EXPECT_TRUE(pupil.ShowsText("150 N"));
  EXPECT_TRUE(pupil.ShowsText("70 N"));
  EXPECT_TRUE(pupil.ShowsText("80 N"));
  EXPECT_NEAR(pupil.GetWorld().Find("Resultant force")->LocalScale().x, 2 * 80 / 90.0f, 1e-3f);
  // The shared arrow's tip carries a shaft (24 of its picture's 40 units high) as thick as the bar it ends, so the
  // arrow does not step from thin to thick before its head.
  {
    auto* bar = pupil.GetWorld().Find("Red force");
    auto* tip = pupil.GetWorld().Find("Red tip");
    float barThickness = bar->Get<explore::SpriteRenderer>()->size.y * bar->LocalScale().y;
    float shaft = 0.6f * tip->Get<explore::SpriteRenderer>()->size.y * std::fabs(tip->LocalScale().y);
    EXPECT_NEAR(shaft, barThickness, 1e-4f);
  }
  // Each value stands in its arrow's row, beyond the arrow's point.
  auto valueAt = [&](const char* label) {
    auto* pin = pupil.GetWorld().Find(label)->Get<explore::kit::WorldPin>();
    return pin->target->Position() + Vec3{pin->offset.x, pin->offset.y, 0};
  };
  EXPECT_LT(valueAt("Blue value").x, At(pupil, "Blue tip").x - 0.2f);
  EXPECT_GT(valueAt("Red value").x, At(pupil, "Red tip").x + 0.2f);
  EXPECT_GT(valueAt("Resultant value").x, At(pupil, "Resultant tip").x + 0.2f) << "towards red, as it points";
  EXPECT_NEAR(valueAt("Red value").y, At(pupil, "Red tip").y, 1e-4f);
  EXPECT_EQ(At(pupil, "Cart").x, 0) << "held until the start";
  EXPECT_NEAR(Speedometer(pupil), 0, 1e-3f);

  pupil.Tap("Start");
  EXPECT_TRUE(pupil.ShowsText("Running")) << "the start button says the cart runs";
  EXPECT_FALSE(pupil.GetWorld().Find("Start")->Get<explore::Button>()->interactable);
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
  EXPECT_TRUE(pupil.ShowsText("Start")) << "held again, the cart can be started again";
  EXPECT_TRUE(Member(pupil, "Red 150 N").EngagedNode) << "members stay on the rope";
  pupil.Tap("Reset all");
  pupil.Frames(3);
  EXPECT_FALSE(Member(pupil, "Red 150 N").EngagedNode);
  EXPECT_FALSE(Member(pupil, "Blue 70 N").EngagedNode);
  // Nobody pulls: no arrow is left, at once.
  for (const char* tip : {"Red tip", "Blue tip", "Resultant tip"}) EXPECT_FALSE(pupil.GetWorld().Find(tip)) << tip;
  EXPECT_EQ(pupil.GetWorld().Find("Red force")->LocalScale().x, 0);
  // With nobody on the rope there is nothing to start.
  EXPECT_FALSE(pupil.GetWorld().Find("Start")->Get<explore::Button>()->interactable);
  EXPECT_TRUE(pupil.ShowsText("Start"));
  pupil.Checkpoint("reset");
}

TEST(TugOfWar, StartWaitsForSomeoneOnTheRope) {
  Player pupil("TugOfWar");
  pupil.Frames(2);
  auto& start = *pupil.GetWorld().Find("Start")->Get<explore::Button>();
  EXPECT_FALSE(start.interactable) << "an empty rope";
  PutOn(pupil, "Blue 30 N", "Blue knot 1");
  pupil.Frames(2);
  EXPECT_TRUE(start.interactable);
  pupil.Tap("Start");
  EXPECT_TRUE(pupil.ShowsText("Running"));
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
  EXPECT_TRUE(pupil.ShowsText("0 N")) << "the cart reads no resultant";
  pupil.Checkpoint("balanced");

  // A quick tap on a member on the rope sends it home; so does a drop far from any knot.
  pupil.Tap("Blue 150 N");
  pupil.Frames(2);
  EXPECT_FALSE(Member(pupil, "Blue 150 N").EngagedNode);
  EXPECT_EQ(At(pupil, "Blue 150 N").x, home.x);
  pupil.Drag("Blue 150 N", pupil.TargetAt({-2, 0.8f, 0}));
  pupil.Frames(2);
  EXPECT_EQ(At(pupil, "Blue 150 N").x, home.x);
  EXPECT_FALSE(pupil.GetWorld().Find("Pointer")) << "the marker is hidden";

  // One knot holds one member: a second dropped on it takes the next free knot.
  PutOn(pupil, "Red 30 N", "Red knot 3");
  ASSERT_TRUE(Member(pupil, "Red 30 N").EngagedNode);
  EXPECT_NE(Member(pupil, "Red 30 N").EngagedNode->Name(), "Red knot 3");
}

// By hand: 70 + 150 = 220 N against 30 + 100 = 130 N leaves 90 N on 90 kg, a = 1 m/s². From rest the cart rolls
// s = ½ a t² = 4.5 m in 3 s and reaches v = a t = 3 m/s; then a stop post holds it, pushing back as hard as the
// resultant pulls, so the cart shows no unbalanced force.
TEST(TugOfWar, TheCartRollsItsFullRunUntilAStopPostBalancesThePull) {
  Player pupil("TugOfWar");
  PutOn(pupil, "Red 150 N", "Red knot 1");
  PutOn(pupil, "Red 70 N", "Red knot 2");
  PutOn(pupil, "Blue 100 N", "Blue knot 1");
  PutOn(pupil, "Blue 30 N", "Blue knot 2");
  pupil.Wait(2);
  EXPECT_TRUE(pupil.ShowsText("90 N"));
  pupil.Tap("Start");
  pupil.Wait(3);
  EXPECT_NEAR(At(pupil, "Cart").x, 4.5f, 0.1f) << "½ × 1 m/s² × (3 s)²";
  EXPECT_NEAR(Speedometer(pupil), 3, 0.05f) << "1 m/s² × 3 s";
  EXPECT_GT(At(pupil, "Red 70 N").x, At(pupil, "Red knot 2").x - 1e-3f) << "still riding on its knot";
  // Each row's name rides on the other side of the tail from its arrow, so no arrow runs over it.
  auto nameAt = [&](const char* label) {
    auto* pin = pupil.GetWorld().Find(label)->Get<explore::kit::WorldPin>();
    return pin->target->Position().x + pin->offset.x;
  };
  EXPECT_GT(nameAt("Blue team label"), At(pupil, "Blue force").x) << "blue points left: its name stands right";
  EXPECT_LT(nameAt("Resultant label"), At(pupil, "Resultant force").x) << "the resultant points right";
  // The arrows start at the cart, where the forces act, and ride with it.
  for (const char* bar : {"Blue force", "Red force", "Resultant force"})
    EXPECT_NEAR(At(pupil, bar).x, At(pupil, "Cart").x, 1e-4f) << bar;
  pupil.Checkpoint("full run");

  pupil.Wait(1.5f);
  EXPECT_NEAR(At(pupil, "Cart").x, kTravel, 1e-3f) << "held at the post";
  EXPECT_NEAR(Speedometer(pupil), 0, 1e-3f);
  EXPECT_NEAR(pupil.GetWorld().Find("Resultant force")->LocalScale().x, 0, 1e-4f) << "no unbalanced force";
  EXPECT_FALSE(pupil.GetWorld().Find("Resultant tip"));
  EXPECT_TRUE(pupil.ShowsText("0 N")) << "the cart's resultant";
  EXPECT_TRUE(pupil.ShowsText("220 N")) << "the teams still pull";
  // The post pushes back with the 90 N the teams' resultant would have: an arrow towards blue, as long as 90 N's.
  EXPECT_NEAR(pupil.GetWorld().Find("Post force")->LocalScale().x, -2, 1e-3f);
  EXPECT_TRUE(pupil.GetWorld().Find("Post tip"));
  EXPECT_TRUE(pupil.GetWorld().Find("Post label")) << "the row is named";
  EXPECT_EQ(pupil.GetWorld().Find("Post value")->Get<explore::Label>()->Text(), "90 N");
  EXPECT_TRUE(pupil.ShowsText("At the stop post")) << "the start button no longer says the cart runs";
  pupil.Checkpoint("at the post");

  // At 4:3 the red value still has room beyond its arrow's head, at the stage's edge: it stands there, whole.
  pupil.SetScreenSize(960, 720);
  pupil.Wait(0.1f);
  EXPECT_GE(ScreenBox(pupil, "Red value").x, Screen(pupil, "Red tip").x) << "clear of the head it measures";
  EXPECT_LE(ScreenBox(pupil, "Red value").x + ScreenBox(pupil, "Red value").width, ViewRight());
  pupil.Checkpoint("at the post at 4:3");
  pupil.SetScreenSize(1280, 720);

  // Lifting the red 150 N member off leaves blue ahead by 60 N: the cart leaves the post the other way.
  pupil.Drag("Red 150 N", pupil.TargetAt({6, 3.5f, 0}));
  pupil.Wait(1);
  EXPECT_LT(At(pupil, "Cart").x, kTravel - 0.1f);
  EXPECT_TRUE(pupil.ShowsText("Running")) << "rolling again";
  pupil.Wait(0.5f);  // the arrow shrinks away as a bar does
  EXPECT_FALSE(pupil.GetWorld().Find("Post tip")) << "off the post, the post pushes no more";
}

// By hand: all of red, 30 + 70 + 100 + 150 = 350 N, against nobody; at 45 N to a unit the red arrow is 7.8 units
// long and at a stop post on a 4:3 screen runs off the stage. Its value cannot stand beyond the head, so it stands
// beyond the row's name, on the tail's side, rather than over the arrow. Blue pulls nobody: its row is not named.
TEST(TugOfWar, AValueWithNoRoomBeyondItsHeadStandsBeyondItsRowName) {
  Player pupil("TugOfWar");
  const char* powers[] = {"150", "100", "70", "30"};
  for (int k = 0; k < 4; ++k) PutOn(pupil, std::string("Red ") + powers[k] + " N", "Red knot " + std::to_string(k + 1));
  pupil.SetScreenSize(960, 720);
  pupil.Wait(2);
  EXPECT_FALSE(pupil.GetWorld().Find("Blue team label")) << "no blue arrow, no blue name";
  pupil.Tap("Start");
  pupil.Wait(4);
  ASSERT_TRUE(pupil.ShowsText("At the stop post"));
  EXPECT_EQ(pupil.GetWorld().Find("Red value")->Get<explore::Label>()->Text(), "350 N");
  explore::Rect value = ScreenBox(pupil, "Red value"), name = ScreenBox(pupil, "Red team label");
  auto* redName = pupil.GetWorld().Find("Red team label");
  float nameInk = redName->Get<explore::Label>()->Measure().ink.x * redName->Get<explore::RectLayout>()->Scale();
  EXPECT_LE(value.x + value.width, name.x + name.width - nameInk) << "left of the name, which ends at the tail";
  EXPECT_GE(value.x, explore::Camera::Main()->ViewportPixels().x) << "whole on the stage";
  pupil.Checkpoint("no room beyond the head");
  // With the arrows switched off their rows are not named either.
  pupil.Tap("Arrows");
  pupil.Wait(0.1f);
  for (const char* row : {"Red team label", "Post label"}) EXPECT_FALSE(pupil.GetWorld().Find(row)) << row;
}

// At 4:3 the rope's knots stand closest on screen: with every knot taken, each member's value still stands clear of
// its neighbours' (the checkpoint lints texts that run into each other).
TEST(TugOfWar, AFullRopeKeepsEveryValueClearAtFourByThree) {
  Player pupil("TugOfWar");
  const char* powers[] = {"150", "100", "70", "30"};
  for (int k = 0; k < 4; ++k) {
    for (std::string team : {"Blue", "Red"}) {
      std::string member = team + " " + powers[k] + " N", knot = team + " knot " + std::to_string(k + 1);
      PutOn(pupil, member, knot);
      ASSERT_TRUE(Member(pupil, member).EngagedNode) << member;
      EXPECT_EQ(Member(pupil, member).EngagedNode->Name(), knot);
    }
  }
  pupil.Wait(2);
  EXPECT_TRUE(pupil.ShowsText("350 N")) << "each team's pull: 150 + 100 + 70 + 30";
  pupil.SetScreenSize(960, 720);  // the rope filled at 16:9, where a dragged value crosses nothing on its way
  pupil.Checkpoint("full rope");
}

}  // namespace
}  // namespace Basics
