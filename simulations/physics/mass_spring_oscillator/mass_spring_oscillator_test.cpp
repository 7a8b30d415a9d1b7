// A pupil's play-through: weights hooked on the springs by pointer, pulled down and let go, their oscillations timed
// with the lab's own stopwatch against T = 2π√(m/k) worked out by hand, the arrows read against the motion, and the
// lab's mends: the acceleration arrow points to the rest position, and a visit left paused or fast leaves nothing
// behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/physics_scene/spring_joint3d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "kit/game_clock.h"
#include "simulations/physics/mass_spring_oscillator/clock.h"
#include "simulations/physics/mass_spring_oscillator/flags.h"
#include "simulations/physics/mass_spring_oscillator/springs.h"
#include "simulations/physics/mass_spring_oscillator/weight.h"
#include "tools/play/player.h"

namespace SpringAndMasses_Physics {
namespace {

using explore::Player;
using explore::Vec3;

// From the textbook, by hand: T = 2π√(m/k) without damping, T = 2π / √(k/m − (c/2m)²) with the springs' damper of
// 0.1 N s/m.
struct Timing {
  int weight;         // 1: 50 g, 2 and 3: 100 g, 4: 250 g
  int spring;         // 1 or 2
  float strength;     // N/m
  const char* place;  // the gravity drop-down's entry
  bool fast;          // fast mode: three times the pace, no damping
  int oscillations;
  float seconds;  // the oscillations' total time
};
const Timing kTimings[] = {
    {2, 1, 1.5f, "Earth", true, 10, 16.22f},  // 0.1 kg: 2π√(0.1/1.5) = 1.622 s
    {4, 2, 3.0f, "Earth", true, 10, 18.14f},  // 0.25 kg: 2π√(0.25/3) = 1.814 s
    // 0.25 kg on 0.5 N/m, damped: γ = 0.1/(2 × 0.25) = 0.2 s⁻¹, T = 2π/√(2 − 0.04) = 4.488 s, where 2π√(m/k)
    // alone would give 4.443 s.
    {4, 1, 0.5f, "Moon", false, 3, 13.464f},
};

explore::Object& Find(Player& p, const std::string& path) { return *p.GetWorld().Find(path, true); }
std::string Text(Player& p, const std::string& path) { return Find(p, path).Get<explore::Label>()->Text(); }
explore::Rigidbody& Body(Player& p, int weight) {
  return *Find(p, "Weight " + std::to_string(weight)).Get<explore::Rigidbody>();
}
SpringControl& Control(Player& p, int weight) {
  return *Find(p, "Weight " + std::to_string(weight)).Get<SpringControl>();
}

std::string ScreenOf(Player& p, Vec3 world) { return p.TargetAt(world); }

// The middle of a weight's body, where a finger takes it.
Vec3 Grip(Player& p, int weight) {
  explore::Object& w = Find(p, "Weight " + std::to_string(weight));
  return w.Position() + Find(p, "Weight " + std::to_string(weight) + "/Mass").LocalPosition();
}

// Drags a weight by its body onto a spring's ring, then straight down by `pull` metres, and lets go.
void HangAndPull(Player& p, int weight, int spring, float pull) {
  Vec3 grip = Grip(p, weight);
  Vec3 hookToGrip = grip - Find(p, "Weight " + std::to_string(weight)).Position();
  Vec3 ring =
      Find(p, spring == 1 ? "Spring one/SpringConnectingEndPoint" : "Spring two/SpringConnectingEndPoint1").Position();
  p.Press(ScreenOf(p, grip));
  p.Move(ScreenOf(p, ring + hookToGrip));
  p.Wait(0.2f);
  ASSERT_TRUE(Control(p, weight).HookedTo(spring - 1)) << "dropped on the ring, it hangs on the spring";
  Vec3 now = Find(p, "Weight " + std::to_string(weight)).Position();
  p.Move(ScreenOf(p, now + hookToGrip + Vec3{0, -pull, 0}));
  p.Release();
}

// Waits for the weight to stand at the foot of its swing: going down, then up.
void UntilLowest(Player& p, int weight) {
  explore::Rigidbody& body = Body(p, weight);
  float last = body.Velocity().y;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    p.Frames(1);
    float v = body.Velocity().y;
    if (last < 0 && v >= 0) return;
    last = v;
  }
  FAIL() << "the weight does not oscillate";
}

// The middle of a canvas element; of the stopwatch's face, where a finger takes the card without pressing a button.
std::string Middle(Player& p, const std::string& path) {
  explore::Rect r = Find(p, path).Get<explore::RectLayout>()->ScreenRect();
  return std::to_string(static_cast<int>(r.Center().x)) + "," +
         std::to_string(static_cast<int>(p.Height() - r.Center().y));
}

// Seconds on the stopwatch's face, "mm:ss.cc".
float StopwatchSeconds(Player& p) {
  std::string t = Text(p, "Stopwatch/Time");
  return std::stof(t.substr(0, 2)) * 60 + std::stof(t.substr(3, 2)) + std::stof(t.substr(6, 2)) / 100;
}

TEST(MassSpringOscillator, TheStopwatchTimesPeriodsOf2PiRootMOverK) {
  for (const Timing& c : kTimings) {
    SCOPED_TRACE("weight " + std::to_string(c.weight) + " on spring " + std::to_string(c.spring) + " at " +
                 std::to_string(c.strength) + " N/m, " + c.place);
    Player pupil("MassSpringOscillator");
    pupil.Checkpoint("start");
    pupil.Slide("Spring " + std::to_string(c.spring), c.strength);
    if (std::string(c.place) != "Earth") {
      pupil.Tap("Place/Field");
      pupil.Tap(c.place);
    }
    if (c.fast) pupil.Tap("Fast");
    HangAndPull(pupil, c.weight, c.spring, 0.5f);
    explore::SpringJoint& joint = *Find(pupil, "Weight " + std::to_string(c.weight)).Get<explore::SpringJoint>();
    EXPECT_NEAR(joint.spring, c.strength, 1e-4f) << "the spring's own strength holds the weight";
    EXPECT_EQ(joint.damper, c.fast ? 0 : 0.1f);
    EXPECT_EQ(explore::Time::Scale(), c.fast ? 3 : 1);
    UntilLowest(pupil, c.weight);
    pupil.Tap("Start");
    for (int n = 0; n < c.oscillations; ++n) UntilLowest(pupil, c.weight);
    pupil.Tap("Stop");
    if (c.weight == 2) pupil.Checkpoint("timed");
    EXPECT_NEAR(StopwatchSeconds(pupil), c.seconds, 0.08f) << Text(pupil, "Stopwatch/Time");
  }
}

TEST(MassSpringOscillator, ItHangsWhereTheTextbookSaysAndTheArrowsShowItsMotion) {
  Player pupil("MassSpringOscillator");
  pupil.Tap("Velocity arrows");
  pupil.Tap("Acceleration arrows");
  HangAndPull(pupil, 4, 1, 0.4f);  // 250 g on 1.5 N/m
  // At rest it hangs mg/k = 0.25 × 9.8 / 1.5 = 1.633 m below the ring; the damper brings it there in time.
  float ring = Find(pupil, "Spring one/SpringConnectingEndPoint").Position().y;
  explore::Object& weight = Find(pupil, "Weight 4");
  pupil.Wait(30);
  EXPECT_NEAR(weight.Position().y - ring, -1.633f, 0.01f);
  HangAndPull(pupil, 4, 1, 0.4f);
  UntilLowest(pupil, 4);
  pupil.Checkpoint("lowest");
  explore::Object& velocity = Find(pupil, "Weight 4/Velocity/Tip");
  explore::Object& acceleration = Find(pupil, "Weight 4/Acceleration/Tip");
  EXPECT_TRUE(Find(pupil, "Weight 4/Velocity").Active());
  EXPECT_TRUE(Find(pupil, "Weight 4/Acceleration").Active());
  // At the foot of the swing the weight stands still and is pulled up, towards the rest position.
  EXPECT_NEAR(velocity.LocalPosition().y, 0, 0.1f);
  EXPECT_GT(acceleration.LocalPosition().y, 0.2f) << "the acceleration arrow points up, to the rest position";
  EXPECT_EQ(acceleration.Child(0).LocalEuler().z, 0) << "its head points up";
  // A quarter period later it passes the rest position going up: fast, and hardly accelerated.
  float quarter = static_cast<float>(DampedPeriod(0.25, 1.5, 0.1)) / 4;
  pupil.Wait(quarter);
  EXPECT_GT(velocity.LocalPosition().y, 0.1f);
  EXPECT_NEAR(acceleration.LocalPosition().y, 0, 0.15f);  // the damper alone pulls on it there
  pupil.Wait(quarter);                                    // at the top it is pulled down
  EXPECT_LT(acceleration.LocalPosition().y, -0.15f);
  EXPECT_EQ(acceleration.Child(0).LocalEuler().z, 180);
  pupil.Checkpoint("highest");
}

TEST(MassSpringOscillator, TheHeaviestWeightOnTheSoftestSpringHangsInViewWithItsArrowsOnTheStage) {
  Player pupil("MassSpringOscillator");
  pupil.Slide("Spring 1", 0.5f);
  pupil.Tap("Velocity arrows");
  pupil.Tap("Acceleration arrows");
  float floor = Find(pupil, "Floor").Position().y + 0.5f;
  EXPECT_FALSE(pupil.Shows("Floor note"));
  // Let go at the ring, 250 g falls fast towards the floor: its arrows end on the stage, heads in view. It would
  // swing down to 2mg/k = 9.8 m, but the floor stops it 5.2 m down, and a note says so, and where it comes to rest.
  HangAndPull(pupil, 4, 1, 0);
  float lowest = 0;  // the weight's lowest foot
  for (int frame = 0; frame < 120; ++frame) {
    pupil.Frames(1);
    for (const char* arrow : {"Weight 4/Velocity/Tip", "Weight 4/Acceleration/Tip"}) {
      float y = Find(pupil, arrow).Position().y;
      EXPECT_GE(y, floor + 0.15f - 0.01f) << arrow << ", frame " << frame;
      EXPECT_LE(y, 0.75f + 0.01f) << arrow << ", frame " << frame;
    }
    lowest = std::min(lowest, Find(pupil, "Weight 4").Position().y - 0.24f - 0.8f);
    if (frame == 60) pupil.Checkpoint("falling");
  }
  EXPECT_NEAR(lowest, floor, 0.02f) << "it stands on the floor, not in it";
  EXPECT_TRUE(pupil.Shows("Floor note"));
  EXPECT_EQ(Text(pupil, "Floor note/Line"), "Spring 1: at rest it hangs mg/k = 4.9 m down.");
  pupil.Checkpoint("stopped by the floor");
  // At rest it hangs mg/k = 0.25 × 9.8 / 0.5 = 4.9 m below the ring, clear of the floor, where the ruler reads it.
  pupil.Wait(40);
  float ring = Find(pupil, "Spring one/Rb1").Position().y;
  EXPECT_NEAR(ring - Find(pupil, "Weight 4").Position().y, 4.9f, 0.03f);
  EXPECT_GT(Find(pupil, "Weight 4").Position().y - 0.24f - 0.8f, floor) << "above the floor";
  EXPECT_NEAR(Body(pupil, 4).Velocity().y, 0, 0.01f);
  EXPECT_FALSE(pupil.Shows("Floor note")) << "off the floor, the note goes";
  pupil.Checkpoint("hanging 4.9 m down");  // the lint finds nothing cut by the stage's edge
  // A weight off the springs, dragged down past the floor, stops on it.
  Vec3 grip = Grip(pupil, 1);
  pupil.Press(ScreenOf(pupil, grip));
  pupil.Move(ScreenOf(pupil, grip + Vec3{0.3f, -3, 0}));
  EXPECT_NEAR(Find(pupil, "Weight 1").Position().y - 0.24f - 0.42f, floor, 1e-3f);
  pupil.Release();
}

// Gravity at each place, m/s², from the textbook's table: Earth 9.8, the Moon 1.6, Jupiter 24.8. The slider reads
// gravity's strength in m/s², and the list names a place only while the slider stands at its gravity.
TEST(MassSpringOscillator, GravityReadsInItsUnitAndTheListFollowsTheSlider) {
  Player pupil("MassSpringOscillator");
  auto& list = *Find(pupil, "Place/Field").Get<explore::Dropdown>();
  EXPECT_EQ(Text(pupil, "Gravity/Value"), "9.8 m/s²");
  pupil.Tap("Place/Field");
  pupil.Tap("Jupiter");
  EXPECT_FLOAT_EQ(explore::Physics3D::Gravity().y, -24.8f);
  EXPECT_EQ(Text(pupil, "Gravity/Value"), "24.8 m/s²");
  // 100 g on 1.5 N/m rests mg/k = 0.1 × 24.8 / 1.5 = 1.653 m below the ring, where a pupil reads g = kx/m back.
  HangAndPull(pupil, 2, 2, 0.2f);
  pupil.Wait(30);
  float ring = Find(pupil, "Spring two/Rb2").Position().y;
  EXPECT_NEAR(ring - Find(pupil, "Weight 2").Position().y, 1.653f, 0.01f);
  // Slid to 3 m/s², gravity is no place's: the list says "Custom"; slid back to 9.8, "Earth" again.
  pupil.Slide("Gravity", 3);
  EXPECT_EQ(list.Value(), static_cast<int>(GravityType::Custom));
  EXPECT_TRUE(pupil.ShowsText("Custom"));
  EXPECT_EQ(Text(pupil, "Gravity/Value"), "3.0 m/s²");
  pupil.Checkpoint("custom");
  pupil.Slide("Gravity", 9.8f);
  EXPECT_EQ(list.Value(), static_cast<int>(GravityType::Earth));
  // On Jupiter 250 g on 0.5 N/m would rest mg/k = 0.25 × 24.8 / 0.5 = 12.4 m down: it stays on the floor, and the
  // note says why.
  pupil.Tap("Place/Field");
  pupil.Tap("Jupiter");
  pupil.Slide("Spring 1", 0.5f);
  HangAndPull(pupil, 4, 1, 0);
  pupil.Wait(12);
  EXPECT_TRUE(pupil.Shows("Floor note"));
  EXPECT_EQ(Text(pupil, "Floor note/Line"), "Spring 1: at rest it would hang mg/k = 12.4 m down, past the floor.");
  pupil.Checkpoint("on the floor on Jupiter");
  // Slid to 3 m/s², the spring lifts it well off the floor to rest mg/k = 1.5 m down, and the note goes at once.
  pupil.Slide("Gravity", 3);
  pupil.Wait(1);
  EXPECT_FALSE(pupil.Shows("Floor note"));
}

TEST(MassSpringOscillator, PausedAWeightHooksInItsWindowAndAFlickPullsItOff) {
  Player pupil("MassSpringOscillator");
  pupil.Tap("Pause");
  EXPECT_EQ(explore::Time::Scale(), 0);
  EXPECT_TRUE(pupil.Shows("Play"));
  // Paused, a weight dragged into spring one's window (−1 < x < 0.1, −2 < y < −1) hangs on it.
  Vec3 grip = Grip(pupil, 3);
  Vec3 hookToGrip = grip - Find(pupil, "Weight 3").Position();
  pupil.Press(ScreenOf(pupil, grip));
  pupil.Move(ScreenOf(pupil, Vec3{-0.4f, -1.6f, 0} + hookToGrip));
  pupil.Move(ScreenOf(pupil, Vec3{-0.4f, -1.7f, 0} + hookToGrip));
  EXPECT_TRUE(Control(pupil, 3).HookedTo(0));
  EXPECT_NEAR(Find(pupil, "Weight 3").Position().x, -0.2f, 1e-4f) << "it hangs under the spring";
  pupil.Release();
  pupil.Checkpoint("paused");
  // A tap on the step button runs the paused lab for 0.02 s of its time.
  float y = Find(pupil, "Weight 3").Position().y;
  pupil.Tap("Step");
  pupil.Wait(0.5f);
  EXPECT_EQ(explore::Time::Scale(), 0);
  EXPECT_NE(Find(pupil, "Weight 3").Position().y, y) << "the step moved it";
  pupil.Tap("Play");
  EXPECT_EQ(explore::Time::Scale(), 1);
  pupil.Wait(1);
  // Running, a quick sideways flick takes it off; let go, it is back on the shelf 0.15 s later.
  Vec3 now = Find(pupil, "Weight 3").Position() + hookToGrip;
  pupil.Press(ScreenOf(pupil, now));
  pupil.Move(ScreenOf(pupil, now + Vec3{-2.5f, 0, 0}));
  EXPECT_FALSE(Control(pupil, 3).HookedTo(0));
  pupil.Release();
  pupil.Wait(0.3f);
  EXPECT_NEAR(explore::Distance(Find(pupil, "Weight 3").Position(), Find(pupil, "Homes/Home 3").Position()), 0, 1e-4f);
  EXPECT_TRUE(Find(pupil, "Spring one").Get<DrawSpringOne>()->IsFree());
}

// A hooked weight taken again after a tap elsewhere is pulled down, not off: the jump from the tap to the weight is no
// sideways flick.
TEST(MassSpringOscillator, AWeightTakenAgainAfterATapElsewhereStaysOnItsSpring) {
  Player pupil("MassSpringOscillator");
  HangAndPull(pupil, 2, 1, 0);  // 100 g on spring one
  pupil.Wait(3);
  pupil.Tap("Velocity arrows");
  Vec3 grip = Grip(pupil, 2);
  pupil.Press(ScreenOf(pupil, grip));
  for (int i = 1; i <= 10; ++i) pupil.Move(ScreenOf(pupil, grip + Vec3{0, -0.03f * static_cast<float>(i), 0}));
  EXPECT_TRUE(Control(pupil, 2).HookedTo(0)) << "pulled straight down, it stays on the spring";
  pupil.Release();
  pupil.Wait(0.3f);
  EXPECT_TRUE(Control(pupil, 2).HookedTo(0));
}

TEST(MassSpringOscillator, HoldStopsAWeightAndTheStopwatchDocksAgain) {
  Player pupil("MassSpringOscillator");
  HangAndPull(pupil, 1, 2, 0.3f);
  pupil.Wait(0.6f);
  pupil.Tap("Hold 2");
  float y = Find(pupil, "Weight 1").Position().y;
  pupil.Wait(1);
  EXPECT_EQ(Find(pupil, "Weight 1").Position().y, y) << "held, it stays where it was";
  EXPECT_FALSE(Find(pupil, "Hold 2").Get<explore::Button>()->IsInteractable());
  // Two and a half seconds read as hundredths after a point, not as sixtieths.
  pupil.Tap("Start");
  pupil.Wait(2.5f);
  pupil.Tap("Stop");
  EXPECT_THAT(Text(pupil, "Stopwatch/Time"), ::testing::MatchesRegex("00:02\\.5[0-9]"));
  pupil.Tap("Stopwatch/Zero");
  // The stopwatch dragged beside the spring keeps counting there; dropped on its dock it reads zero again.
  pupil.Tap("Start");
  pupil.Wait(1);
  pupil.Drag(Middle(pupil, "Stopwatch/Time"), ScreenOf(pupil, Vec3{2.2f, -3.6f, 0}));
  auto& watch = *Find(pupil, "Stopwatch").Get<StopWatchMovement>();
  EXPECT_FALSE(watch.Docked());
  // Dropped at the stage's corner, it stays whole inside the stage card, clear of the controls.
  explore::Rect stage = Find(pupil, "Stage card").Get<explore::RectLayout>()->ScreenRect();
  pupil.Drag(Middle(pupil, "Stopwatch/Time"),
             std::to_string(static_cast<int>(stage.x + stage.width - 4)) + "," + std::to_string(pupil.Height() - 8));
  explore::Rect card = explore::DrawnRect(Find(pupil, "Stopwatch"));
  EXPECT_LE(card.x + card.width, stage.x + stage.width + 0.5f);
  EXPECT_GE(card.y, stage.y - 0.5f);
  pupil.Checkpoint("stopwatch in the corner");
  pupil.Wait(1);
  EXPECT_GT(StopwatchSeconds(pupil), 1.9f);
  pupil.Checkpoint("stopwatch out");
  pupil.Drag(Middle(pupil, "Stopwatch/Time"), Middle(pupil, "Stopwatch dock"));
  EXPECT_TRUE(watch.Docked());
  EXPECT_EQ(Text(pupil, "Stopwatch/Time"), "00:00.00");
  EXPECT_TRUE(pupil.Shows("Stopwatch/Start"));
}

// The x of a point of the world on the screen, in pixels from the left.
float ScreenX(Player& p, Vec3 world) { return std::stof(p.TargetAt(world)); }

// At every screen shape each Hold button stands whole on the stage, beside its spring and clear of its coil.
TEST(MassSpringOscillator, TheHoldButtonsStandBesideTheirSpringsOnTheStage) {
  Player pupil("MassSpringOscillator");
  const int shapes[][2] = {{960, 720}, {1280, 720}, {1600, 720}};
  for (auto [width, height] : shapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    pupil.SetScreenSize(width, height);
    pupil.Wait(0.2f);
    explore::Rect stage = Find(pupil, "Stage card").Get<explore::RectLayout>()->ScreenRect();
    for (int n : {1, 2}) {
      explore::Object& spring = Find(pupil, n == 1 ? "Spring one" : "Spring two");
      const float x = spring.Get<DrawSpring>()->point1->Position().x;
      const float coil = spring.Get<explore::LineRenderer>()->width / 2;
      explore::Rect hold = Find(pupil, "Hold " + std::to_string(n)).Get<explore::RectLayout>()->ScreenRect();
      EXPECT_GE(hold.x, stage.x);
      EXPECT_LE(hold.x + hold.width, stage.x + stage.width);
      float left = ScreenX(pupil, {x - coil, 0, 0}), right = ScreenX(pupil, {x + coil, 0, 0});
      float gap = n == 1 ? left - (hold.x + hold.width) : hold.x - right;  // spring one's on its left, two's right
      EXPECT_GE(gap, 12) << "Hold " << n << " clear of its spring";
    }
  }
}

TEST(MassSpringOscillator, AVisitLeftPausedAndFastLeavesNothingBehind) {
  Player pupil("MassSpringOscillator");
  EXPECT_EQ(explore::Time::StepLength(), 0.02f / 60) << "the frame lock runs the physics in steps of 1/3000 s";
  pupil.Tap("Place/Field");
  pupil.Tap("Moon");
  EXPECT_EQ(explore::Physics3D::Gravity().y, -1.625f);
  pupil.Tap("Fast");
  EXPECT_EQ(explore::Time::Scale(), 3);
  pupil.Tap("Pause");
  EXPECT_TRUE(Flags().Is_Paused);
  // The next item, a lab of another kind, starts with the engine's own settings.
  pupil.Open("TypesOfFiles");
  EXPECT_EQ(explore::Time::Scale(), 1);
  EXPECT_EQ(explore::Time::StepLength(), 0.02f);
  EXPECT_EQ(explore::Time::TargetFrameRate(), 60);
  EXPECT_EQ(explore::Physics3D::Gravity().y, explore::Physics3D::kDefaultGravity.y);
  // Back in the lab, nothing is paused: the speed switches act, and a hooked weight swings.
  pupil.Open("MassSpringOscillator");
  EXPECT_FALSE(Flags().Is_Paused);
  EXPECT_EQ(explore::Time::Scale(), 1);
  pupil.Tap("Slow");
  EXPECT_NEAR(explore::Time::Scale(), 0.1f, 1e-6f);
  pupil.Tap("Normal");
  HangAndPull(pupil, 2, 1, 0.3f);
  float y = Find(pupil, "Weight 2").Position().y;
  pupil.Wait(0.3f);
  EXPECT_NE(Find(pupil, "Weight 2").Position().y, y);
}

}  // namespace
}  // namespace SpringAndMasses_Physics
