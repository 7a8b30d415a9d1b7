// A pupil's play-through of the projectile lab, through the real shell and pointer input: the range against the
// textbook's v² sin 2θ / g, the angle by dragging and by typing, air resistance, and the controls round the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/physics/projectile_motion/ball.h"
#include "simulations/physics/projectile_motion/cannon.h"
#include "simulations/physics/projectile_motion/flight.h"
#include "simulations/physics/projectile_motion/settings.h"
#include "simulations/physics/projectile_motion/views.h"
#include "tools/play/player.h"

namespace ProjectileMotion {
namespace {

using explore::Player;

constexpr float kG = 9.81f;  // the scene's gravity

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

ProjectileMotion& Hub(Player& p) { return *p.GetWorld().Find("Settings")->Get<ProjectileMotion>(); }
explore::Object& Balls(Player& p) { return *p.GetWorld().Find("Balls"); }
stopCannonBall& Ball(Player& p, size_t i) { return *Balls(p).Child(i).Get<stopCannonBall>(); }

// Drags the target until its label reads the distance, as a pupil nudging it would.
void PlaceTarget(Player& p, float x) {
  Vec3 at = p.GetWorld().Find("Target")->Position();
  p.Drag(p.TargetAt(at), p.TargetAt({x, at.y, 0}));
}

// Fires and waits for the newest ball to land; returns where it came down.
float FireAndLand(Player& p) {
  auto* fire = p.GetWorld().Find("Fire")->Get<explore::Button>();
  p.RunUntil([&] { return fire->IsInteractable(); }, 2);
  p.Tap("Fire");
  size_t newest = Balls(p).ChildCount() - 1;
  bool landed = p.RunUntil([&] { return Ball(p, newest).isTriggeredAlready; }, 10);
  EXPECT_TRUE(landed) << "the ball came down";
  return Balls(p).Child(newest).Position().x;
}

TEST(ProjectileMotionLab, ABallLandsWhereTheTextbookRangeAndTheTargetSay) {
  Player pupil("ProjectileMotion");
  pupil.Checkpoint("start");
  EXPECT_TRUE(Has(pupil.Texts(), "10 m/s"));
  EXPECT_TRUE(Has(pupil.Texts(), "45°"));
  // The rule's numbers that show stand wholly inside the stage; one that the edge would cut stays hidden, and so
  // does the one under the target's distance.
  {
    auto* cam = explore::Camera::Main();
    explore::Rect view = cam->ViewportPixels();
    explore::Rect name = pupil.GetWorld().Find("Target distance")->Get<explore::RectLayout>()->ScreenRect();
    int shown = 0;
    auto& ruler = *pupil.GetWorld().Find("Ruler")->Get<RulerLabels>();
    ASSERT_EQ(ruler.marks.size(), 10u);
    for (size_t i = 0; i < ruler.marks.size(); ++i) {
      auto* rect = ruler.labels[i].Get();
      auto* text = rect->Owner().Get<explore::Label>();
      float x = cam->WorldToScreen(ruler.marks[i]->Position()).x;
      float half = rect->sizeDelta.x / 2 * rect->Scale();
      bool inside = x - half >= view.x && x + half <= view.x + view.width;
      bool clear = x + half < name.x || x - half > name.x + name.width;
      EXPECT_EQ(text->Enabled(), inside && clear) << 5 * i << " m";
      shown += text->Enabled();
    }
    EXPECT_GE(shown, 3) << "0, 5 and 15 m at least, with 10.0 m under the target";
  }

  // 10 m/s at 45°: R = 10² × sin 90° / 9.81 = 10.19 m. The pupil slides the target there and fires.
  float range = 10 * 10 * std::sin(2 * 45 * explore::kDegToRad) / kG;
  PlaceTarget(pupil, range);
  EXPECT_TRUE(Has(pupil.Texts(), "10.2 m")) << "the target's label gives its distance";
  pupil.Sounds();
  float landing = FireAndLand(pupil);
  EXPECT_NEAR(landing, range, 0.15f);
  auto sounds = pupil.Sounds();
  EXPECT_TRUE(Has(sounds, "sound:cannon"));
  EXPECT_TRUE(Has(sounds, "sound:correct")) << "the ball passed through the target: stars";
  EXPECT_TRUE(Has(pupil.Texts(), "Hit!")) << "and a word for it";
  EXPECT_FALSE(pupil.Shows("Miss word"));
  EXPECT_TRUE(Has(sounds, "sound:thud"));
  EXPECT_EQ(Hub(pupil).shootCount, 0);
  pupil.Checkpoint("hit");

  // 15 m/s at 30°, typed on the angle panel's pad: R = 225 × sin 60° / 9.81 = 19.86 m, beyond the view until the
  // pupil zooms out.
  pupil.Slide("Speed", 15);
  pupil.Tap("Angle button");
  EXPECT_TRUE(Has(pupil.Texts(), "Launch angle"));
  for (const char* key : {"Back", "Back", "3", "0"}) pupil.Tap(std::string("Angle pad/Keys/") + key);
  EXPECT_TRUE(Has(pupil.Texts(), "⌫")) << "the backspace key, not an arrow like the top bar's leave";
  EXPECT_FALSE(Has(pupil.Texts(), "←"));
  pupil.Checkpoint("typing");
  pupil.Tap("OK");
  pupil.Frames(2);
  EXPECT_FALSE(pupil.GetWorld().Find("Angle panel"));
  EXPECT_EQ(Hub(pupil).launchAngle, 30);
  EXPECT_NEAR(pupil.GetWorld().Find("Cannon")->LocalEuler().z, 30, 1e-3f);
  EXPECT_TRUE(Has(pupil.Texts(), "30°"));
  pupil.Tap("Zoom out");
  float far = 15 * 15 * std::sin(2 * 30 * explore::kDegToRad) / kG;
  PlaceTarget(pupil, far);
  EXPECT_TRUE(Has(pupil.Texts(), "19.9 m"));
  EXPECT_NEAR(FireAndLand(pupil), far, 0.15f);
  EXPECT_NEAR(Balls(pupil).Child(1).Position().y, 0.5f, 0.02f) << "a 1 m ball lands resting on the ground";
  pupil.Checkpoint("far");

  // The trail stays where the ball went: it starts at the cannon and ends where the ball froze.
  auto* trail = Balls(pupil).Child(1).Get<explore::LineRenderer>();
  ASSERT_GT(trail->points.size(), 100u);
  EXPECT_NEAR(trail->points.front().x, 0, 1e-3f);
  EXPECT_NEAR(trail->points.back().x, far, 0.15f);
  float top = 0;
  for (auto& q : trail->points) top = std::max(top, q.y);
  // The highest point: h = 0.55 + (v sin θ)² / 2g = 0.55 + 7.5² / 19.62.
  EXPECT_NEAR(top, 0.55f + 7.5f * 7.5f / (2 * kG), 0.05f);
}

// A narrow screen draws the flight as large as a wide one rather than in a strip at the foot of a tall view, the
// cannon still in view at its left; and the shot's word stands at the top of the stage, above the whole flight.
TEST(ProjectileMotionLab, TheFlightIsDrawnAsLargeAt4To3AndItsWordStandsAboveIt) {
  float perMetreWide = 0;
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("ProjectileMotion");
    pupil.SetScreenSize(width, height);
    pupil.Frames(2);
    auto* cam = explore::Camera::Main();
    float perMetre = cam->WorldToScreen({1, 0, 0}).x - cam->WorldToScreen({0, 0, 0}).x;
    if (width == 1280) perMetreWide = perMetre;
    EXPECT_GE(perMetre, 0.95f * perMetreWide) << "no smaller than at 16:9";
    explore::Rect view = cam->ShownStage();
    EXPECT_LT(view.x, -1.5f) << "the cannon stands inside the view's left edge";
    EXPECT_GT(view.x + view.width, 11) << "the target at 10 m in view";

    // 14 m/s at 45°: it lands at 20 m, far beyond the target, and rises to 0.55 + (14 sin 45°)² ÷ 2g = 5.55 m,
    // higher than a word standing a few metres over the target would be.
    pupil.Slide("Speed", 14);
    FireAndLand(pupil);
    ASSERT_TRUE(pupil.Shows("Miss word"));
    auto* trail = Balls(pupil).Child(0).Get<explore::LineRenderer>();
    float top = 0;
    for (auto& q : trail->points) top = std::max(top, cam->WorldToScreen(q).y);
    explore::Rect word = pupil.GetWorld().Find("Miss word")->Get<explore::RectLayout>()->ScreenRect();
    EXPECT_GT(word.y, top) << "the word is clear of the flight";
    pupil.Checkpoint("miss " + std::to_string(width));
  }
}

// Short of the target the pupil is told so: 5 m/s at 45° carries 5² ÷ 9.81 = 2.55 m, far short of the target's 10 m.
// A shot fired beyond the first view widens it by the zoom's own steps until the flight fits: 15 m/s at 45° lands
// at 225 / 9.8 = 23 m, past the first view's right edge; two steps out (size 14) it is seen to land. The player's
// screen checks would fail on a trail cut by the stage's edge.
TEST(ProjectileMotionLab, AShotBeyondTheViewWidensItToSeeTheBallLand) {
  Player pupil("ProjectileMotion");
  auto* cam = explore::Camera::Main();
  ASSERT_EQ(cam->size, 8);
  pupil.Slide("Speed", 15);
  float landed = FireAndLand(pupil);
  EXPECT_NEAR(landed, 15 * 15 / kG, 0.3f);
  explore::Rect view = cam->ShownStage();
  EXPECT_LT(landed + 1, view.x + view.width) << "the ball lands in view";
  EXPECT_GT(cam->size, 8) << "by the zoom's steps";
  EXPECT_EQ(std::fmod(cam->size - 8, 3.0f), 0);
  pupil.Checkpoint("widened");
  // A short shot leaves the view as the pupil has it.
  float size = cam->size;
  pupil.Slide("Speed", 5);
  FireAndLand(pupil);
  EXPECT_EQ(cam->size, size);
}

// The target's distance stands on the rule under the target, below the ground's top, where no flight passes, even
// one through the target; the rule's number that it would cover gives way, and the others stay.
TEST(ProjectileMotionLab, TheTargetsDistanceStandsOnTheRuleClearOfTheFlights) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("ProjectileMotion");
    pupil.SetScreenSize(width, height);
    pupil.Frames(2);
    FireAndLand(pupil);  // 10 m/s at 45°: 10² ÷ 9.81 = 10.2 m, through the target
    ASSERT_TRUE(pupil.Shows("Hit word"));
    ASSERT_TRUE(pupil.ShowsText("10.0 m"));
    auto* cam = explore::Camera::Main();
    explore::Rect name = pupil.GetWorld().Find("Target distance")->Get<explore::RectLayout>()->ScreenRect();
    float ground = cam->WorldToScreen({10, 0, 0}).y;
    EXPECT_LT(name.y + name.height, ground) << "on the rule, under the ground's top";
    auto* trail = Balls(pupil).Child(0).Get<explore::LineRenderer>();
    for (auto& q : trail->points) EXPECT_GT(cam->WorldToScreen(q).y, name.y + name.height);
    EXPECT_FALSE(pupil.GetWorld().Find("Mark 10")) << "the rule's 10 m gives way";
    for (const char* mark : {"Mark 0", "Mark 5"}) {
      ASSERT_TRUE(pupil.GetWorld().Find(mark)) << mark;
      explore::Rect number =
          pupil.GetWorld().Find(std::string(mark) + " label")->Get<explore::RectLayout>()->ScreenRect();
      EXPECT_TRUE(number.x + number.width <= name.x || number.x >= name.x + name.width) << mark;
    }
    pupil.Checkpoint("distance on the rule " + std::to_string(width));
  }
}

