// A pupil's play-through of the alternating-current lab, by pointer, checked against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "simulations/physics/alternating_current_circuit/ac_circuit.h"
#include "tools/play/player.h"

namespace AlternatingCurrent {
namespace {

using explore::Player;

constexpr float kTwoPi = 6.2831853f;

AlternatingCurrentController& Graph(Player& p) {
  return *p.GetWorld().Find("Graph")->Get<AlternatingCurrentController>();
}
AlternatingCurrentFlowController& Flow(Player& p) {
  return *p.GetWorld().Find("Circuit")->Get<AlternatingCurrentFlowController>();
}
float Phase(Player& p) { return p.GetWorld().Find("TimeSlider")->Get<explore::Slider>()->Value(); }
float Glow(Player& p) { return p.GetWorld().Find("Circuit/Glow")->Get<explore::SpriteRenderer>()->color.a; }
float ArrowLength(Player& p) { return p.GetWorld().Find("Circuit/Arrow")->LocalScale().y; }
bool Shows(Player& p, const std::string& text) {
  auto texts = p.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(AlternatingCurrentCircuit, DraggingTheTimeSwingsTheCurrentInStepWithTheGraph) {
  Player pupil("AlternatingCurrentCircuit");
  pupil.Checkpoint("start");
  EXPECT_TRUE(Shows(pupil, "50 Hz"));
  EXPECT_TRUE(Shows(pupil, "200 V"));
  EXPECT_TRUE(Shows(pupil, "2 Ω"));
  // Worked by hand: a graph 6 high, 200 V of 400: amplitude 1.5; across 2 ohms the current's is 0.75.
  EXPECT_NEAR(Graph(pupil).frequency, 12, 1e-5f) << "three cycles across the graph at 50 Hz";
  EXPECT_NEAR(Graph(pupil).PeakValue1, 1.5f, 1e-5f);
  EXPECT_NEAR(Graph(pupil).PeakValue2, 0.75f, 1e-5f);
  EXPECT_FALSE(pupil.GetWorld().Find("Current I label")) << "at phase 0 no current flows";

  // A quarter of a cycle on: the voltage is at its crest, and so is the current.
  pupil.Slide("TimeSlider", 0.25f);
  float phase = Phase(pupil);
  ASSERT_NEAR(phase, 0.25f, 0.02f);
  EXPECT_EQ(Graph(pupil).counter, static_cast<int>(std::lround(300 * phase))) << "300 ticks a cycle at 50 Hz";
  float drive = std::sin(phase * kTwoPi) * 5 * 0.75f;
  EXPECT_NEAR(Flow(pupil).NormalizedPeak, drive, 1e-4f);
  EXPECT_EQ(Flow(pupil).Shift(), static_cast<int>(drive)) << "the markers sit 3 points ahead of rest";
  EXPECT_NEAR(ArrowLength(pupil), drive / 35, 1e-4f);
  EXPECT_NEAR(Glow(pupil), drive / 35, 1e-4f);
  EXPECT_TRUE(pupil.GetWorld().Find("Current I label"));
  pupil.Frames(1);
  auto dot = pupil.GetWorld().Find("Graph/Voltage dot")->Position();
  EXPECT_NEAR(dot.y, 1.5f * std::sin(phase * kTwoPi), 0.02f) << "the dot rides the crest, in phase with the bulb";
  pupil.Checkpoint("crest");

  // Three quarters on: the current has turned round; the arrow flips and the markers face back.
  pupil.Slide("TimeSlider", 0.75f);
  EXPECT_LT(ArrowLength(pupil), -0.1f);
  EXPECT_LT(Flow(pupil).Shift(), -2);
  EXPECT_GT(Glow(pupil), 0.1f) << "the bulb lights whichever way the current flows";

  // A larger resistance, a smaller current: peak current = peak voltage ÷ R.
  pupil.Slide("Resistance", 5);
  EXPECT_TRUE(Shows(pupil, "5 Ω"));
  EXPECT_NEAR(Graph(pupil).PeakValue2, 1.5f / 5, 1e-5f);
  EXPECT_EQ(Graph(pupil).counter, 0) << "a change of the circuit starts the clock again";
  auto& peak = pupil.GetWorld().Find("Graph/Peak current")->Get<explore::LineRenderer>()->points;
  EXPECT_NEAR(peak[0].y, 0.3f, 1e-3f) << "the guide line marks the current's crest";
}

TEST(AlternatingCurrentCircuit, TheClockRunsStepsAndResets) {
  Player pupil("AlternatingCurrentCircuit");
  pupil.Tap("Play");
  pupil.Frames(3);
  int counter = Graph(pupil).counter;
  EXPECT_GE(counter, 3 * 31);
  pupil.Frames(2);
  EXPECT_EQ(Graph(pupil).counter, counter + 2 * 31) << "31 ticks a frame";
  EXPECT_NEAR(Phase(pupil), std::fmod(static_cast<float>(Graph(pupil).counter), 300.0f) / 300, 1e-5f);
  pupil.Checkpoint("playing");
  pupil.Tap("Play");
  counter = Graph(pupil).counter;
  pupil.Frames(3);
  EXPECT_EQ(Graph(pupil).counter, counter) << "paused";
  pupil.Tap("Forward");
  EXPECT_EQ(Graph(pupil).counter, counter + 10);
  pupil.Tap("Reset");
  EXPECT_EQ(Graph(pupil).counter, 0);
  EXPECT_EQ(Phase(pupil), 0);
  pupil.Tap("Back");
  EXPECT_EQ(Graph(pupil).counter, 0) << "time does not run back past zero";

  pupil.Slide("Frequency", 100);
  EXPECT_TRUE(Shows(pupil, "100 Hz"));
  EXPECT_NEAR(Graph(pupil).frequency, 24, 1e-5f) << "six cycles across the graph";
  pupil.Tap("Slow motion");
  pupil.Tap("Play");
  counter = Graph(pupil).counter;
  pupil.Frames(4);
  EXPECT_EQ(Graph(pupil).counter, counter + 4) << "slow motion: one tick a frame";
  pupil.Checkpoint("fast");
}

}  // namespace
}  // namespace AlternatingCurrent
