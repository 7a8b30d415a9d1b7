// A pupil's play-through of the vector lab: vectors laid head to tail by pointer, the read-outs checked by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "simulations/physics/vector_addition/quiz.h"
#include "tools/play/player.h"

namespace vectors {
namespace {

using explore::Player;

explore::Object& Find(Player& p, const std::string& name) { return *p.GetWorld().Find(name); }

std::string At(Player& p, Vec2 world) { return p.TargetAt({world.x, world.y, 0}); }

Vec2 Tail(Player& p, const std::string& v) { return Find(p, v).Position().XY(); }
Vec2 Comps(Player& p, const std::string& v) { return Components(Find(p, v)); }

// A point on a vector's body, this far along from tail to head.
Vec2 OnBody(Player& p, const std::string& v, float along) { return Tail(p, v) + Comps(p, v) * along; }

// Drags a vector by its body so that its tail lands on `tail`: the tail rides 8 units above the finger, and a
// downward vector its own height more.
void LayTail(Player& p, const std::string& v, Vec2 tail, float along = 1.0f / 3) {
  float lift = Comps(p, v).y > 0 ? 8 : 8 + std::abs(Comps(p, v).y);
  p.Drag(At(p, OnBody(p, v, along)), At(p, tail - Vec2{0, lift} + Vec2{0.1f, 0.1f}));
  p.Frames(2);
}

// Drags a vector's head (it rides 8 units above the finger) so that the vector becomes `v`.
void SetHead(Player& p, const std::string& name, Vec2 v) {
  Vec2 tail = Tail(p, name);
  p.Drag(At(p, tail + Comps(p, name)), At(p, tail + v - Vec2{0, 8} + Vec2{0.1f, -0.1f}));
  p.Frames(2);
}

std::string Value(Player& p, const std::string& path) { return p.GetWorld().Find(path)->Get<explore::Label>()->Text(); }

float ResultantAlpha(Player& p, const std::string& name) { return TipRenderer(Find(p, name))->color.a; }

TEST(VectorAddition, ResultantComponentsAreTheSumsOfTheChainedVectors) {
  Player pupil("VectorAddition");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("Tap a vector's letter on the grid to read its numbers."));
  EXPECT_EQ(Value(pupil, "Top bar/Hint"), kJoinHint);

  // A (4, 3) onto the grid with its tail at (-6, -4).
  LayTail(pupil, "Vector A", {-6, -4});
  EXPECT_EQ(Tail(pupil, "Vector A"), (Vec2{-6, -4}));
  EXPECT_FALSE(Find(pupil, "Vector A/Body/Bar").Get<TailController>()->Outside);

  // B's tail on A's head (-2, -1); then B's head dragged to make B = (5, -2).
  LayTail(pupil, "Vector B", {-2, -1});
  EXPECT_EQ(Tail(pupil, "Vector B"), (Vec2{-2, -1}));
  SetHead(pupil, "Vector B", {6, 2});
  EXPECT_EQ(Comps(pupil, "Vector B"), (Vec2{6, 2}));

  // The resultant follows the sum of the vectors on the grid: (4 + 6, 3 + 2) = (10, 5), worked by hand.
  EXPECT_EQ(Comps(pupil, "Resultant"), (Vec2{10, 5}));
  EXPECT_LT(ResultantAlpha(pupil, "Resultant"), 1) << "not yet laid across the chain";
  EXPECT_EQ(Value(pupil, "Top bar/Hint"), kLayResultantHint) << "the hint says what to do with R";
  EXPECT_FALSE(Find(pupil, "Free labels/Success").Active());

  // Laid from A's tail it ends on B's head, and lights up.
  LayTail(pupil, "Resultant", {-6, -4});
  EXPECT_EQ(Tail(pupil, "Resultant"), (Vec2{-6, -4}));
  EXPECT_EQ(HeadOf(Find(pupil, "Resultant")).Position().XY(), HeadOf(Find(pupil, "Vector B")).Position().XY());
  EXPECT_EQ(ResultantAlpha(pupil, "Resultant"), 1);
  EXPECT_EQ(Value(pupil, "Top bar/Hint"), kDoneHint);
  EXPECT_TRUE(Find(pupil, "Free labels/Success").Active()) << "the stage marks the right resultant";
  pupil.Checkpoint("chained");
  // The mark stays on the stage, clear of the tray's words, on the narrowest screen too.
  pupil.SetScreenSize(960, 720);
  pupil.Wait(0.5f);
  pupil.Checkpoint("chained at 4:3");
  pupil.SetScreenSize(1280, 720);
  pupil.Wait(0.5f);