TEST(ProjectileMotionLab, ABallThatLandsShortOfTheTargetIsAMiss) {
  Player pupil("ProjectileMotion");
  pupil.Slide("Speed", 5);
  pupil.Sounds();
  float landing = FireAndLand(pupil);
  EXPECT_NEAR(landing, 5 * 5 / kG, 0.15f);
  EXPECT_FALSE(Has(pupil.Sounds(), "sound:correct"));
  EXPECT_TRUE(pupil.Shows("Miss word")) << "a word for the miss";
  EXPECT_FALSE(pupil.Shows("Hit word"));
  pupil.Checkpoint("miss");
  // Zoomed in, the target stands at the stage's edge: its word and its distance slide along it and are read whole.
  pupil.Tap("Zoom in");
  pupil.Tap("Zoom in");
  pupil.Frames(2);
  explore::Rect view = explore::Camera::Main()->ViewportPixels();
  for (const char* name : {"Miss word", "Target distance"}) {
    explore::Rect r = pupil.GetWorld().Find(name)->Get<explore::RectLayout>()->ScreenRect();
    EXPECT_GE(r.x, view.x - 0.5f) << name;
    EXPECT_LE(r.x + r.width, view.x + view.width + 0.5f) << name;
  }
  pupil.Wait(3);
  EXPECT_FALSE(pupil.Shows("Miss word")) << "for a while";
}

