// A pupil's play-through of Newton's cannon: the speed chosen on the slider, the path read off the screen, and each
// flight's ending compared with the textbook: a fall below 7.9 km/s, an orbit at it, an escape from 11.2 km/s.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "simulations/physics/newtons_cannon/cannon.h"
#include "tools/play/player.h"

namespace NEWTONS_CANNON {
namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

const std::vector<explore::Vec3>& PathPoints(Player& p) {
  return p.GetWorld().Find("Path")->Get<explore::LineRenderer>()->points;
}
// Fires and waits for the flight to end: the ball (a copy of the hidden template) is gone.
std::vector<std::string> Fire(Player& p) {
  p.Sounds();
  p.Tap("Launch");
  EXPECT_TRUE(p.GetWorld().Find("Ball")) << "a ball flies";
  EXPECT_TRUE(p.RunUntil([&] { return !p.GetWorld().Find("Ball"); }, 5));
  p.Frames(1);
  return p.Sounds();
}
// The path is drawn in half-degree steps, so a long ellipse stays smooth far out: a closed one has 721 points.
constexpr size_t kClosed = 721;
bool Blasting(Player& p) { return !p.GetWorld().Find("Blast")->Get<explore::ParticleSystem>()->Particles().empty(); }

TEST(NewtonsCannon, TooSlowItFallsAt79ItOrbitsAndFrom112ItEscapes) {
  Player pupil("NewtonsCannon");
  pupil.Checkpoint("start");

  pupil.Slide("Launch speed", 3);
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("6.1 km/s"));
  EXPECT_LT(PathPoints(pupil).size(), kClosed) << "the path meets the ground";
  auto sounds = Fire(pupil);
  EXPECT_THAT(sounds, Contains("sound:launch"));
  EXPECT_THAT(sounds, Contains("sound:boom")) << "it falls back and hits the ground";
  EXPECT_TRUE(Blasting(pupil)) << "with a blast where it lands";
  explore::Vec3 landed = pupil.GetWorld().Find("Blast")->Position();
  EXPECT_NEAR(landed.x * landed.x + landed.y * landed.y, kPlanetRadiusSquared, 6) << "on the ground";
  EXPECT_TRUE(pupil.ShowsText("It fell back to the ground"));
  pupil.Wait(2);

  // 7.9 km/s: the path is a circle round the planet at the cannon's height, and the ball comes round to it.
  pupil.Slide("Launch speed", 8);
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("7.9 km/s"));
  const auto& circle = PathPoints(pupil);
  ASSERT_EQ(circle.size(), kClosed);
  for (const auto& q : circle) EXPECT_NEAR((q + explore::Vec3{0, 8, 0}).Length(), 8, 0.05f);
  pupil.Checkpoint("orbit");
  sounds = Fire(pupil);
  EXPECT_THAT(sounds, Contains("sound:orbit"));
  EXPECT_THAT(sounds, Not(Contains("sound:boom")));
  EXPECT_FALSE(Blasting(pupil));
  EXPECT_TRUE(pupil.ShowsText("It went into orbit"));

  // 11.2 km/s, the mark the note calls escape: the ball leaves on an opening arc and does not come back.
  pupil.Slide("Launch speed", 17);
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("11.2 km/s"));
  EXPECT_NEAR(PathPoints(pupil).back().Length(), kEscapeReach, 8.5f) << "from 11.2 km/s it escapes";
  sounds = Fire(pupil);
  EXPECT_THAT(sounds, Not(Contains("sound:orbit"))) << "it does not come round";
  EXPECT_THAT(sounds, Not(Contains("sound:boom")));
  pupil.Slide("Launch speed", 18.5f);
  pupil.Frames(2);
  EXPECT_LT(PathPoints(pupil).size(), kClosed / 2) << "an escaping ball's path is drawn as an opening arc";
  pupil.Checkpoint("escape");
  sounds = Fire(pupil);
  EXPECT_THAT(sounds, Not(Contains("sound:orbit")));
  EXPECT_THAT(sounds, Not(Contains("sound:boom"))) << "it leaves in silence";
  EXPECT_TRUE(pupil.ShowsText("It escaped the planet"));
}

