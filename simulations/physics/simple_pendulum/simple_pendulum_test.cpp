// A pupil's play-through: pendulums pulled aside by pointer and let go, their swings timed with the lab's own
// stopwatch against T = 2π√(L/g), the energy bars read against PE ∝ 1 − cos θ, and the lab's mends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/format.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/simple_pendulum/pendulum.h"
#include "simulations/physics/simple_pendulum/stop_watch.h"
#include "tools/play/player.h"

namespace Pendulum_Physics {
namespace {

using explore::Player;
using ::testing::Contains;

// From the textbook: T = 2π√(L/g), worked out by hand.
struct Period {
  float length, g;
  int presetIndex;  // the gravity drop-down's entry
  const char* preset;
  int swings;
  float seconds;  // the swings' total time
};
const Period kPeriods[] = {
    {1.0f, 9.8f, 0, "Earth", 10, 20.07f},   // T = 2π√(1/9.8) = 2.007 s
    {0.25f, 9.8f, 0, "Earth", 10, 10.04f},  // a quarter of the length, half the period: 1.004 s
    {0.5f, 1.625f, 1, "Moon", 4, 13.94f},   // T = 2π√(0.5/1.625) = 3.485 s
};

Pendulum& PendulumOne(Player& p) { return *p.GetWorld().Find("Pendulum_One")->Get<Pendulum>(); }

std::string Text(Player& p, const std::string& path) { return p.GetWorld().Find(path)->Get<explore::Label>()->Text(); }
float Fill(Player& p, const std::string& path) {
  return p.GetWorld().Find(path, true)->Get<explore::Image>()->FillAmount();
}

// Presses the bob and moves the finger round the pivot to `degrees` from straight down (positive to the right), at
// the bob's distance, where the bob follows it.
void Hold(Player& p, float degrees, const char* pendulum = "Pendulum_One") {
  explore::Object& one = *p.GetWorld().Find(pendulum);
  explore::Vec3 pivot = one.Position(), bob = p.GetWorld().Find(std::string(pendulum) + "/Bob")->Position();
  float r = explore::Distance(pivot, bob), a = degrees * 3.14159265f / 180;
  p.Press(p.TargetAt(bob));
  p.Move(p.TargetAt(pivot + explore::Vec3{r * std::sin(a), -r * std::cos(a), 0}));
  p.Frames(2);
}

void PullAndRelease(Player& p, float degrees) {
  Hold(p, degrees);
  EXPECT_NEAR(PendulumOne(p).angle, std::fabs(degrees), 1.2f);
  p.Release();
}

// Seconds on the stopwatch's face.
float StopwatchSeconds(Player& p) {
  std::string t = Text(p, "Stopwatch card/Stopwatch panel/Time");
  return std::stof(t.substr(0, 2)) * 60 + std::stof(t.substr(3, 2)) + std::stof(t.substr(6, 2)) / 100;
}

// Waits for the bob to stand at its turning point on the release side.
void UntilTurningRight(Player& p) {
  Pendulum& one = PendulumOne(p);
  float last = one.angle;
  bool rising = false;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    p.Frames(1);
    bool right = one.Owner().LocalEuler().z > 180;
    if (right && rising && one.angle < last) return;
    if (!right || one.angle < last) rising = false;
    if (right && one.angle > last) rising = true;  // kept through a still frame at the top
    last = one.angle;
  }
  FAIL() << "the pendulum does not swing";
}

TEST(SimplePendulum, TheStopwatchTimesPeriodsOf2PiRootLOverG) {
  for (const Period& c : kPeriods) {
    SCOPED_TRACE(std::string(c.preset) + ", L = " + std::to_string(c.length));
    Player pupil("SimplePendulum");
    if (c.presetIndex != 0) {
      pupil.Tap("Gravity preset/Field");
      pupil.Tap(c.preset);
    }
    EXPECT_NEAR(explore::Physics2D::Gravity().y, -c.g, 1e-4f);
    pupil.Slide("Length 1", c.length);
    explore::Object& one = *pupil.GetWorld().Find("Pendulum_One");
    explore::Object& bob = *pupil.GetWorld().Find("Pendulum_One/Bob");
    EXPECT_NEAR(explore::Distance(one.Position(), bob.Position()), c.length, 1e-4f)
        << "pivot to bob is the length shown";
    // A small swing, as the formula assumes.
    PullAndRelease(pupil, 8);
    UntilTurningRight(pupil);
    pupil.Tap("Start");
    for (int n = 0; n < c.swings; ++n) UntilTurningRight(pupil);
    pupil.Tap("Stop");
    if (c.presetIndex == 0 && c.length == 1.0f) pupil.Checkpoint("timed");
    EXPECT_NEAR(StopwatchSeconds(pupil), c.seconds, 0.06f) << Text(pupil, "Stopwatch card/Stopwatch panel/Time");
  }
}

// The bob stays under the finger at every screen shape: the pendulum turns to the finger's angle about the pivot.
TEST(SimplePendulum, TheBobFollowsTheFingerRoundThePivot) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("SimplePendulum", {.width = width, .height = height});
    for (float length : {1.0f, 0.3f}) {
      pupil.Slide("Length 1", length);
      for (float degrees : {-60.0f, 25.0f}) {
        Hold(pupil, degrees);
        explore::Object& one = *pupil.GetWorld().Find("Pendulum_One");
        explore::Vec3 d = pupil.GetWorld().Find("Pendulum_One/Bob")->Position() - one.Position();
        // Within a degree: the finger's first pixel and the whole degrees the pull turns by.
        EXPECT_NEAR(std::atan2(d.x, -d.y) * 180 / 3.14159265f, degrees, 1.2f) << length << " m";
        pupil.Release();
        pupil.Tap("Stop swings");
      }
    }
    // Pulled past the level of the pivot, it stops there: a string would go slack.
    Hold(pupil, 130);
    EXPECT_NEAR(PendulumOne(pupil).angle, 90, 0.6f);
    pupil.Release();
  }
}