TEST(ProjectileMotionLab, TheCannonTurnsInStepsOfFiveAndTypedAnglesAreClamped) {
  Player pupil("ProjectileMotion");
  Vec3 pivot = pupil.GetWorld().Find("Cannon")->Position();
  auto towards = [&](float degrees) {
    float r = degrees * explore::kDegToRad;
    return pupil.TargetAt(pivot + Vec3{3 * std::cos(r), 3 * std::sin(r), 0});
  };
  pupil.Sounds();
  pupil.Drag(pupil.TargetAt(pivot + Vec3{0.7f, 0.7f, 0}), towards(47));
  EXPECT_EQ(Hub(pupil).launchAngle, 50) << "47° goes up to the next 5°";
  EXPECT_TRUE(Has(pupil.Sounds(), "sound:click"));
  auto grip = [&](float degrees) {
    float r = degrees * explore::kDegToRad;
    return pupil.TargetAt(pivot + Vec3{std::cos(r), std::sin(r), 0});
  };
  pupil.Drag(grip(50), towards(10));
  EXPECT_EQ(Hub(pupil).launchAngle, 25) << "not below 25° by dragging";
  EXPECT_NEAR(pupil.GetWorld().Find("Cannon")->LocalEuler().z, 25, 1e-3f);

  pupil.Tap("Angle button");
  for (const char* key : {"Back", "Back", "1", "2", "0", "7"}) pupil.Tap(std::string("Angle pad/Keys/") + key);
  pupil.Tap("OK");
  EXPECT_EQ(Hub(pupil).launchAngle, 90) << "120 is clamped to 90; the field held three digits";
  pupil.Tap("Angle button");
  for (const char* key : {"Back", "Back", "7"}) pupil.Tap(std::string("Angle pad/Keys/") + key);
  pupil.Tap("OK");
  EXPECT_EQ(Hub(pupil).launchAngle, 7) << "typed angles are not stepped";
  pupil.Tap("Angle button");
  pupil.Tap("Angle pad/Keys/Back");
  pupil.Tap("OK");
  EXPECT_EQ(Hub(pupil).launchAngle, 7) << "an empty field changes nothing";
}

