// A pupil's play-through of the alternating-current lab, by pointer, checked against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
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
// The markers on the wires that show, besides the hidden one they are copied from.
int MarkersShown(Player& p) {
  int n = 0;
  for (const auto& c : p.GetWorld().Roots())
    if (c->Name().rfind("Marker", 0) == 0 && c->Active()) ++n;
  return n;
}

TEST(AlternatingCurrentCircuit, DraggingTheTimeSwingsTheCurrentInStepWithTheGraph) {
  Player pupil("AlternatingCurrentCircuit");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("50 Hz"));
  EXPECT_TRUE(pupil.ShowsText("200 V"));
  EXPECT_TRUE(pupil.ShowsText("2 kΩ"));
  EXPECT_TRUE(pupil.ShowsText("200 mA")) << "the current's axis is in milliamperes";
  // Worked by hand: a graph 6 high, 200 V of 400: amplitude 1.5; across 2 kΩ the current's (100 mA) is 0.75.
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
  EXPECT_TRUE(pupil.ShowsText("5 kΩ"));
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
  EXPECT_TRUE(pupil.ShowsText("100 Hz"));
  EXPECT_NEAR(Graph(pupil).frequency, 24, 1e-5f) << "six cycles across the graph";
  pupil.Tap("Slow motion");
  pupil.Tap("Play");
  counter = Graph(pupil).counter;
  pupil.Frames(4);
  EXPECT_EQ(Graph(pupil).counter, counter + 4) << "slow motion: one tick a frame";
  pupil.Checkpoint("fast");
}

TEST(AlternatingCurrentCircuit, TheDotsRideTheCurvesWhileTheClockRunsInStepWithTheTime) {
  Player pupil("AlternatingCurrentCircuit");
  pupil.Tap("Play");
  // Two seconds of frames carry the clock far past the graph's 900 samples (three cycles of 300 ticks).
  for (int second = 0; second < 4; ++second) {
    pupil.Frames(30);
    ASSERT_GT(Graph(pupil).counter, 900);
    auto* dot = pupil.GetWorld().Find("Graph/Voltage dot");
    auto* current = pupil.GetWorld().Find("Graph/Current dot");
    ASSERT_TRUE(dot && dot->ActiveSelf() && current && current->ActiveSelf()) << "the dots stay on the graph";
    // The dots stand where the clock is: 1.5 sin(phase) on the voltage curve, 0.75 sin(phase) on the current's.
    float phase = static_cast<float>(Graph(pupil).counter % 300) / 300;
    EXPECT_NEAR(Phase(pupil), phase, 1e-4f);
    EXPECT_NEAR(dot->Position().y, 1.5f * std::sin(phase * kTwoPi), 0.03f);
    EXPECT_NEAR(current->Position().y, 0.75f * std::sin(phase * kTwoPi), 0.03f);
  }
}

TEST(AlternatingCurrentCircuit, AChangeOfTheCircuitTakesTheTimeSliderBackWithTheClock) {
  Player pupil("AlternatingCurrentCircuit");
  pupil.Slide("TimeSlider", 0.47f);
  ASSERT_GT(Graph(pupil).counter, 100);
  for (const char* slider : {"Resistance", "Voltage", "Frequency"}) {
    pupil.Slide("TimeSlider", 0.47f);
    pupil.Slide(slider, slider == std::string("Resistance") ? 4.0f : 100.0f);
    pupil.Frames(1);
    EXPECT_EQ(Graph(pupil).counter, 0) << slider;
    EXPECT_EQ(Phase(pupil), 0) << slider << ": the time reads what the dots and the bulb show";
    EXPECT_NEAR(Flow(pupil).NormalizedPeak, 0, 1e-6f) << slider;
    EXPECT_NEAR(pupil.GetWorld().Find("Graph/Voltage dot")->Position().x,
                pupil.GetWorld().Find("Graph/Start")->Position().x, 1e-3f)
        << slider << ": the dots stand at the graph's start";
    // No current at time 0: neither the current arrow's name nor the markers' arrows show a direction.
    EXPECT_FALSE(pupil.GetWorld().Find("Current I label")) << slider;
    EXPECT_EQ(MarkersShown(pupil), 0) << slider << ": the markers hide with the current";
  }
  // A step forward counts from the time shown: 10 ticks of the 150 a cycle at 100 Hz.
  pupil.Tap("Forward");
  EXPECT_EQ(Graph(pupil).counter, 10);
  EXPECT_NEAR(Phase(pupil), 10.0f / 150, 1e-5f);
  pupil.Frames(1);
  EXPECT_TRUE(pupil.GetWorld().Find("Current I label"));
  EXPECT_GT(MarkersShown(pupil), 10);
}