// The bars are shares of the energy at release, so that a small swing fills them as a wide one does.
TEST(SimplePendulum, TheBarsShowPotentialEnergyAsOneMinusCosAndAllOfItTurnsKinetic) {
  Player pupil("SimplePendulum");
  pupil.Slide("Length 1", 0.4f);
  // Held, all of the energy is potential: a full bar, even for the 8° swing that is timed.
  for (float held : {8.0f, 45.0f}) {
    Hold(pupil, held);
    EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Potential"), 1, 0.01f) << held << "°";
    EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Check"), 1, 0.01f);
    EXPECT_EQ(Fill(pupil, "Energy 1/Bars/Kinetic"), 0);
    EXPECT_THAT(pupil.Texts(), Contains(std::to_string(static_cast<int>(held)) + "°")) << "the angle, while held";
    pupil.Release();
  }
  pupil.Wait(0.3f);
  // The bars kept count while the stopwatch hid them: the total column stands at the energy of release.
  pupil.Tap("Energy");
  EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Check"), 1, 0.01f);
  EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Potential") + Fill(pupil, "Energy 1/Bars/Kinetic"), 1, 0.03f);
  pupil.Tap("Stop swings");
  EXPECT_EQ(Fill(pupil, "Energy 1/Bars/Potential") + Fill(pupil, "Energy 1/Bars/Check"), 0) << "stopped: no energy";
  Hold(pupil, 90);
  pupil.Checkpoint("held");
  pupil.Release();
  // From 90° the whole energy is kinetic at the bottom: the bar fills, past 0.9.
  float most = 0;
  bool halfway = false;
  for (int frame = 0; frame < 60; ++frame) {
    pupil.Frames(1);
    most = std::max(most, Fill(pupil, "Energy 1/Bars/Kinetic"));
    if (std::fabs(PendulumOne(pupil).angle - 45) < 2) {
      // Half the release angle: 1 − cos 45° = 0.29 is still potential, not a half.
      halfway = true;
      EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Potential"), 0.293f, 0.03f);
      EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Total"), 0.293f, 0.03f) << "the column's foot is the potential energy";
    }
    EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Check"), 1, 1e-4f) << "the energy at release";
    // The total column is the three bars stacked, and without air drag there is no heat on top.
    float pe = Fill(pupil, "Energy 1/Bars/Potential"), ke = Fill(pupil, "Energy 1/Bars/Kinetic");
    EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Total kinetic"), std::min(pe + ke, 1.0f), 1e-4f);
    EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Total heat"), Fill(pupil, "Energy 1/Bars/Total kinetic"), 1e-4f);
    EXPECT_GT(pe + ke, 0.85f) << "frame " << frame;
  }
  EXPECT_GT(most, 0.97f);
  EXPECT_TRUE(halfway);
  pupil.Checkpoint("swinging");
}