TEST(ProjectileMotionLab, EachBallLeavesTheCountOnceSoTheLimitOfFourHolds) {
  Player pupil("ProjectileMotion");
  // Slow shots come down next to the cannon and rest on the ground, step after step.
  pupil.Slide("Speed", 2);
  for (int i = 0; i < 3; ++i) FireAndLand(pupil);
  pupil.Wait(2);
  EXPECT_EQ(Hub(pupil).shootCount, 0) << "resting on the ground lowers the count once per ball";

  // Straight up at 20 m/s a ball flies for 4 s: four presses a second apart put four in the air. It rises 20.4 m,
  // above the first view: zoomed out twice, the view holds the whole flight.
  pupil.Tap("Zoom out");
  pupil.Tap("Zoom out");
  pupil.Slide("Speed", 20);
  pupil.Tap("Angle button");
  for (const char* key : {"Back", "Back", "9", "0"}) pupil.Tap(std::string("Angle pad/Keys/") + key);
  pupil.Tap("OK");
  auto* fire = pupil.GetWorld().Find("Fire")->Get<explore::Button>();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) pupil.Wait(0.52f);
    pupil.Tap("Fire");
    pupil.Wait(0.5f);
    EXPECT_FALSE(fire->IsInteractable()) << "the button rests for a second";
  }
  EXPECT_EQ(Hub(pupil).shootCount, 4);
  pupil.Checkpoint("four in the air");
  // The button's rest leaves a fifth press no time inside a flight, so the launcher is called directly here.
  auto* launcher = pupil.GetWorld().Find("Cannon")->Get<Launcher>();
  launcher->FireProjectile();
  EXPECT_EQ(Hub(pupil).shootCount, 4);
  EXPECT_FALSE(Ball(pupil, 7).isLaunched) << "the fifth waits in the barrel";
  EXPECT_TRUE(pupil.RunUntil([&] { return Hub(pupil).shootCount == 0; }, 6));

  // Balls pushed out by the newest while still flying leave the count as well.
  pupil.Tap("Erase");
  pupil.Frames(2);
  launcher->FireProjectile();
  for (int i = 0; i < 10; ++i) launcher->FireProjectile();
  pupil.Frames(2);
  EXPECT_EQ(Balls(pupil).ChildCount(), 10u);
  EXPECT_EQ(Hub(pupil).shootCount, 3) << "four launched, the first pushed out in flight";
  pupil.Tap("Erase");
  pupil.Frames(2);
  EXPECT_EQ(Balls(pupil).ChildCount(), 0u);
  EXPECT_EQ(Hub(pupil).shootCount, 0);
}

