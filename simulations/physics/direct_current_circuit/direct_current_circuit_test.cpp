// A pupil's play-through of the direct-current lab, by pointer, checked against Ohm's law worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "simulations/physics/direct_current_circuit/circuit.h"
#include "tools/play/player.h"

namespace DirectCurrent {
namespace {

using explore::Player;

constexpr float kPlusTerminalX = -4.85f;  // from the scene: the battery's left end on the bottom wire
constexpr float kBottomY = -2.7f;
constexpr float kSpacing = 0.18f;
constexpr float kPeak = 2.6f;

DirectCurrentFlowController& Flow(Player& p) {
  return *p.GetWorld().Find("Circuit")->Get<DirectCurrentFlowController>();
}
explore::Object& FirstMarker(Player& p) { return *Flow(p).Markers().at(0); }
float Glow(Player& p) { return p.GetWorld().Find("Circuit/Glow")->Get<explore::SpriteRenderer>()->color.a; }
float Value(Player& p, const char* slider) { return p.GetWorld().Find(slider)->Get<explore::Slider>()->Value(); }
float TraceHeight(Player& p, const char* trace) {
  auto& points = p.GetWorld().Find(trace)->Get<explore::LineRenderer>()->points;
  float first = points.front().y;
  for (auto& q : points) EXPECT_EQ(q.y, first) << trace << " is a level line, not a wave";
  return first;
}

TEST(DirectCurrentCircuit, CurrentLeavesThePlusTerminalAsFastAsOhmsLawSays) {
  Player pupil("DirectCurrentCircuit");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("6 V"));
  EXPECT_TRUE(pupil.ShowsText("2 Ω"));
  EXPECT_TRUE(pupil.ShowsText("Arrows: conventional current (+ to −)"));
  pupil.Wait(0.6f);  // the markers are laid out half a second after the start
  ASSERT_GE(Flow(pupil).Markers().size(), 14u);

  // 6 V across 2 ohms: a quarter of full current.
  EXPECT_NEAR(Flow(pupil).NormalizedPeak, 0.25f, 1e-6f);
  EXPECT_NEAR(Glow(pupil), 0.25f, 1e-6f);
  EXPECT_NEAR(TraceHeight(pupil, "Graph/Voltage trace"), kPeak * 6 / 12, 1e-5f);
  EXPECT_NEAR(TraceHeight(pupil, "Graph/Current trace"), kPeak * 6 / 12 / 2, 1e-5f);

  pupil.Slide("Voltage", 12);
  pupil.Slide("Resistance", 1);
  EXPECT_EQ(Value(pupil, "Voltage"), 12);
  EXPECT_TRUE(pupil.ShowsText("12 V"));
  EXPECT_TRUE(pupil.ShowsText("1 Ω"));
  EXPECT_NEAR(Glow(pupil), 1, 1e-6f) << "12 V across 1 ohm: full glow";
  EXPECT_NEAR(TraceHeight(pupil, "Graph/Current trace"), kPeak, 1e-5f);
  pupil.Checkpoint("full");

  // Drive 1: every marker moves one point, 0.18 units, a frame. On the bottom wire the first one runs left, away
  // from the + terminal.
  int shift = Flow(pupil).Shift();
  pupil.Frames(3);
  EXPECT_EQ(Flow(pupil).Shift(), shift + 3);
  const auto& path = Flow(pupil).Path();
  EXPECT_NEAR(path[0].x, kPlusTerminalX, 1e-5f);
  // The points are spread evenly round the loop, a whole number of tens of them, so about 0.18 apart.
  EXPECT_NEAR(path[1].x, kPlusTerminalX - kSpacing, kSpacing / 20) << "the path leaves the + terminal going left";
  EXPECT_EQ(FirstMarker(pupil).Position(), path[static_cast<size_t>(Flow(pupil).Shift()) % path.size()]);

  // Four times the resistance, a quarter of the current; slow motion quarters the speed again.
  pupil.Slide("Resistance", 4);
  EXPECT_NEAR(TraceHeight(pupil, "Graph/Current trace"), kPeak / 4, 1e-5f);
  EXPECT_NEAR(TraceHeight(pupil, "Graph/Voltage trace"), kPeak, 1e-5f) << "the voltage trace does not move";
  pupil.Tap("Slow motion");
  float before = Flow(pupil).currentFactor;
  pupil.Frames(8);
  EXPECT_NEAR(Flow(pupil).currentFactor - before, 8 * 0.25f * 0.25f, 1e-4f);