// With no air drag a swing keeps its height: at the usual 0.02 s physics steps the hinge took half the energy of
// this swing away in 20 s, and the amplitude fell from 31° to 26°.
TEST(SimplePendulum, WithoutAirDragASwingKeepsItsAmplitude) {
  Player pupil("SimplePendulum");
  pupil.Wait(0.5f);
  PullAndRelease(pupil, 31);
  pupil.Wait(19);
  float widest = 0;  // the turning point over the next two seconds, a full period of the 1 m pendulum
  for (int i = 0; i < 40; ++i) {
    pupil.Wait(0.05f);
    widest = std::max(widest, std::fabs(PendulumOne(pupil).angle));
  }
  EXPECT_GT(widest, 30) << "released at 31°";
}

TEST(SimplePendulum, StopSwingsStopsThemButKeepsTheAirDrag) {
  Player pupil("SimplePendulum");
  // A little air drag, where the damping rule turns the body's angular drag up to 100.
  pupil.Slide("Air drag", 0.1f);
  auto& body = *pupil.GetWorld().Find("Pendulum_One")->Get<explore::Rigidbody2D>();
  EXPECT_NEAR(body.drag, 0.03f, 1e-3f);
  PullAndRelease(pupil, 20);
  pupil.Tap("Start");
  pupil.Wait(0.7f);
  pupil.Tap("Stop swings");
  pupil.Frames(2);
  EXPECT_NEAR(PendulumOne(pupil).angle, 0, 0.5f);
  EXPECT_NEAR(body.Velocity().x, 0, 1e-3f);
  EXPECT_NEAR(body.drag, 0.03f, 1e-3f) << "no brake left on";
  EXPECT_EQ(body.angularDrag, 100);
  EXPECT_EQ(Text(pupil, "Stopwatch card/Stopwatch panel/Time"), "00:00.00");
  // It swings freely again: through the bottom and well up the other side.
  PullAndRelease(pupil, 20);
  float least = 360;
  for (int frame = 0; frame < 70; ++frame) {
    pupil.Frames(1);
    least = std::min(least, PendulumOne(pupil).Owner().LocalEuler().z);
  }
  EXPECT_LT(least, 180 - 17) << "not frozen by a damping of 100";
}

// With air drag set before the pull, a held bob shows no heat: heat appears only as the swing loses energy, and
// potential and heat together never exceed the energy of release. The total column says where the energy went.
TEST(SimplePendulum, HeatGrowsOnlyAsTheSwingLosesEnergy) {
  Player pupil("SimplePendulum");
  pupil.Slide("Length 1", 0.4f);
  pupil.Slide("Air drag", 0.5f);
  pupil.Tap("Energy");
  Hold(pupil, 60);
  EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Potential"), 1, 0.02f) << "all of it potential";
  EXPECT_EQ(Fill(pupil, "Energy 1/Bars/Thermal"), 0) << "nothing lost while held";
  pupil.Release();
  float heat = 0;
  for (int frame = 0; frame < 240; ++frame) {
    pupil.Frames(1);
    heat = Fill(pupil, "Energy 1/Bars/Thermal");
    EXPECT_LE(Fill(pupil, "Energy 1/Bars/Potential") + heat, 1 + 0.03f) << "frame " << frame;
  }
  EXPECT_GT(heat, 0.1f) << "the air has taken some of the energy";
  // The column: the three bars stacked, potential, kinetic, then heat on top in its own colour.
  float pe = Fill(pupil, "Energy 1/Bars/Potential"), ke = Fill(pupil, "Energy 1/Bars/Kinetic");
  EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Total"), pe, 1e-4f);
  EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Total kinetic"), pe + ke, 1e-4f);
  EXPECT_NEAR(Fill(pupil, "Energy 1/Bars/Total heat"), std::min(pe + ke + heat, 1.0f), 1e-4f);
  EXPECT_GT(pe + ke + heat, 0.9f) << "what the swing lost is heat";
  pupil.Checkpoint("heat");
}