// The 1 kg, 1 m ball at 15 m/s and 60° with air: its drag model, ½ C ρ A v² against the motion, solved with steps of a
// microsecond from the launch point (0.55 m up) until the ball rests on the ground (0.5 m up), lands 4.645 m on.
// The lab lands it within 1 % of that. On the way its "a" arrow shows the whole acceleration, gravity and drag.
TEST(ProjectileMotionLab, WithAirTheBallLandsWhereTheDragModelSaysAndItsArrowShowsTheWholeAcceleration) {
  Player pupil("ProjectileMotion");
  pupil.Tap("Air resistance");
  pupil.Tap("Arrows/Acceleration");
  pupil.Slide("Speed", 15);
  pupil.Tap("Angle button");
  for (const char* key : {"Back", "Back", "6", "0"}) pupil.Tap(std::string("Angle pad/Keys/") + key);
  pupil.Tap("OK");
  pupil.Frames(2);
  ASSERT_EQ(Hub(pupil).launchAngle, 60);
  ASSERT_EQ(Hub(pupil).mass, 1);
  pupil.Tap("Fire");
  pupil.Wait(0.3f);
  explore::Object& ball = Balls(pupil).Child(0);
  // Rising and moving right, the drag points down and to the left: the arrow leans back from straight down.
  float turn = ball.Find("Acceleration")->LocalEuler().z;
  if (turn > 180) turn -= 360;
  EXPECT_LT(turn, -5) << "an arrow along −y turned clockwise points down and to the left";
  ASSERT_TRUE(pupil.RunUntil([&] { return Ball(pupil, 0).isTriggeredAlready; }, 10));
  auto* trail = ball.Get<explore::LineRenderer>();
  ASSERT_FALSE(trail->points.empty());
  float range = ball.Position().x - trail->points.front().x;
  EXPECT_NEAR(range, 4.645f, 0.01f * 4.645f);
}

