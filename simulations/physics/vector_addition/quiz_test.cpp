// A pupil's quiz: random vectors laid head to tail by pointer, then the resultant drawn out of the start marker.
#include "simulations/physics/vector_addition/quiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "tools/play/player.h"

namespace vectors {
namespace {

using explore::Player;

explore::Object& Find(Player& p, const std::string& name) { return *p.GetWorld().Find(name, true); }

std::string At(Player& p, Vec2 world) { return p.TargetAt({world.x, world.y, 0}); }

Vec2 Tail(Player& p, const std::string& v) { return Find(p, v).Position().XY(); }
Vec2 Comps(Player& p, const std::string& v) { return Components(Find(p, v)); }
Vec2 HeadAt(Player& p, const std::string& v) { return Tail(p, v) + Comps(p, v); }

// Takes a quiz vector by its body and lays its tail on `tail` (a grabbed vector floats 8 above the finger, a
// downward one its own height more).
// Random vectors may cross: the pupil takes the vector where nothing else lies over its body.
Vec2 GrabPoint(Player& p, const std::string& v) {
  Object& bar = BarOf(Find(p, v));
  auto* camera = explore::Camera::Main();
  for (float along = 0.2f; along < 0.85f; along += 0.05f) {
    Vec2 w = Tail(p, v) + Comps(p, v) * along;
    Vec3 s = camera->WorldToScreen({w.x, w.y, 0});
    explore::RaycastHit hit;
    if (explore::Physics3D::Raycast(camera->ScreenRay({s.x, s.y}), 1e6f, ~0u, hit) && hit.collider &&
        &hit.collider->Owner() == &bar && !explore::UiInput::Current()->ControlAt({s.x, s.y}))
      return w;
  }
  ADD_FAILURE() << v << " is covered all along";
  return Tail(p, v);
}

void LayTail(Player& p, const std::string& v, Vec2 tail) {
  Vec2 c = Comps(p, v);
  float lift = c.y > 0 ? 8 : 8 + std::abs(c.y);
  p.Drag(At(p, GrabPoint(p, v)), At(p, tail - Vec2{0, lift} + Vec2{0.1f, 0.1f}));
  p.Frames(2);
}

QuizRuleController& Rule(Player& p) { return *Find(p, "Quiz rule").Get<QuizRuleController>(); }
std::string Prompt(Player& p) { return Find(p, "Prompt").Get<explore::Label>()->Text(); }
bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Where the chain A then B can lie with every point on the grid, near the middle.
Vec2 CentredTail(Vec2 a, Vec2 b) {
  auto centre = [](float u, float v) {
    float low = std::min({0.0f, u, u + v}), high = std::max({0.0f, u, u + v});
    return std::round(-(low + high) / 2);
  };
  return {centre(a.x, b.x), centre(a.y, b.y)};
}

// Enters the quiz and lays B on A's head, the chain centred on the grid.
void ChainTwo(Player& pupil) {
  Vec2 a = Comps(pupil, "Quiz A"), b = Comps(pupil, "Quiz B");
  Vec2 start = CentredTail(a, b);
  LayTail(pupil, "Quiz A", start);
  ASSERT_EQ(Tail(pupil, "Quiz A"), start);
  LayTail(pupil, "Quiz B", start + a);
  ASSERT_EQ(Tail(pupil, "Quiz B"), start + a);
}

// Draws the resultant from the start marker so that its head lands on `head`; the head starts 5 above the marker.
void DrawResultant(Player& pupil, const std::string& first, Vec2 head) {
  Vec2 marker = Find(pupil, first + "/Start").Position().XY();
  Vec2 press = marker + Vec2{0.3f, -0.3f};
  pupil.Drag(At(pupil, press), At(pupil, press + (head - marker) - Vec2{0, 5}));
  pupil.Frames(2);
}

TEST(VectorAdditionQuiz, TwoVectorsChainedThenTheResultantWins) {
  Player pupil("VectorAddition");
  pupil.Tap("Mode");
  pupil.Frames(2);
  EXPECT_TRUE(Contains(pupil.Texts(), "Simulation"));
  EXPECT_TRUE(Contains(pupil.Texts(), std::string(kQuizHint))) << "the quiz's vectors are on the grid already";
  EXPECT_FALSE(Contains(pupil.Texts(), std::string(kJoinHint)));
  EXPECT_FALSE(Find(pupil, "Quiz C").Active()) << "two vectors by default";
  Vec2 a = Comps(pupil, "Quiz A"), b = Comps(pupil, "Quiz B");
  float angle = std::acos((a.x * b.x + a.y * b.y) / (a.Length() * b.Length())) * 57.29578f;
  EXPECT_GE(angle, 30);
  EXPECT_LE(angle, 150);
  for (float c : {a.x, a.y, b.x, b.y}) EXPECT_GE(std::abs(c), 4);
  pupil.Checkpoint("quiz");
  pupil.Sounds();

  ChainTwo(pupil);
  EXPECT_EQ(Prompt(pupil), kDrawNow);
  EXPECT_TRUE(Contains(pupil.Sounds(), "sound:pop"));
  EXPECT_TRUE(Find(pupil, "Quiz A/Start").Active()) << "the marker sits on the first tail";
  EXPECT_FALSE(Find(pupil, "Quiz B/Start").Active());
  EXPECT_FALSE(BarOf(Find(pupil, "Quiz A")).Get<explore::Collider>()->Enabled()) << "the vectors are locked";

  // A wrong resultant (to A's head) vanishes on release and its head returns to its tail.
  DrawResultant(pupil, "Quiz A", HeadAt(pupil, "Quiz A"));
  EXPECT_FALSE(Rule(pupil).HasDrawnCorrectly);
  EXPECT_FALSE(TipRenderer(Find(pupil, "Quiz R"))->Enabled());
  EXPECT_EQ(Comps(pupil, "Quiz R"), (Vec2{0, 0}));
  EXPECT_FALSE(Find(pupil, "Congratulations").Active());

  // Drawn to B's head it is the resultant: its components are the sums, worked out by hand.
  DrawResultant(pupil, "Quiz A", HeadAt(pupil, "Quiz B"));
  EXPECT_TRUE(Rule(pupil).HasDrawnCorrectly);
  EXPECT_EQ(Comps(pupil, "Quiz R"), a + b);
  EXPECT_TRUE(TipRenderer(Find(pupil, "Quiz R"))->Enabled());
  EXPECT_EQ(TipRenderer(Find(pupil, "Quiz R"))->color.a, 1);
  EXPECT_TRUE(Find(pupil, "Congratulations").Active());
  EXPECT_EQ(Prompt(pupil), kDone) << "the card no longer asks for the resultant just drawn";
  EXPECT_TRUE(Contains(pupil.Sounds(), "sound:win"));
  pupil.Tap("Quiz labels/Label R");
  pupil.Frames(2);
  EXPECT_EQ(Find(pupil, "Quiz stats/X/Value").Get<explore::Label>()->Text(), ComponentReading(a.x + b.x));
  EXPECT_EQ(Find(pupil, "Quiz stats/Y/Value").Get<explore::Label>()->Text(), ComponentReading(a.y + b.y));
  pupil.Checkpoint("won");

  // New vectors start the arranging again.
  pupil.Tap("New vectors");
  pupil.Frames(2);
  EXPECT_FALSE(Rule(pupil).HasDrawnCorrectly);
  EXPECT_FALSE(Find(pupil, "Congratulations").Active());
  EXPECT_EQ(Prompt(pupil), kArrange);
  EXPECT_TRUE(BarOf(Find(pupil, "Quiz A")).Get<explore::Collider>()->Enabled());

  // The panel follows the vector chosen as it is now: after new vectors it reads the new A, not the old one.
  pupil.Tap("Quiz labels/Label A");
  pupil.Frames(2);
  pupil.Tap("New vectors");
  pupil.Frames(2);
  Vec2 fresh = Comps(pupil, "Quiz A");
  auto shown = [&](const std::string& row) {
    return Find(pupil, "Quiz stats/" + row + "/Value").Get<explore::Label>()->Text();
  };
  EXPECT_EQ(shown("X"), ComponentReading(fresh.x));
  EXPECT_EQ(shown("Y"), ComponentReading(fresh.y));
  EXPECT_EQ(shown("Magnitude"), MagnitudeReading(fresh));
  EXPECT_EQ(shown("Angle"), AngleReading(fresh));
}

TEST(VectorAdditionQuiz, AHiddenResultantOnTheJointDoesNotWin) {
  Player pupil("VectorAddition");
  pupil.Tap("Mode");
  pupil.Frames(2);
  ChainTwo(pupil);
  // The hidden resultant with no length, lying on the joint: tail on B's tail, head on A's head.
  Object& r = Find(pupil, "Quiz R");
  r.SetPosition({Tail(pupil, "Quiz B").x, Tail(pupil, "Quiz B").y, 0});
  HeadOf(r).SetLocalPosition({0, 0, 0});
  pupil.Tap(At(pupil, {-20, 13}));
  pupil.Frames(2);
  EXPECT_FALSE(Rule(pupil).HasDrawnCorrectly);
  EXPECT_FALSE(Find(pupil, "Congratulations").Active());
}

TEST(VectorAdditionQuiz, AChainWhoseLastHeadIsOffTheGridDoesNotLock) {
  Player pupil("VectorAddition");
  pupil.Tap("Mode");
  pupil.Frames(2);
  Vec2 a = Comps(pupil, "Quiz A"), b = Comps(pupil, "Quiz B");
  // A laid with its head on the grid's edge, where B, laid on it, runs beyond: on x when A and B point the same way
  // across, else on y.
  Vec2 start = CentredTail(a, b);
  if ((a.x > 0) == (b.x > 0))
    start.x = (b.x > 0 ? kGridRight : kGridLeft) - a.x;
  else if ((a.y > 0) == (b.y > 0))
    start.y = (b.y > 0 ? kGridTop : kGridBottom) - a.y;
  else
    GTEST_SKIP() << "these vectors cannot run off the grid from an edge";
  LayTail(pupil, "Quiz A", start);
  LayTail(pupil, "Quiz B", HeadAt(pupil, "Quiz A"));
  ASSERT_EQ(Tail(pupil, "Quiz B"), HeadAt(pupil, "Quiz A"));
  ASSERT_FALSE(OnGrid(HeadAt(pupil, "Quiz B")));
  EXPECT_EQ(Prompt(pupil), kArrange);
  EXPECT_TRUE(BarOf(Find(pupil, "Quiz A")).Get<explore::Collider>()->Enabled()) << "not locked";
  EXPECT_FALSE(Find(pupil, "Quiz A/Start").Active());
}

TEST(VectorAdditionQuiz, ThreeVectorsChainedInTurnAndTheirResultantWins) {
  Player pupil("VectorAddition");
  pupil.Tap("Mode");
  pupil.Tap("Vectors");
  pupil.Tap("Three vectors");
  pupil.Frames(2);
  Vec2 a = Comps(pupil, "Quiz A"), b = Comps(pupil, "Quiz B"), c = Comps(pupil, "Quiz C");
  // Laid A, B, C from a tail that keeps the whole path on the grid (some order always fits; this seed's does).
  auto centre = [](float u, float v, float w) {
    float low = std::min({0.0f, u, u + v, u + v + w}), high = std::max({0.0f, u, u + v, u + v + w});
    return std::round(-(low + high) / 2);
  };
  Vec2 start{centre(a.x, b.x, c.x), centre(a.y, b.y, c.y)};
  LayTail(pupil, "Quiz A", start);
  LayTail(pupil, "Quiz B", start + a);
  EXPECT_EQ(Prompt(pupil), kArrange) << "two of three joined is no chain yet";
  LayTail(pupil, "Quiz C", start + a + b);
  ASSERT_EQ(Tail(pupil, "Quiz C"), start + a + b);
  EXPECT_EQ(Prompt(pupil), kDrawNow);
  ASSERT_TRUE(Find(pupil, "Quiz A/Start").Active());
  DrawResultant(pupil, "Quiz A", start + a + b + c);
  EXPECT_TRUE(Rule(pupil).HasDrawnCorrectly);
  EXPECT_EQ(Comps(pupil, "Quiz R"), a + b + c) << "each component of R is the sum of the three";
  EXPECT_TRUE(Find(pupil, "Congratulations").Active());
  EXPECT_EQ(Prompt(pupil), kDone);
  pupil.Checkpoint("three-won");
}

TEST(VectorAdditionQuiz, ThreeVectorsNeverCancelAndAlwaysFitTheGrid) {
  Player pupil("VectorAddition");
  pupil.Tap("Mode");
  pupil.Tap("Vectors");
  pupil.Tap("Three vectors");
  pupil.Frames(2);
  ASSERT_TRUE(Find(pupil, "Quiz C").Active());
  EXPECT_TRUE(Rule(pupil).vector3);
  pupil.Checkpoint("three");
  for (int i = 0; i < 150; ++i) {
    std::array<Vec2, 3> v{Comps(pupil, "Quiz A"), Comps(pupil, "Quiz B"), Comps(pupil, "Quiz C")};
    Vec2 sum = v[0] + v[1] + v[2];
    EXPECT_FALSE(sum.x == 0 && sum.y == 0) << "draw " << i;
    EXPECT_TRUE(ChainFits(v, 3)) << "draw " << i;
    pupil.Tap("New vectors");
  }
}

}  // namespace
}  // namespace vectors
