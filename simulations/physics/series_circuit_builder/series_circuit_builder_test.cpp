// A pupil's play-through of the circuit builder, by pointer through the real shell road: parts taken from the
// palette, ends pulled onto ends, panels opened by a tap, and the bulbs read against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/physics/series_circuit_builder/circuit_items.h"
#include "simulations/physics/series_circuit_builder/game_controller.h"
#include "tools/play/player.h"

namespace ElectricCurrent {
namespace {

using explore::Player;
using explore::Vec3;

class Lab {
 public:
  Player pupil{"SeriesCircuitBuilder"};

  // A point of the work area as the pointer's "x,y" from the top left.
  std::string At(Vec3 world) { return pupil.TargetAt(world); }
  // Takes a part from the palette and drops it with its centre at `at`.
  CircuitItem& Take(const std::string& kind, Vec3 at) {
    pupil.Drag(kind + " button", At(at));
    return *GameController::Instance()->Items().back();
  }
  void DragEnd(AnchorPointsItem& end, Vec3 to) { pupil.Drag(At(end.CenterPoint()), At(to)); }
  // Drags a part by its middle (a wire's midpoint) to `to`.
  void DragPart(CircuitItem& part, Vec3 to) { pupil.Drag(At(part.CenterPoint()), At(to)); }
  // Joins two ends with a new wire laid out at `at`.
  CircuitItem& Wire(Vec3 at, AnchorPointsItem& from, AnchorPointsItem& to) {
    CircuitItem& w = Take("Wire", at);
    DragEnd(*w._anchorPointLeft, from.CenterPoint() + Vec3{0.15f, 0.1f, 0});
    DragEnd(*w._anchorPointRight, to.CenterPoint() + Vec3{-0.1f, -0.15f, 0});
    return w;
  }
  bool Texts(const std::string& text) {
    auto t = pupil.Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

// The glow a bulb shows on screen: hidden, or its alpha and size.
struct Shown {
  bool lit;
  float alpha, scale;
};
Shown GlowOf(CircuitItem& bulb) {
  auto& glow = bulb.BulbLight->Owner();
  return {glow.Active(), bulb.BulbLight->spriteRenderer->color.a, glow.LocalScale().x};
}

// Distance across the board; end points of different parts may lie at different depths.
float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Joined(AnchorPointsItem& a, AnchorPointsItem& b) { return a._connectedAnchor.Get() == &b; }

TEST(SeriesCircuitBuilder, AClosedLoopLightsItsBulbAsOhmsLawSays) {
  Lab lab;
  lab.pupil.Checkpoint("start");
  CircuitItem& battery = lab.Take("Battery", {0, -2.5f, 0});
  CircuitItem& bulb = lab.Take("Bulb", {0, 1.5f, 0});
  CircuitItem& right = lab.Wire({3, 0, 0}, *battery._anchorPointRight, *bulb._anchorPointRight);
  EXPECT_TRUE(Joined(*right._anchorPointLeft, *battery._anchorPointRight)) << "pulled on and joined on release";
  EXPECT_LT(Flat(right._anchorPointLeft->CenterPoint(), battery._anchorPointRight->CenterPoint()), 1e-5f);
  EXPECT_FALSE(GlowOf(bulb).lit) << "an open chain carries nothing";

  CircuitItem& left = lab.Wire({-3, 0, 0}, *bulb._anchorPointLeft, *battery._anchorPointLeft);
  ASSERT_TRUE(Joined(*left._anchorPointRight, *battery._anchorPointLeft));
  // By hand: 12 V over 6 ohms gives 2 A; the bulb takes 12 V and 24 W, so alpha 0.1 + 0.35 × 24 / 50 = 0.268 and
  // scale 1 + 4 × 24 / 1800.
  EXPECT_FLOAT_EQ(bulb.Voltage, 12);
  EXPECT_FLOAT_EQ(bulb.Power, 24);
  Shown lit = GlowOf(bulb);
  EXPECT_TRUE(lit.lit);
  EXPECT_NEAR(lit.alpha, 0.268f, 1e-5f);
  EXPECT_NEAR(lit.scale, 1.053333f, 1e-5f);
  lab.pupil.Checkpoint("lit");

  // A second bulb dropped with its end on a junction is not joined there: no bulbs in parallel.
  CircuitItem& extra = lab.Take("Bulb", {5, 3, 0});
  ASSERT_NE(&extra, &bulb);
  lab.DragPart(extra, battery._anchorPointRight->CenterPoint() + Vec3{0.75f, 0.05f, 0});
  EXPECT_FALSE(extra._anchorPointLeft->IsConnectedToAnotherAnchor());
  EXPECT_TRUE(Joined(*battery._anchorPointRight, *right._anchorPointLeft));
  EXPECT_FLOAT_EQ(bulb.Power, 24) << "the loop is as it was";
  EXPECT_FALSE(GlowOf(extra).lit);

  // Tapping the bulb opens its panel; the slider goes up to whole ohms and the part takes it a moment later.
  lab.pupil.Tap(lab.At(bulb.Owner().Position() + Vec3{0, 0.6f, 0}));
  lab.pupil.Frames(1);
  EXPECT_TRUE(lab.Texts("Bulb"));
  EXPECT_TRUE(lab.Texts("6.0 Ω"));
  lab.pupil.Slide("Resistance", 3.4f);
  lab.pupil.Wait(0.1f);
  EXPECT_TRUE(lab.Texts("4.0 Ω"));
  EXPECT_FLOAT_EQ(bulb.Resistance, 4);
  EXPECT_FLOAT_EQ(bulb.Power, 36) << "12 V over 4 ohms: 3 A";
  lab.pupil.Tap("More Resistance");
  lab.pupil.Wait(0.1f);
  EXPECT_TRUE(lab.Texts("4.1 Ω")) << "the step is not rounded";
  EXPECT_NEAR(bulb.Resistance, 4.1f, 1e-5f);
  lab.pupil.Checkpoint("panel");

  // Dropping the left wire back on the palette deletes it and opens the loop.
  lab.DragPart(left, lab.pupil.GetWorld().Find("Palette")->Position());
  lab.pupil.Frames(2);
  EXPECT_FALSE(battery._anchorPointLeft->IsConnectedToAnotherAnchor());
  EXPECT_FALSE(GlowOf(bulb).lit);
  EXPECT_EQ(GameController::Instance()->Items().size(), 4u);
}

TEST(SeriesCircuitBuilder, BatteriesCountWithTheirSignAndTheSwitchOpensTheLoop) {
  Lab lab;
  CircuitItem& a = lab.Take("Battery", {-1.5f, -2.5f, 0});
  CircuitItem& b = lab.Take("Battery", {2.5f, -2.5f, 0});
  // Pushed along until its left end meets the first battery's right end: the two are joined head to tail.
  lab.DragPart(b, {0.35f, -2.5f, 0});
  ASSERT_TRUE(Joined(*b._anchorPointLeft, *a._anchorPointRight));
  CircuitItem& bulb = lab.Take("Bulb", {0, 1.5f, 0});
  lab.Wire({-4, 0, 0}, *bulb._anchorPointLeft, *a._anchorPointLeft);
  CircuitItem& s = lab.Take("Switch", {4, 1.5f, 0});
  lab.Wire({3, -0.5f, 0}, *b._anchorPointRight, *s._anchorPointRight);
  lab.Wire({2, 3, 0}, *s._anchorPointLeft, *bulb._anchorPointRight);
  // Both facing the same way: 24 V over 6 ohms, 4 A, 96 W.
  EXPECT_FLOAT_EQ(bulb.Power, 96);
  EXPECT_TRUE(GlowOf(bulb).lit);

  lab.pupil.Tap(lab.At(b.Owner().Position()));
  lab.pupil.Frames(1);
  EXPECT_TRUE(lab.Texts("12.0 V"));
  lab.pupil.Tap("Reverse");
  EXPECT_TRUE(b._spriteRenderer->flipX) << "the picture turns round";
  EXPECT_FLOAT_EQ(bulb.Power, 0) << "two 12 V batteries against each other drive nothing";
  EXPECT_FALSE(GlowOf(bulb).lit);
  lab.pupil.Checkpoint("opposed");

  // In the symbol look the second battery is turned back: the bulb's symbol lights as the picture does, and on
  // return to the pictures the bulb still shows it.
  lab.pupil.Tap("Symbols");
  EXPECT_FALSE(GlowOf(bulb).lit);
  lab.pupil.Tap(lab.At(b.Owner().Position()));
  lab.pupil.Tap("Reverse");
  EXPECT_TRUE(GlowOf(bulb).lit) << "a closed loop lights its symbol too";
  EXPECT_NEAR(GlowOf(bulb).alpha, 0.45f, 1e-5f);
  EXPECT_LT(Flat(bulb.BulbLight->Owner().Position(), bulb.Owner().Position()), 1e-4f) << "round the symbol's circle";
  lab.pupil.Checkpoint("symbols");
  lab.pupil.Tap("Pictures");
  Shown back = GlowOf(bulb);
  EXPECT_TRUE(back.lit);
  EXPECT_NEAR(back.alpha, 0.45f, 1e-5f);
  EXPECT_NEAR(back.scale, 1 + 4 * 96 / 1800.0f, 1e-5f);

  // Each tap on the switch flips it and its status line; the bulb goes dark and comes back as bright.
  lab.pupil.Tap(lab.At(s.Owner().Position()));
  EXPECT_FALSE(s.isOn);
  EXPECT_TRUE(lab.Texts("The switch is off"));
  EXPECT_FALSE(GlowOf(bulb).lit);
  lab.pupil.Checkpoint("switch");
  lab.pupil.Tap(lab.At(s.Owner().Position()));
  EXPECT_TRUE(lab.Texts("The switch is on"));
  EXPECT_NEAR(GlowOf(bulb).alpha, 0.45f, 1e-5f);
}

TEST(SeriesCircuitBuilder, AWireEndLeftNearAFreeEndIsMovedOntoItBeforeJoining) {
  Lab lab;
  CircuitItem& battery = lab.Take("Battery", {0, -2, 0});
  CircuitItem& first = lab.Take("Wire", {3, 1, 0});
  lab.DragEnd(*first._anchorPointLeft, battery._anchorPointRight->CenterPoint() + Vec3{0.1f, 0.1f, 0});
  ASSERT_TRUE(Joined(*first._anchorPointLeft, *battery._anchorPointRight));

  // A second wire's end dropped close to the joined terminal stays free, a little way off.
  CircuitItem& second = lab.Take("Wire", {3, -3.5f, 0});
  Vec3 terminal = battery._anchorPointRight->CenterPoint();
  lab.DragEnd(*second._anchorPointLeft, terminal + Vec3{0.3f, 0.1f, 0});
  AnchorPointsItem& nearEnd = *second._anchorPointLeft;
  EXPECT_FALSE(nearEnd.IsConnectedToAnotherAnchor());
  EXPECT_GT(Flat(nearEnd.CenterPoint(), terminal), 0.2f);

  // Deleting the first wire from its panel frees the terminal. Moving the second wire's other end makes the near
  // end snap: it moves onto the terminal itself, so no gap is ever joined.
  lab.pupil.Tap(lab.At(first.CenterPoint()));
  lab.pupil.Frames(1);
  EXPECT_TRUE(lab.Texts("Wire"));
  lab.pupil.Tap("Delete");
  lab.pupil.Frames(1);
  EXPECT_FALSE(battery._anchorPointRight->IsConnectedToAnotherAnchor());
  lab.DragEnd(*second._anchorPointRight, second._anchorPointRight->CenterPoint() + Vec3{0.5f, -0.3f, 0});
  EXPECT_TRUE(Joined(nearEnd, *battery._anchorPointRight));
  EXPECT_LT(Flat(nearEnd.CenterPoint(), terminal), 1e-4f);
  EXPECT_EQ(battery.Owner().Position().x, 0) << "the battery stays where it was";
}

// A wire carried whole, fresh from the palette, snaps to an end it passes as any part does, and keeps its shape
// when carried on: it is never left bent.
TEST(SeriesCircuitBuilder, AWireCarriedPastAnEndKeepsItsShape) {
  Lab lab;
  CircuitItem& battery = lab.Take("Battery", {0, -2, 0});
  CircuitItem& first = lab.Take("Wire", {4, 2.5f, 0});
  Vec3 shape = first._anchorPointRight->CenterPoint() - first._anchorPointLeft->CenterPoint();
  Vec3 leftOffset = first._anchorPointLeft->CenterPoint() - first.CenterPoint();

  Vec3 terminal = battery._anchorPointRight->CenterPoint();
  lab.pupil.Press("Wire button");
  lab.pupil.Move(lab.At(terminal - leftOffset + Vec3{0.2f, 0.1f, 0}));  // its left end in reach of the terminal
  lab.pupil.Frames(2);
  CircuitItem& wire = *GameController::Instance()->Items().back();
  lab.pupil.Move(lab.At({3, -3.5f, 0}));  // and on, away from it
  lab.pupil.Frames(2);
  lab.pupil.Release();
  lab.pupil.Frames(2);
  Vec3 now = wire._anchorPointRight->CenterPoint() - wire._anchorPointLeft->CenterPoint();
  EXPECT_NEAR(now.x, shape.x, 1e-3f) << "as long as it came from the palette";
  EXPECT_NEAR(now.y, shape.y, 1e-3f) << "and as straight";
  EXPECT_FALSE(wire._anchorPointLeft->IsConnectedToAnotherAnchor());
}

// Everything a part draws lies on the board the camera shows.
bool OnBoard(CircuitItem& part) {
  explore::Rect board = explore::Camera::Main()->ShownStage();
  for (auto* s : part.Owner().GetAllInChildren<explore::SpriteRenderer>()) {
    if (!s->Enabled() || !s->sprite || s->color.a <= 0) continue;
    explore::Rect r = s->WorldBounds();
    if (r.x < board.x || r.y < board.y || r.x + r.width > board.x + board.width ||
        r.y + r.height > board.y + board.height)
      return false;
  }
  return true;
}

// A part dropped across the board's edge, or over the controls beside it, is pulled back whole onto the board, as is
// a wire end dragged off it (alone: the wire's other end stays where it was).
TEST(SeriesCircuitBuilder, WhatIsDroppedOffTheBoardComesBackOntoIt) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Lab lab;
    lab.pupil.SetScreenSize(width, height);
    lab.pupil.Frames(2);
    explore::Rect board = explore::Camera::Main()->ShownStage();
    float right = board.x + board.width, top = board.y + board.height;
    CircuitItem& bulb = lab.Take("Bulb", {right, 0, 0});
    EXPECT_TRUE(OnBoard(bulb)) << "a bulb dropped on the board's right edge";
    CircuitItem& battery = lab.Take("Battery", {0, board.y, 0});
    EXPECT_TRUE(OnBoard(battery)) << "a battery dropped on the board's foot";
    lab.pupil.Drag("Wire button", std::to_string(width - 40) + "," + std::to_string(height / 2));
    CircuitItem& wire = *GameController::Instance()->Items().back();
    EXPECT_EQ(wire.ObjectType, MainObject::Wire);
    EXPECT_TRUE(OnBoard(wire)) << "a wire dropped over the controls";
    Vec3 other = wire._anchorPointRight->CenterPoint();
    lab.DragEnd(*wire._anchorPointLeft, {board.x + board.width / 2, top + 1, 0});
    EXPECT_TRUE(OnBoard(wire)) << "a wire end dragged above the board";
    EXPECT_LT(Flat(wire._anchorPointRight->CenterPoint(), other), 1e-4f);
    lab.pupil.Lint();
  }
}

// On every shape the strip stands just inside the shown board's left edge, and a part dropped back on it is gone.
TEST(SeriesCircuitBuilder, TheStripStandsAtTheBoardsLeftEdgeOnEveryShape) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Lab lab;
    lab.pupil.SetScreenSize(width, height);
    lab.pupil.Frames(2);
    explore::Rect board = explore::Camera::Main()->ShownStage();
    explore::Rect strip = lab.pupil.GetWorld().Find("Palette")->Get<explore::SpriteRenderer>()->WorldBounds();
    EXPECT_NEAR(strip.x - board.x, 0.3f, 0.01f) << "a little in from the edge";
    CircuitItem& bulb = lab.Take("Bulb", {0, 1.5f, 0});
    EXPECT_EQ(GameController::Instance()->Items().size(), 1u);
    lab.pupil.Checkpoint("bulb " + std::to_string(width) + "x" + std::to_string(height));
    lab.DragPart(bulb, {strip.Center().x, strip.Center().y, 0});
    lab.pupil.Frames(2);
    EXPECT_TRUE(GameController::Instance()->Items().empty()) << "dropped on the strip, it is deleted";
  }
}