// The colour of the picture under a point of it, given as fractions of its width and height, by the name of the
// nearest colour of the resistor code.
std::string CodeColourAt(const explore::Sprite& sprite, float fx, float fy) {
  explore::Bitmap b;
  if (!sprite.decoded.empty()) {
    b.width = sprite.decodedWidth;
    b.height = sprite.decodedHeight;
    b.rgba = sprite.decoded;  // premultiplied, the same where the bands are opaque
  } else if (auto png = explore::DecodeImage(sprite.png)) {
    b = std::move(*png);
  } else {
    return "undecodable";
  }
  const uint8_t* px = b.Pixel(static_cast<int>(fx * b.width), static_cast<int>(fy * b.height));
  struct Named {
    const char* name;
    int r, g, b;
  };
  constexpr Named kCode[] = {{"black", 20, 20, 20},    {"brown", 125, 65, 20},   {"red", 215, 40, 40},
                             {"orange", 235, 125, 20}, {"yellow", 245, 205, 25}, {"green", 25, 160, 75},
                             {"blue", 40, 100, 230},   {"violet", 125, 60, 235}, {"grey", 155, 160, 170},
                             {"white", 245, 245, 245}, {"gold", 200, 160, 40}};
  const Named* best = &kCode[0];
  auto distance = [&](const Named& n) {
    return (px[0] - n.r) * (px[0] - n.r) + (px[1] - n.g) * (px[1] - n.g) + (px[2] - n.b) * (px[2] - n.b);
  };
  for (const Named& n : kCode)
    if (distance(n) < distance(*best)) best = &n;
  return best->name;
}

TEST(AlternatingCurrentCircuit, TheResistorWearsTheColourCodeOfItsKilohms) {
  Player pupil("AlternatingCurrentCircuit");
  // From the resistor colour code: two digits, then the power of ten they are multiplied by (red 10², orange 10³).
  struct Case {
    float kilohms;
    std::vector<std::string> bands;
  };
  const Case cases[] = {{1, {"brown", "black", "red"}},
                        {2, {"red", "black", "red"}},
                        {5, {"green", "black", "red"}},
                        {10, {"brown", "black", "orange"}}};
  // The three bands' middles across the picture, and the tolerance band's.
  const float across[] = {69.5f / 240, 97.5f / 240, 117.5f / 240};
  for (const Case& c : cases) {
    pupil.Slide("Resistance", c.kilohms);
    pupil.Frames(1);
    auto* code = pupil.GetWorld().Find("Circuit/Resistor/Colour code")->Get<explore::SpriteRenderer>();
    ASSERT_TRUE(code->sprite);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(CodeColourAt(*code->sprite, across[i], 0.5f), c.bands[i]) << c.kilohms << " kΩ, band " << i + 1;
    EXPECT_EQ(CodeColourAt(*code->sprite, 175.5f / 240, 0.5f), "gold");
  }
}

// The screen height and width of a label's middle, and of a point of the graph.
explore::Vec2 Middle(Player& p, const char* label) {
  explore::Rect r = p.GetWorld().Find(label)->Get<explore::RectLayout>()->ScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}
explore::Vec3 OnScreen(float x, float y) { return explore::Camera::Main()->WorldToScreen({x, y, 0}); }

TEST(AlternatingCurrentCircuit, TheAxesAreNumberedWhereTheTracesReachThoseValues) {
  Player pupil("AlternatingCurrentCircuit");
  // 200 V across 1 kΩ: 200 mA. The crests stand level with the "200 V" and "200 mA" marks.
  pupil.Slide("Resistance", 1);
  pupil.Frames(1);
  float crest = OnScreen(0, Graph(pupil).PeakValue1).y;
  EXPECT_NEAR(Middle(pupil, "Scale 200").y, crest, 2);
  EXPECT_NEAR(Middle(pupil, "Scale -400").y, OnScreen(0, -2 * Graph(pupil).PeakValue1).y, 2);
  EXPECT_NEAR(Middle(pupil, "Current scale 200").y, OnScreen(0, Graph(pupil).PeakValue2).y, 2);
  // The current's numbers stand beyond the graph's end, where no trace runs through them.
  float end = OnScreen(pupil.GetWorld().Find("Graph/End")->Position().x, 0).x;
  for (const char* mark : {"Current scale 200", "Current scale -400"}) {
    explore::Rect r = pupil.GetWorld().Find(mark)->Get<explore::RectLayout>()->ScreenRect();
    EXPECT_GT(r.x, end) << mark;
  }
  // At 100 Hz a cycle lasts 10 ms: the "40" mark stands where the fourth cycle ends, 16 quarter waves on.
  pupil.Slide("Frequency", 100);
  pupil.Frames(1);
  float x0 = pupil.GetWorld().Find("Graph/Start")->Position().x;
  float q = (pupil.GetWorld().Find("Graph/End")->Position().x - x0) / Graph(pupil).frequency;
  EXPECT_NEAR(Middle(pupil, "Time 40").x, OnScreen(x0 + 16 * q, 0).x, 2);
  EXPECT_TRUE(pupil.ShowsText("Time (ms)"));
}

TEST(AlternatingCurrentCircuit, PeakLabelsAndScalesStayApartAtEveryShape) {
  // At 1 Ω the two peak lines coincide; at 400 V the voltage's reaches the top of the graph.
  for (auto [w, h] : {std::pair{1280, 720}, {960, 720}, {1600, 720}}) {
    Player pupil("AlternatingCurrentCircuit");
    pupil.SetScreenSize(w, h);
    for (float volts : {200.0f, 400.0f, 0.0f}) {
      pupil.Slide("Resistance", 1);
      pupil.Slide("Voltage", volts);
      pupil.Frames(2);
      auto problems = pupil.ScreenProblems();
      EXPECT_TRUE(problems.empty()) << w << "x" << h << " at " << volts << " V: " << problems.front();
    }
  }
}

}  // namespace
}  // namespace AlternatingCurrent