TEST(SimplePendulum, PauseStepAndSlowMotionAndTheNextSceneGetsTheDefaults) {
  Player pupil("SimplePendulum");
  // Alone, pendulum 1 hangs in the middle of the stage; it moves aside, with its protractor, for pendulum 2.
  auto pivotX = [&] { return pupil.GetWorld().Find("Pendulum_One")->Position().x; };
  EXPECT_NEAR(pivotX(), 0, 1e-4f);
  pupil.Tap("Two");
  EXPECT_TRUE(pupil.Shows("Pendulum_Two"));
  EXPECT_THAT(pupil.Prefs(), Contains("PendulumCount = 1"));
  EXPECT_NEAR(pivotX(), -0.6f, 1e-4f);
  EXPECT_NEAR(pupil.GetWorld().Find("Pivot 1")->Position().x, -0.6f, 1e-4f);
  pupil.Tap("Gravity preset/Field");
  pupil.Tap("Moon");
  EXPECT_THAT(pupil.Texts(), Contains("1.6 m/s²")) << "gravity's strength, growing to the right";
  EXPECT_NEAR(explore::Physics2D::Gravity().y, -1.625f, 1e-4f);
  EXPECT_FALSE(pupil.Shows("Custom note"));
  // Gravity slid off the Moon's is no longer the Moon's: the list says "Custom", and the note what Custom does.
  pupil.Slide("Gravity slider", 5);
  EXPECT_EQ(pupil.GetWorld().Find("Gravity preset/Field")->Get<explore::Dropdown>()->ValueText(), "Custom");
  EXPECT_TRUE(pupil.Shows("Custom note"));
  // Custom chosen from the list starts at the slider's top, and says so.
  pupil.Tap("Gravity preset/Field");
  pupil.Tap("Earth");
  EXPECT_FALSE(pupil.Shows("Custom note"));
  pupil.Tap("Gravity preset/Field");
  pupil.Tap("Custom");
  EXPECT_NEAR(explore::Physics2D::Gravity().y, -25, 1e-4f);
  EXPECT_TRUE(pupil.ShowsText("Custom starts at 25 m/s²"));
  pupil.Lint();
  pupil.Tap("Gravity preset/Field");
  pupil.Tap("Moon");
  pupil.Tap("Energy");
  pupil.Tap("2");
  EXPECT_TRUE(pupil.Shows("Energy 2"));
  EXPECT_FALSE(pupil.Shows("Energy 1"));
  pupil.Tap("Time");
  pupil.Tap("Slow");
  EXPECT_FLOAT_EQ(explore::Time::Scale(), 0.1f);
  // A tenth of the lab's 1 ms physics step, held at the engine's shortest step.
  EXPECT_NEAR(explore::Time::StepLength(), 1.0f / 3000, 1e-7f);
  pupil.Tap("Pause");
  EXPECT_EQ(explore::Time::Scale(), 0);
  pupil.Tap("Step");
  pupil.Frames(10);
  EXPECT_EQ(explore::Time::Scale(), 0) << "a step runs 0.01 s and stops";
  // Held, the step button runs the paused lab at a tenth of normal speed; let go, it stops again.
  pupil.Press("Step");
  pupil.Frames(5);
  EXPECT_FLOAT_EQ(explore::Time::Scale(), 0.1f);
  pupil.Release();
  pupil.Frames(10);
  EXPECT_EQ(explore::Time::Scale(), 0);
  pupil.Tap("Play");
  EXPECT_FLOAT_EQ(explore::Time::Scale(), 0.1f);
  pupil.Checkpoint("two pendulums");
  // Leaving in slow motion on the Moon: the next scene (the catalogue) runs at normal speed under normal gravity.
  pupil.Leave();
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_EQ(explore::Time::StepLength(), 0.02f);
  EXPECT_EQ(explore::Physics2D::Gravity().y, explore::Physics2D::kDefaultGravity.y);
  EXPECT_FALSE(explore::Physics2D::GetIgnoreLayerCollision(8, 4));
  // The lab again: still two pendulums, at normal speed, on Earth.
  pupil.Open("SimplePendulum");
  EXPECT_TRUE(pupil.Shows("Pendulum_Two"));
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_NEAR(explore::Physics2D::Gravity().y, -9.8f, 1e-4f);
  // Restarted in slow motion, it starts again at normal speed, with Normal chosen.
  pupil.Tap("Slow");
  explore::Ref<explore::Object> before(pupil.GetWorld().Find("Lesson"));
  pupil.Tap("Lesson/Top bar/Buttons/Restart");
  ASSERT_TRUE(pupil.RunUntil([&] { return !before && pupil.GetWorld().Find("Lesson"); }));
  pupil.Wait(0.5f);
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_EQ(explore::Time::StepLength(), Pendulum_Physics::SlowAndNormal::kPhysicsStep);
  EXPECT_TRUE(pupil.GetWorld().Find("Speed/Choices/Normal")->Get<explore::Toggle>()->IsOn());
  pupil.Tap("One");
  EXPECT_FALSE(pupil.Shows("Pendulum_Two"));
  EXPECT_NEAR(pivotX(), 0, 1e-4f);
  // It swings about its new pivot.
  PullAndRelease(pupil, 30);
  pupil.Wait(0.4f);
  explore::Vec3 bob = pupil.GetWorld().Find("Pendulum_One/Bob")->Position();
  EXPECT_NEAR(explore::Distance(bob, pupil.GetWorld().Find("Pendulum_One")->Position()), 1, 1e-3f);
  EXPECT_NEAR(pupil.GetWorld().Find("Pendulum_One")->Position().x, 0, 1e-3f);
  pupil.Tap("Energy");
  EXPECT_TRUE(pupil.Shows("Energy 1"));
  EXPECT_FALSE(pupil.Shows("Graph of")) << "one pendulum, one set of bars";
}

