// A pupil's play-through of the two-charge lab: sliders set the charges, a finger drags them, and the lines drawn
// on the stage are checked against the rules worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "simulations/common/field_lines.h"
#include "simulations/physics/electric_field_lines/charges.h"
#include "tools/play/player.h"

namespace ElectricField {
namespace {

using explore::Player;
using explore::field::kTwoChargeStep;

ChargeController& Charge(Player& p, const char* name) { return *p.GetWorld().Find(name)->Get<ChargeController>(); }
Vec3 At(Player& p, const char* name) { return p.GetWorld().Find(name)->Position(); }

float PathLength(const std::vector<Vec3>& line) {
  float s = 0;
  for (size_t i = 1; i < line.size(); ++i) s += explore::Distance(line[i - 1], line[i]);
  return s;
}

// The line of a charge that leaves closest to the direction of the other charge.
const std::vector<Vec3>& LineTowardOther(ChargeController& c, Vec3 other) {
  int best = 0;
  float nearest = 1e9f;
  for (int k = 0; k < c.ShownLines(); ++k) {
    float d = explore::Distance(c.LinePoints(k)[1], other);
    if (d < nearest) nearest = d, best = k;
  }
  return c.LinePoints(best);
}

TEST(ElectricFieldLines, UnlikeChargesJoinAndTheLargerSendsItsLinesIntoTheSmaller) {
  Player pupil("ElectricFieldLines");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("+1 nC"));
  EXPECT_TRUE(pupil.ShowsText("\u22121 nC"));
  // The card writes each value as the stage does, sign and all.
  auto readout = [&](const char* name) { return pupil.GetWorld().Find(name)->Get<explore::Label>()->Text(); };
  EXPECT_EQ(readout("Value A/Value"), "+1 nC");
  EXPECT_EQ(readout("Value B/Value"), "\u22121 nC");
  EXPECT_TRUE(pupil.ShowsText("Line brightness"));
  EXPECT_TRUE(pupil.ShowsText("80 %"));
  EXPECT_TRUE(pupil.ShowsText("Field lines leave positive charges (+) and end on negative ones (−)."));
  Vec3 a = At(pupil, "Charge A"), b = At(pupil, "Charge B");
  float middle = (a.x + b.x) / 2;

  for (auto [slideA, slideB, lines] : {std::tuple{1, -1, 8}, std::tuple{2, -2, 16}}) {
    pupil.Slide("Value A", static_cast<float>(slideA));
    pupil.Slide("Value B", static_cast<float>(slideB));
    pupil.Frames(2);
    ChargeController& A = Charge(pupil, "Charge A");
    ChargeController& B = Charge(pupil, "Charge B");
    ASSERT_EQ(A.Charge, slideA);
    EXPECT_EQ(A.ShownLines(), lines);
    EXPECT_EQ(B.ShownLines(), lines);
    // Equal and opposite: the lines between them stop at the bisector, the two halves meeting there.
    auto& fromA = LineTowardOther(A, b);
    EXPECT_GE(fromA.back().x, middle) << slideA;
    EXPECT_LT(fromA.back().x, middle + kTwoChargeStep) << slideA;
    auto& fromB = LineTowardOther(B, a);
    EXPECT_LE(fromB.back().x, middle) << slideA;
    EXPECT_GT(fromB.back().x, middle - kTwoChargeStep) << slideA;
    EXPECT_GT(explore::Distance(fromA[1], a), explore::Distance(fromA[0], a)) << "lines leave the positive charge";
  }
  // Each line's arrowhead points the way the field runs, from the + charge towards the − one.
  {
    std::vector<explore::field::Source> both{{a, 2}, {b, -2}};
    int arrows = 0;
    for (auto* head : pupil.GetWorld().FindAll<explore::SpriteRenderer>()) {
      explore::Object& o = head->Owner();
      if (o.Name() != "Arrow" || !o.Active()) continue;
      float turn = o.LocalEuler().z * explore::kDegToRad;
      Vec3 field = explore::field::Direction(explore::field::FieldAt(o.Position(), both));
      EXPECT_GT(explore::Dot(Vec3{std::cos(turn), std::sin(turn), 0}, field), 0.9f) << o.Position().x;
      // Big enough to read: at least 16 px on the narrowest stage, which shows the world at about 0.65 of this.
      explore::Rect r = head->WorldBounds();
      explore::Camera* camera = explore::Camera::Main();
      float px = camera->WorldToScreen({r.x + r.width, 0, 0}).x - camera->WorldToScreen({r.x, 0, 0}).x;
      EXPECT_GE(std::max(px, r.height / r.width * px), 16 / 0.65f);
      ++arrows;
    }
    EXPECT_GE(arrows, 16) << "every line of the +2 charge, and the -2 charge's lines that run off";
  }
  EXPECT_TRUE(pupil.ShowsText("+2 nC"));
  EXPECT_TRUE(pupil.ShowsText("\u22122 nC"));