TEST(ProjectileMotionLab, AirResistanceFavoursTheHeavierBallAndTheViewControlsWork) {
  Player pupil("ProjectileMotion");
  pupil.Tap("Air resistance");
  pupil.Tap("Arrows/Acceleration");
  pupil.Slide("Speed", 20);
  float light = FireAndLand(pupil);
  pupil.Slide("Mass", 10);
  pupil.Tap("Fire");
  pupil.Wait(0.4f);
  explore::Object& flying = Balls(pupil).Child(1);
  EXPECT_TRUE(flying.Child(kDragMarkerChild).ActiveSelf()) << "fired with air resistance";
  EXPECT_TRUE(flying.Find("Acceleration")->ActiveSelf());
  // While the ball rises the drag pulls down with gravity: the arrow is longer than g's 9.81 × 0.09.
  EXPECT_GT(flying.Find("Acceleration")->LocalScale().y, 0.883f + 0.05f);
  pupil.Checkpoint("air");
  ASSERT_TRUE(pupil.RunUntil([&] { return Ball(pupil, 1).isTriggeredAlready; }, 10));
  float heavy = flying.Position().x;
  float vacuum = 400 / kG;
  EXPECT_LT(light, heavy) << "the same size, ten times the mass: drag slows it less";
  EXPECT_LT(heavy, vacuum) << "air always shortens the shot";
  EXPECT_FALSE(flying.Find("Velocity")->Get<explore::SpriteRenderer>()->Enabled()) << "landed balls lose arrows";
  // The heavy ball's path runs past the first view; the erase button clears the stage.
  pupil.Tap("Erase");
  pupil.Frames(2);
  EXPECT_EQ(Balls(pupil).ChildCount(), 0u);

  // Pause in slow motion; resume brings back slow motion.
  pupil.Tap("Slow");
  EXPECT_EQ(explore::Time::Scale(), 0.5f);
  pupil.Tap("Pause");
  EXPECT_EQ(explore::Time::Scale(), 0);
  EXPECT_TRUE(Has(pupil.Texts(), "Paused"));
  pupil.Checkpoint("paused");
  pupil.Tap("Resume");
  EXPECT_EQ(explore::Time::Scale(), 0.5f);
  pupil.Tap("Normal");
  EXPECT_EQ(explore::Time::Scale(), 1);
  bool logged = false;
  for (auto& l : pupil.LogLines()) logged |= l.find("tIME sCALE: 1") != std::string::npos;
  EXPECT_TRUE(logged);

  // The 20 m/s shots widened the view as far as it goes. Zoom in from 14 to 5, then no further; the view moves
  // 5 m each step.
  auto* cam = explore::Camera::Main();
  EXPECT_EQ(cam->size, 14);
  float x = cam->Owner().Position().x;
  for (int i = 0; i < 3; ++i) pupil.Tap("Zoom in");
  EXPECT_EQ(cam->size, 5);
  EXPECT_EQ(cam->Owner().Position().x, x - 15);
  pupil.Tap("Zoom in");
  EXPECT_EQ(cam->size, 5);
  EXPECT_EQ(cam->Owner().Position().x, x - 15);
  for (int i = 0; i < 4; ++i) pupil.Tap("Zoom out");
  EXPECT_EQ(cam->size, 14);
  EXPECT_EQ(cam->Owner().Position().x, x);
  pupil.Checkpoint("zoomed out");

  // The target stays 1.2 m inside the view however far it is dragged.
  explore::Rect view = cam->ViewportPixels();
  float right = cam->ScreenToWorld({view.x + view.width, view.y, cam->nearClip}).x;
  PlaceTarget(pupil, right + 5);
  EXPECT_NEAR(pupil.GetWorld().Find("Target")->Position().x, right - 1.2f, 0.01f);
  EXPECT_TRUE(Has(pupil.Texts(), Metres(right - 1.2f)));
}

}  // namespace
}  // namespace ProjectileMotion