  pupil.Tap("Show current");
  EXPECT_EQ(FirstMarker(pupil).Get<explore::SpriteRenderer>()->color.a, 0);
  pupil.Tap("Show current");
  EXPECT_EQ(FirstMarker(pupil).Get<explore::SpriteRenderer>()->color.a, 1);
}

TEST(DirectCurrentCircuit, AReversedCellSendsTheCurrentTheOtherWay) {
  Player pupil("DirectCurrentCircuit");
  pupil.Wait(0.6f);
  pupil.Slide("Voltage", -12);
  pupil.Slide("Resistance", 2);
  EXPECT_EQ(pupil.GetWorld().Find("Circuit/Cell")->LocalScale().x, -1) << "the + terminal now faces right";
  EXPECT_EQ(pupil.GetWorld().Find("Voltage/Value")->Get<explore::Label>()->Text(), "−12 V") << "a true minus sign";
  EXPECT_NEAR(Flow(pupil).NormalizedPeak, -0.5f, 1e-6f);
  EXPECT_NEAR(Glow(pupil), 0.5f, 1e-6f) << "the bulb glows whichever way the current flows";
  EXPECT_NEAR(TraceHeight(pupil, "Graph/Current trace"), -kPeak / 2, 1e-5f);

  pupil.Frames(20);
  // On the bottom wire a marker running backward moves right and faces right (+x): a turn of -90°.
  auto& flow = Flow(pupil);
  size_t n = flow.Path().size();
  int checked = 0;
  for (size_t k = 0; k < flow.Markers().size(); ++k) {
    size_t at = static_cast<size_t>((flow.Shift() + 10 * static_cast<int>(k)) % static_cast<int>(n) + n) % n;
    const auto& p = flow.Path()[at];
    if (std::fabs(p.y - kBottomY) > 1e-4f || p.x > kPlusTerminalX - 0.5f) continue;
    EXPECT_NEAR(flow.Markers()[k]->LocalEuler().z, 270, 0.01f);  // -90, read in [0, 360)
    ++checked;
  }
  EXPECT_GT(checked, 0) << "some marker is on the bottom wire left of the cell";
  pupil.Checkpoint("reversed");

  pupil.Slide("Voltage", 0);
  float at = flow.currentFactor;
  auto where = FirstMarker(pupil).Position();
  pupil.Frames(5);
  EXPECT_NEAR(Value(pupil, "Voltage"), 0, 0.1f);
  if (Value(pupil, "Voltage") == 0) {
    EXPECT_EQ(flow.currentFactor, at);
    EXPECT_EQ(FirstMarker(pupil).Position(), where) << "no voltage, no current: the markers stand still";
    EXPECT_EQ(Glow(pupil), 0);
    for (auto& marker : flow.Markers())
      EXPECT_EQ(marker->Get<explore::SpriteRenderer>()->color.a, 0) << "and no arrows say that a current flows";
  }
  // With a voltage again the arrows come back and run on from where they stood; switched off, they stay hidden.
  pupil.Slide("Voltage", 6);
  pupil.Frames(1);
  EXPECT_EQ(FirstMarker(pupil).Get<explore::SpriteRenderer>()->color.a, 1);
  EXPECT_NE(FirstMarker(pupil).Position(), where);
  pupil.Tap("Show current");
  pupil.Slide("Voltage", 0);
  pupil.Slide("Voltage", 3);
  pupil.Frames(1);
  EXPECT_EQ(FirstMarker(pupil).Get<explore::SpriteRenderer>()->color.a, 0) << "the switch is off";
}

// The screen height of a label's middle, and of a height on the graph.
float LabelHeight(Player& p, const char* label) {
  explore::Rect r = p.GetWorld().Find(label)->Get<explore::RectLayout>()->ScreenRect();
  return r.y + r.height / 2;
}
float ScreenHeight(float y) { return explore::Camera::Main()->WorldToScreen({0, y, 0}).y; }

TEST(DirectCurrentCircuit, TheGraphsNumbersReadTheVoltageAndTheCurrent) {
  Player pupil("DirectCurrentCircuit");
  // 12 V across 2 Ω: 6 A. The voltage line stands at the "12 V" mark and the current's at the "6 A" mark, each
  // number on its grid line.
  pupil.Slide("Voltage", 12);
  pupil.Slide("Resistance", 2);
  pupil.Frames(1);
  EXPECT_NEAR(LabelHeight(pupil, "Scale 12"), ScreenHeight(TraceHeight(pupil, "Graph/Voltage trace")), 2);
  EXPECT_NEAR(LabelHeight(pupil, "Current scale 6"), ScreenHeight(TraceHeight(pupil, "Graph/Current trace")), 2);
  // −6 V across 1 Ω: −6 A, at the "−6 A" mark.
  pupil.Slide("Voltage", -6);
  pupil.Slide("Resistance", 1);
  pupil.Frames(1);
  EXPECT_NEAR(LabelHeight(pupil, "Current scale -6"), ScreenHeight(TraceHeight(pupil, "Graph/Current trace")), 2);
  EXPECT_TRUE(pupil.ShowsText("−6 A"));
  EXPECT_TRUE(pupil.ShowsText("Battery")) << "a 12 V supply is a battery of cells";
}

}  // namespace
}  // namespace DirectCurrent