// A part taken out of a closed loop by dragging it to the strip carries its loop along, as any part does; once it
// is dropped there and gone, the rest of the loop stands where it stood before, on the board, at every shape.
TEST(SeriesCircuitBuilder, APartDraggedOutOfALoopToTheStripLeavesTheRestWhereItWas) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Lab lab;
    lab.pupil.SetScreenSize(width, height);
    lab.pupil.Frames(2);
    CircuitItem& battery = lab.Take("Battery", {0, -2.5f, 0});
    CircuitItem& bulb = lab.Take("Bulb", {0, 1.5f, 0});
    CircuitItem& right = lab.Wire({3, 0, 0}, *battery._anchorPointRight, *bulb._anchorPointRight);
    CircuitItem& left = lab.Wire({-3, 0, 0}, *bulb._anchorPointLeft, *battery._anchorPointLeft);
    ASSERT_TRUE(Joined(*left._anchorPointRight, *battery._anchorPointLeft));
    std::vector<std::pair<CircuitItem*, Vec3>> before;
    for (CircuitItem* part : {&battery, &right, &left}) before.push_back({part, part->Owner().Position()});

    explore::Rect strip = lab.pupil.GetWorld().Find("Palette")->Get<explore::SpriteRenderer>()->WorldBounds();
    lab.DragPart(bulb, {strip.Center().x, strip.Center().y - 2, 0});
    lab.pupil.Frames(2);
    ASSERT_EQ(GameController::Instance()->Items().size(), 3u) << "the bulb is gone, the rest stays";
    for (auto [part, at] : before) {
      EXPECT_LT(Flat(part->Owner().Position(), at), 1e-4f) << part->Owner().Name();
      EXPECT_NEAR(part->Owner().Position().z, at.z, 1e-4f);
    }
    lab.pupil.Lint();
  }
}

}  // namespace
}  // namespace ElectricCurrent