// The ball leaves from the barrel: the cannon is drawn where the path starts, 8 from the centre, standing on the
// mountain, so where a slow ball lands is where the textbook puts it for that height. At 6.5 km/s, q = (6.5/7.9)² =
// 0.677 and the ground (7.26) is met where cos θ = (8 × 0.677 / 7.26 − 1) / (0.677 − 1) = 0.786: 38° round.
TEST(NewtonsCannon, TheBallLeavesTheBarrelAndLandsWhereTheTextbookSays) {
  Player pupil("NewtonsCannon");
  explore::Object& cannon = *pupil.GetWorld().Find("Cannon");
  auto* picture = cannon.Get<explore::SpriteRenderer>();
  ASSERT_TRUE(picture);
  // The barrel is the band 10–26 of the picture's 50 rows, from the top.
  float barrel = cannon.Position().y + picture->size.y * (0.5f - 18.0f / 50);
  EXPECT_NEAR(barrel, 8, 0.05f) << "the barrel stands at the path's start";
  explore::Object& mountain = *pupil.GetWorld().Find("Mountain");
  auto* hill = mountain.Get<explore::SpriteRenderer>();
  float peak = mountain.Position().y + hill->size.y * (1 - 9.0f / 120);  // the peak is row 9 of 120
  float wheels = cannon.Position().y - picture->size.y * (47.0f / 50 - 0.5f);
  EXPECT_NEAR(peak, wheels, 0.05f) << "the cannon stands on the peak";

  pupil.Slide("Launch speed", 3 + (6500 - kSpeedAt3) / kSpeedPerUnit);
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("6.5 km/s"));
  Fire(pupil);
  explore::Vec3 landed = pupil.GetWorld().Find("Blast")->Position();
  float degrees = std::atan2(landed.x, landed.y) * 180 / 3.14159265f;
  EXPECT_NEAR(degrees, 38.2f, 1);
}

// Zoomed far out the cannon is a speck: its name goes until the view closes in again.
TEST(NewtonsCannon, TheCannonsNameHidesInAFarView) {
  Player pupil("NewtonsCannon");
  auto* label = pupil.GetWorld().Find("Cannon label");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->Active());
  pupil.Slide("Launch speed", 16.6f);
  pupil.Wait(1);
  EXPECT_FALSE(label->Active());
  EXPECT_FALSE(pupil.GetWorld().Find("Labels/Cannon label backing")->Active()) << "and its pill with it";
  pupil.Slide("Launch speed", 6);
  pupil.Wait(1);
  EXPECT_TRUE(label->Active());
}

// At 9.4 km/s the ellipse reaches 19.4 below the centre (by vis-viva, see orbit_test.cpp), past the default stage's
// −10: the camera widens to hold it all, the cannon included, and closes in again for the circle.
TEST(NewtonsCannon, TheViewWidensToHoldTheWholePath) {
  Player pupil("NewtonsCannon");
  auto* cam = explore::Camera::Main();
  ASSERT_TRUE(cam);
  explore::Vec2 least = cam->stage;
  pupil.Slide("Launch speed", 12.1f);
  pupil.Wait(1);
  EXPECT_TRUE(pupil.ShowsText("9.4 km/s"));
  EXPECT_GT(cam->stage.y, least.y);
  explore::Rect view = cam->ViewportPixels();
  auto inside = [&](explore::Vec3 world) {
    explore::Vec3 s = cam->WorldToScreen(world);
    return s.x >= view.x && s.x <= view.x + view.width && s.y >= view.y && s.y <= view.y + view.height;
  };
  for (const auto& q : PathPoints(pupil)) EXPECT_TRUE(inside(q + explore::Vec3{0, 8, 0})) << q.x << "," << q.y;
  EXPECT_TRUE(inside({0, -19.4f, 0})) << "the ellipse's far point";
  EXPECT_TRUE(inside(pupil.GetWorld().Find("Cannon")->Position()));
  pupil.Checkpoint("long ellipse");
  pupil.Slide("Launch speed", 8);
  pupil.Wait(1);
  EXPECT_NEAR(cam->stage.y, least.y, 0.05f);
}

// A speed just under the circle's is a closed ellipse that clears the ground, so the flight must end as an orbit, not
// in a blast.
TEST(NewtonsCannon, AClosedPathNeverEndsInABlast) {
  Player pupil("NewtonsCannon");
  pupil.Slide("Launch speed", 7.9f);
  pupil.Frames(2);
  auto& slider = *pupil.GetWorld().Find("Launch speed")->Get<explore::Slider>();
  ASSERT_GT(slider.Value(), 7.8f);
  ASSERT_LT(slider.Value(), 8.0f);
  EXPECT_EQ(PathPoints(pupil).size(), kClosed);
  pupil.Sounds();
  pupil.Tap("Launch");
  pupil.Wait(0.5f);
  EXPECT_FALSE(slider.IsInteractable()) << "the speed is locked during the flight";
  auto& launch = *pupil.GetWorld().Find("Launch")->Get<explore::Button>();
  EXPECT_FALSE(launch.IsInteractable()) << "one ball at a time";
  pupil.Tap("Launch");
  pupil.Frames(2);
  int balls = 0;
  for (auto* s : pupil.GetWorld().FindAll<explore::SpriteRenderer>())
    balls += s->Owner().Name() == "Ball" && s->Owner().Active();
  EXPECT_EQ(balls, 1) << "a second tap during the flight fires nothing";
  pupil.Wait(2.5f);
  auto sounds = pupil.Sounds();
  EXPECT_THAT(sounds, Contains("sound:orbit"));
  EXPECT_THAT(sounds, Not(Contains("sound:boom")));
  EXPECT_TRUE(slider.IsInteractable());
  EXPECT_TRUE(launch.IsInteractable());
}

}  // namespace
}  // namespace NEWTONS_CANNON