  pupil.Slide("Value A", 1);
  pupil.Slide("Value B", -3);
  pupil.Frames(2);
  ChargeController& A = Charge(pupil, "Charge A");
  ChargeController& B = Charge(pupil, "Charge B");
  EXPECT_EQ(A.ShownLines(), 8);
  EXPECT_EQ(B.ShownLines(), 24);
  int endInA = 0;
  for (int k = 0; k < 24; ++k)
    if (explore::Distance(B.LinePoints(k).back(), a) < 0.3f) ++endInA;
  EXPECT_GT(endInA, 0) << "some of the -3 charge's lines end in the +1 charge";
  EXPECT_LT(endInA, 24) << "and the rest run away";
  for (int k = 0; k < 8; ++k)
    EXPECT_LT(explore::Distance(A.LinePoints(k).back(), a), kTwoChargeStep) << "the +1 charge's line " << k;
  pupil.Checkpoint("unlike");

  // At ±4 nC, 32 lines leave each charge, and heads at one distance along them would touch: no two
  // heads that are drawn lie on one another, and there are still heads all round.
  pupil.Slide("Value A", 4);
  pupil.Slide("Value B", -4);
  pupil.Frames(2);
  std::vector<Vec3> heads;
  for (auto* head : pupil.GetWorld().FindAll<explore::SpriteRenderer>())
    if (head->Owner().Name() == "Arrow" && head->Owner().Active()) heads.push_back(head->Owner().Position());
  int touching = 0;
  for (size_t i = 0; i < heads.size(); ++i)
    for (size_t j = i + 1; j < heads.size(); ++j)
      if (explore::Distance(heads[i], heads[j]) < kArrowLength) ++touching;
  EXPECT_EQ(touching, 0);
  EXPECT_GE(heads.size(), 16u);
  pupil.Checkpoint("strong");
}

TEST(ElectricFieldLines, LikeChargesBendApartAndANeutralChargeHasNone) {
  Player pupil("ElectricFieldLines");
  pupil.Slide("Value A", -2);
  pupil.Slide("Value B", -2);
  pupil.Frames(2);
  Vec3 a = At(pupil, "Charge A");
  ChargeController& A = Charge(pupil, "Charge A");
  ChargeController& B = Charge(pupil, "Charge B");
  ASSERT_EQ(A.ShownLines(), 16);
  // Like charges' lines never meet a charge: each runs its full length, or stops on the stage's edge.
  auto stage = pupil.GetWorld().Find("Dragging")->Get<InputController>();
  auto onEdge = [&](Vec3 p) {
    return std::fabs(p.x - stage->LeftBottomPoint.x) < 1e-3f || std::fabs(p.x - stage->RightTopPoint.x) < 1e-3f ||
           std::fabs(p.y - stage->LeftBottomPoint.y) < 1e-3f || std::fabs(p.y - stage->RightTopPoint.y) < 1e-3f;
  };
  for (int k = 0; k < 16; ++k) {
    for (auto* c : {&A, &B}) {
      auto& line = c->LinePoints(k);
      if (onEdge(line.back())) continue;
      EXPECT_NEAR(PathLength(line), 79 * kTwoChargeStep, 1e-2f) << "line " << k << " runs its full length";
    }
  }
  pupil.Checkpoint("like");

  pupil.Slide("Value B", 0);
  pupil.Frames(2);
  EXPECT_EQ(B.ShownLines(), 0);
  EXPECT_EQ(pupil.GetWorld().Find("Charge values/B value")->Get<explore::Label>()->text, "");
  EXPECT_EQ(pupil.GetWorld().Find("Charge B")->Get<explore::SpriteRenderer>()->sprite->name, "art/neutral.svg");
  auto& alone = A.LinePoints(3);
  Vec3 radial = (alone[0] - a).Normalized(), out = (alone.back() - alone[0]).Normalized();
  EXPECT_NEAR(radial.x, out.x, 1e-3f) << "beside a neutral charge the lines run straight out";
  EXPECT_NEAR(radial.y, out.y, 1e-3f);

  pupil.Slide("Lines", 0.3f);
  pupil.Frames(1);
  auto* drawing = pupil.GetWorld().Find("Charge A/Line")->Get<LineReference>()->Line->Get<LineRenderer>();
  EXPECT_NEAR(drawing->color.a, 0.3f, 0.02f);

  // Drag A far past the stage's left edge: it stops with its value label (wider than its picture) inside the
  // stage, and its lines follow.
  pupil.Drag("Charge A", pupil.TargetAt({-40, 1, 0}));
  pupil.Frames(1);
  Vec3 moved = At(pupil, "Charge A");
  float left = pupil.GetWorld().Find("Dragging")->Get<InputController>()->LeftBottomPoint.x;
  EXPECT_NEAR(moved.x - 0.6f - 0.9f, left, 1e-3f);
  EXPECT_LT(explore::Distance(A.LinePoints(0)[0], moved), 0.1f) << "the lines start at the charge's new place";
  // Dragged into a corner, a charge keeps its name and value on the stage.
  pupil.Drag("Charge B", pupil.TargetAt({40, -40, 0}));
  pupil.Frames(1);
  float bottom = pupil.GetWorld().Find("Dragging")->Get<InputController>()->LeftBottomPoint.y;
  EXPECT_GE(At(pupil, "Charge B").y - 0.6f, bottom + 1.2f - 1e-3f) << "room under it for its value";
  pupil.Checkpoint("dragged");
}

}  // namespace
}  // namespace ElectricField