  // The read-outs on screen: R = (10, 5), |R| = sqrt(125) = 11.18 -> 11.2, angle atan(5/10) = 26.57 -> 26.6.
  pupil.Tap("Label R");
  pupil.Frames(2);
  EXPECT_EQ(Value(pupil, "Free stats/X/Value"), "10");
  EXPECT_EQ(Value(pupil, "Free stats/Y/Value"), "5");
  EXPECT_EQ(Value(pupil, "Free stats/Magnitude/Value"), "11.2");
  EXPECT_EQ(Value(pupil, "Free stats/Angle/Value"), "26.6°");
  pupil.Tap("Label A");
  pupil.Frames(2);
  EXPECT_EQ(Value(pupil, "Free stats/X/Value"), "4");
  EXPECT_EQ(Value(pupil, "Free stats/Y/Value"), "3");
  EXPECT_EQ(Value(pupil, "Free stats/Magnitude/Value"), "5.0");
  EXPECT_EQ(Value(pupil, "Free stats/Angle/Value"), "36.9°");
  pupil.Tap("Label B");
  pupil.Frames(2);
  EXPECT_EQ(Value(pupil, "Free stats/X/Value"), "6");
  EXPECT_EQ(Value(pupil, "Free stats/Magnitude/Value"), "6.3");
  EXPECT_EQ(Value(pupil, "Free stats/Angle/Value"), "18.4°");
  pupil.Checkpoint("selected");

  // B dragged off the grid goes back to the tray and drops out of the sum and the selection.
  // (Taken near its tail, where the resultant's body does not lie over it.)
  LayTail(pupil, "Vector B", {23.4f, 0}, 0.25f);
  pupil.Wait(0.7f);
  EXPECT_TRUE(Find(pupil, "Vector B/Body/Bar").Get<TailController>()->Outside);
  EXPECT_EQ(Comps(pupil, "Resultant"), (Vec2{4, 3}));
  EXPECT_TRUE(pupil.ShowsText("Tap a vector's letter on the grid to read its numbers."));
}

TEST(VectorAddition, HeadsSnapAndATrayVectorsHeadCannotBeDragged) {
  Player pupil("VectorAddition");
  Vec2 before = Comps(pupil, "Vector C");
  Vec2 tail = Tail(pupil, "Vector C");
  pupil.Drag(At(pupil, tail + before), At(pupil, tail + Vec2{6, -6}));
  EXPECT_EQ(Comps(pupil, "Vector C"), before) << "in the tray the head stays";

  LayTail(pupil, "Vector C", {3, 2});
  SetHead(pupil, "Vector C", {-0.4f, -0.6f});
  EXPECT_EQ(Comps(pupil, "Vector C"), (Vec2{-1, -1})) << "within a cell: the diagonal of the pointer's quadrant";
  pupil.Tap("Label C");
  pupil.Frames(2);
  EXPECT_EQ(Value(pupil, "Free stats/Magnitude/Value"), "1.4");
  EXPECT_EQ(Value(pupil, "Free stats/Angle/Value"), "\u2212135.0°");
}

TEST(VectorAddition, OppositeVectorsJoinedBothWaysAreNoChain) {
  Player pupil("VectorAddition");
  LayTail(pupil, "Vector A", {0, 0});
  SetHead(pupil, "Vector A", {4, 2});
  LayTail(pupil, "Vector B", {4, 2});
  SetHead(pupil, "Vector B", {-4, -2});
  LayTail(pupil, "Vector C", {-10, 5});
  auto* rule = Find(pupil, "Rule").Get<RuleController>();
  EXPECT_TRUE(rule->v1.head && rule->v1.Tail && rule->v2.head && rule->v2.Tail);
  EXPECT_FALSE(rule->isValid) << "four flags but neither a first nor a last vector";
  pupil.Frames(3);
}

}  // namespace
}  // namespace vectors
