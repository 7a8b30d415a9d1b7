// A pupil's play-through of the rheostat lab: dragging the sliding contact by pointer and reading the circuit.
#include "simulations/physics/rheostat/rheostat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"
#include "simulations/physics/rheostat/rheostat_lab.h"
#include "tools/play/player.h"

namespace RHEOSTAT_LAB {
namespace {

using explore::Player;

constexpr float kWireY = -3.3f;  // the bottom wire, from the scene
constexpr float kCellLeft = -1.0f;

RheoCurrentFlowController& Flow(Player& p) { return *p.GetWorld().Find("Current")->Get<RheoCurrentFlowController>(); }
int Value(Player& p) { return p.GetWorld().Find("Touch")->Get<TouchController>()->value; }
float Glow(Player& p) { return p.GetWorld().Find("Stage/Bulb/Glow")->Get<explore::SpriteRenderer>()->color.a; }
float Grey(Player& p) { return p.GetWorld().Find("Room")->Get<explore::SpriteRenderer>()->color.r; }

// The pointer target for a world point on the contact's rod.
std::string Pixel(float x, float y) {
  auto s = explore::Camera::Main()->WorldToScreen({x, y, 0});
  return std::to_string(s.x) + "," + std::to_string(explore::Screen().size.y - s.y);
}

TEST(Rheostat, MoreTurnsInTheCircuitSlowTheElectronsAndDimTheBulb) {
  Player pupil("Rheostat");
  pupil.Frames(2);
  pupil.Checkpoint("start");
  EXPECT_EQ(Value(pupil), 11) << "the contact starts near the middle";
  EXPECT_TRUE(pupil.GetWorld().Find("Drag the contact label"));
  // Worked by hand: 12 turns in, I / I(1 turn) = (4 + 0.5) / (4 + 12 × 0.5) = 0.45.
  EXPECT_NEAR(Glow(pupil), 0.45f, 1e-5f);
  size_t middlePath = Flow(pupil).Path().size();

  pupil.Drag("Contact", Pixel(-5, 0.6f));
  EXPECT_EQ(Value(pupil), 0);
  EXPECT_NEAR(pupil.GetWorld().Find("Contact")->Position().x, kLeftEnd, 1e-4f) << "stopped at the coil's end";
  EXPECT_FALSE(pupil.GetWorld().Find("Drag the contact label")) << "the hint goes at the first grab";
  EXPECT_LT(Flow(pupil).Path().size(), middlePath) << "one turn: a shorter path";
  EXPECT_EQ(Flow(pupil).MarkersInUse(), Flow(pupil).Path().size() / 10);
  EXPECT_NEAR(Glow(pupil), 1, 1e-6f);
  EXPECT_NEAR(Grey(pupil), 0.75f, 1e-6f);
  float before = Flow(pupil).NormalizedPeak;
  pupil.Frames(6);
  EXPECT_NEAR(Flow(pupil).NormalizedPeak - before, 6 * 150.0f / 60, 1e-3f) << "150 points a second at 60 frames";

  // Electrons leave the − terminal, the cell's left end: on the bottom wire left of the cell they run left.
  auto& flow = Flow(pupil);
  int n = static_cast<int>(flow.Path().size());
  int checked = 0;
  for (size_t k = 0; k < flow.MarkersInUse(); ++k) {
    int at = ((flow.Shift() + 10 * static_cast<int>(k)) % n + n) % n;
    auto p = flow.Path()[static_cast<size_t>(at)];
    auto next = flow.Path()[static_cast<size_t>((at + 1) % n)];
    if (std::fabs(p.y - kWireY) > 1e-4f || p.x > kCellLeft) continue;
    EXPECT_LT(next.x, p.x);
    EXPECT_EQ(flow.Markers()[k]->Position(), p);
    ++checked;
  }
  EXPECT_GT(checked, 0);
  pupil.Checkpoint("one turn");

  pupil.Tap("Meter/Choices/Meter");
  pupil.Frames(2);
  EXPECT_FALSE(pupil.GetWorld().Find("Stage/Bulb")->Active());
  EXPECT_TRUE(pupil.GetWorld().Find("Stage/Galvanometer")->Active());
  EXPECT_NEAR(pupil.GetWorld().Find("Galvanometer/Needle")->LocalEuler().z, 360 - 40, 1e-3f);  // 40° right of upright

  pupil.Drag("Contact", Pixel(6, 0.6f));
  EXPECT_EQ(Value(pupil), 24);
  EXPECT_NEAR(pupil.GetWorld().Find("Contact")->Position().x, kRightEnd, 1e-4f);
  // All 25 turns: 12.5 ohm with the 4 ohm meter, I / I(1 turn) = 4.5 / 16.5 = 0.273. Less current, not none.
  constexpr float kAllTurns = 4.5f / 16.5f;
  before = Flow(pupil).NormalizedPeak;
  pupil.Frames(6);
  EXPECT_NEAR(Flow(pupil).NormalizedPeak - before, 6 * 150.0f / 60 * kAllTurns, 1e-3f) << "slower, still moving";
  EXPECT_NEAR(pupil.GetWorld().Find("Galvanometer/Needle")->LocalEuler().z, 360 - 40 * kAllTurns, 0.01f);
  // No bulb in the circuit: no room lit by it, and no name saying it is.
  EXPECT_FALSE(pupil.GetWorld().Find("Stage/Room")->Active());
  EXPECT_FALSE(pupil.GetWorld().Find("Labels/Room label")->Active());
  pupil.Checkpoint("all turns");

  pupil.Tap("Meter/Choices/Bulb");
  pupil.Frames(2);
  EXPECT_NEAR(Glow(pupil), kAllTurns, 1e-5f) << "the bulb still glows, dimly";
  EXPECT_TRUE(pupil.GetWorld().Find("Stage/Room")->Active()) << "the bulb lights the room again";
  EXPECT_NEAR(Grey(pupil), 0.25f + 0.5f * kAllTurns, 1e-4f);

  pupil.Tap("Electrons");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Stage/Electron stream")->Active());
}

// The electrons run round one closed wire: through the turns in use, up the sliding contact and along the rod, with
// no gap anywhere that they would jump across. Nothing is written to the log while they run.
TEST(Rheostat, TheElectronsRunUpTheContactAndAlongTheRodWithoutJumping) {
  Player pupil("Rheostat");
  pupil.Frames(2);
  for (float x : {-1.0f, 2.0f}) {
    pupil.Drag("Contact", Pixel(x, 0.6f));
    pupil.Frames(2);
    const auto& path = Flow(pupil).Path();
    ASSERT_GT(path.size(), 10u);
    float contactX = pupil.GetWorld().Find("Contact")->Position().x;
    bool onContact = false;
    for (size_t i = 0; i < path.size(); ++i) {
      auto gap = explore::Distance(path[i], path[(i + 1) % path.size()]);
      // Points lie 0.2 apart along a side; across a corner they may be up to two spacings apart, never more.
      EXPECT_LT(gap, 2 * 0.2f + 1e-3f) << "a jump after point " << i << " of " << path.size();
      onContact |= std::fabs(path[i].x - contactX) < 1e-3f && path[i].y > 0.2f && path[i].y < 0.9f;
    }
    EXPECT_TRUE(onContact) << "the path rises through the contact at " << contactX;
  }
  size_t logged = pupil.LogLines().size();
  pupil.Frames(30);
  EXPECT_EQ(pupil.LogLines().size(), logged) << "no line a frame";
}

}  // namespace
}  // namespace RHEOSTAT_LAB