// What the pupil reads the angle from: the pivot's dot on the hinge; the protractor's figures clear of a hanging
// string, and of the second pendulum's bob at its first length; the held angle's reading larger than the small type.
TEST(SimplePendulum, TheProtractorAndTheAngleReadingAreClearAndTrue) {
  Player pupil("SimplePendulum");
  pupil.Tap("Two");
  pupil.Frames(2);
  explore::World& world = pupil.GetWorld();
  for (int n : {1, 2}) {
    SCOPED_TRACE("pendulum " + std::to_string(n));
    explore::Object& pendulum = *world.Find(n == 1 ? "Pendulum_One" : "Pendulum_Two");
    explore::Vec3 hinge = pendulum.Position();
    // The pivot picture's dot, 0.015 under its middle, stands on the hinge the string turns about.
    explore::Object& pivot = *world.Find("Pivot " + std::to_string(n));
    EXPECT_NEAR(pivot.Position().x, hinge.x, 1e-4f);
    EXPECT_NEAR(pivot.Position().y - 0.12f * 10 / 80, hinge.y, 1e-4f);
    // No figure's box reaches the hanging string, and each stands beyond the rim, 0.36 from the hinge, at 30° or
    // 60° either side: none straight down, where a swinging string would sweep through it.
    explore::Object& figures = *world.Find(n == 1 ? "Angles 1" : "Pendulum two angles");
    int count = 0;
    for (size_t i = 0; i < figures.ChildCount(); ++i) {
      auto* figure = figures.Child(i).Get<explore::WorldText>();
      if (!figure) continue;
      ++count;
      explore::Vec3 at = figure->Owner().Position();
      float left = at.x - figure->size.x / 2, right = at.x + figure->size.x / 2;
      EXPECT_TRUE(right < hinge.x || left > hinge.x) << figure->text;
      EXPECT_GT(explore::Distance(at, hinge), 0.36f + 0.05f) << figure->text;
      EXPECT_NEAR(std::fabs(at.x - hinge.x), figure->text == "30°" ? 0.23f : 0.398f, 0.01f) << figure->text;
    }
    EXPECT_EQ(count, 4);
  }
  // Pendulum 2 starts at 0.6 m: its bob hangs below its protractor's figures.
  explore::Object& bob2 = *world.Find("Pendulum_Two/Bob");
  float radius = bob2.Get<explore::SpriteRenderer>()->WorldBounds().width / 2;
  EXPECT_NEAR(explore::Distance(bob2.Position(), world.Find("Pendulum_Two")->Position()), 0.6f, 1e-3f);
  EXPECT_GT(0.6f - radius, 0.36f + 0.1f + 0.05f);
  // Held, the reading shows the angle the string makes, in type larger than the small 20 px.
  pupil.Tap("One");
  Hold(pupil, 30);
  auto* reading = world.Find("Angle 1 reading")->Get<explore::Label>();
  EXPECT_TRUE(pupil.Shows("Angle 1 reading"));
  EXPECT_GE(reading->size, 24);
  EXPECT_GE(world.Find("Pendulum 1 label")->Get<explore::Label>()->size, 24);
  explore::Object& one = *world.Find("Pendulum_One");
  explore::Vec3 d = world.Find("Pendulum_One/Bob")->Position() - one.Position();
  float drawn = std::atan2(d.x, -d.y) * 180 / 3.14159265f;
  EXPECT_EQ(reading->Text(), explore::FormatReading(explore::RoundHalfEven(drawn), 0, "°"));
  pupil.Lint();
  pupil.Release();
}

}  // namespace
}  // namespace Pendulum_Physics
