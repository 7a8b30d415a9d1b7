#include "simulations/common/field_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace explore::field {
namespace {

TEST(FieldLines, LinesRunAlongTheFieldAndStopWhereThereIsNone) {
  std::vector<Source> sources{{{0, 0, 0}, 1}};
  std::vector<Vec3> line(4, Vec3{1, 0, 0});
  TraceLine(line, sources, 1, 0.5f, [](Vec3) { return false; });
  EXPECT_NEAR(line[3].x, 2.5f, 1e-5f);
  EXPECT_EQ(Direction(FieldAt({0, 0, 0}, sources)), Vec3{}) << "a point on the charge does not advance";
  struct Case {
    int magnitude, count;
    float step;
  } fans[] = {{1, 8, 45}, {2, 16, 22.5f}, {3, 24, 15}, {4, 32, 11.25f}, {5, 40, 9}, {-3, 24, 15}, {0, 0, 0}};
  for (auto& c : fans) {
    EXPECT_EQ(FanFor(std::abs(c.magnitude), 40).count, c.count) << c.magnitude;
    EXPECT_EQ(FanFor(std::abs(c.magnitude), 40).stepDegrees, c.step) << c.magnitude;
  }
  EXPECT_EQ(FanFor(5, 0).count, 0) << "beyond the table and no line objects: no lines";
}

// A line traced to its end runs smoothly, ends on the pole it flows into, or on the stage's edge, never past it.
TEST(FieldLines, ALineTracedToItsEndEndsOnAPoleOrTheStageEdgeWithoutSpikes) {
  std::vector<Source> dipole{{{-1, 0, 0}, 1}, {{1, 0, 0}, -1}};
  LineEnds ends{{-4, -3}, {4, 3}};
  auto largestTurn = [](const std::vector<Vec3>& line) {
    float worst = 0;
    for (size_t i = 2; i < line.size(); ++i) {
      Vec3 a = line[i - 1] - line[i - 2], b = line[i] - line[i - 1];
      if (a.Length() < 1e-4f || b.Length() < 1e-4f) continue;
      worst = std::max(worst, std::acos(std::clamp(Dot(a, b) / (a.Length() * b.Length()), -1.0f, 1.0f)));
    }
    return worst;
  };
  struct Case {
    Vec3 start;
    float sign;
    int own;
    Vec3 end;
  } cases[] = {
      {{-1 + 0.05f * std::cos(1.0f), 0.05f * std::sin(1.0f), 0}, 1, 0, {1, 0, 0}},   // N to S, over the top
      {{1 + 0.05f * std::cos(2.0f), 0.05f * std::sin(2.0f), 0}, -1, 1, {-1, 0, 0}},  // traced back from S to N
  };
  for (auto& c : cases) {
    auto line = TraceToEnd(c.start, dipole, c.own, c.sign, ends);
    EXPECT_EQ(line.back(), c.end) << "ends on the other pole";
    EXPECT_GT(line.size(), 20u);
    EXPECT_LT(largestTurn(std::vector<Vec3>(line.begin(), line.end() - 1)), 0.35f) << "no spike";
    for (auto& p : line) EXPECT_GT(p.y, -1e-4f) << "stays on its side of the axis";
  }
  // A line leaving a lone pole runs straight out and ends on the stage's right edge.
  auto out = TraceToEnd({0.05f, 0.01f, 0}, {{{0, 0, 0}, 1}}, 0, 1, ends);
  EXPECT_FLOAT_EQ(out.back().x, 4);
  for (size_t i = 1; i < out.size(); ++i) EXPECT_LE((out[i] - out[i - 1]).Length(), ends.step + 1e-5f);
  // A line clipped to the stage stops on its edge and keeps its number of points there.
  std::vector<Vec3> straight{{3, 1, 0}, {3.6f, 1.3f, 0}, {4.2f, 1.6f, 0}, {4.8f, 1.9f, 0}};
  ClipToStage(straight, ends.low, ends.high);
  ASSERT_EQ(straight.size(), 4u);
  EXPECT_EQ(straight[1], (Vec3{3.6f, 1.3f, 0}));
  EXPECT_NEAR(straight[2].x, 4, 1e-5f);
  EXPECT_NEAR(straight[2].y, 1.5f, 1e-5f);
  EXPECT_EQ(straight[3], straight[2]);
  // A line that starts off the stage draws nothing past its start.
  EXPECT_EQ(TraceToEnd({5, 0, 0}, dipole, -1, 1, ends).size(), 1u);
}

// A north line that leaves the stage is traced on off it and comes back to end on the south face; on the stage it is
// drawn as two runs, each cut on the edge.
TEST(FieldLines, ANorthLineLeavesTheStageComesBackAndEndsOnTheSouthFace) {
  std::vector<Source> magnet;
  AddFace(magnet, {-1, 0, 0}, 1, 0.5f);
  AddFace(magnet, {1, 0, 0}, -1, 0.5f);
  ASSERT_EQ(magnet.size(), static_cast<size_t>(2 * kFacePoints));
  EXPECT_FLOAT_EQ(magnet.front().position.y, -0.25f) << "spread over the face";
  EXPECT_FLOAT_EQ(magnet.front().strength, 1.0f / kFacePoints) << "sharing the pole's strength";
  NorthLine how;
  how.low = {-4, -1.5f};
  how.high = {4, 1.0f};
  how.sinks = {Rect{0.85f, -0.4f, 0.3f, 0.8f}};
  // Straight up from the top of the N face: the line loops high over the magnet, well above the stage's top.
  std::vector<Vec3> line = TraceNorthLine({-1, 0.5f, 0}, magnet, how);
  ASSERT_GT(line.size(), 10u);
  EXPECT_NEAR(line.back().x, 1, 1e-4f) << "it ends on the S face";
  EXPECT_LE(std::fabs(line.back().y), 0.4f);
  float highest = 0;
  for (Vec3 p : line) highest = std::max(highest, p.y);
  EXPECT_GT(highest, how.high.y) << "off the stage on the way";
  auto runs = RunsOnStage(line, how.low, how.high);
  ASSERT_EQ(runs.size(), 2u) << "out and back in";
  EXPECT_NEAR(runs[0].back().y, how.high.y, 1e-4f) << "cut on the edge";
  EXPECT_NEAR(runs[1].front().y, how.high.y, 1e-4f);
  EXPECT_LT(runs[0].back().x, runs[1].front().x) << "it comes back farther along, nearer the S pole";
  for (auto& run : runs)
    for (Vec3 p : run) EXPECT_TRUE(p.y <= how.high.y + 1e-4f && p.y >= how.low.y - 1e-4f);
}

TEST(FieldLines, TheSignTableOfTwoCharges) {
  struct Case {
    int own, other;
    float sign;
  } cases[] = {
      {2, -2, 1},   {-2, 2, -1},                           // equal and opposite: each its own sign
      {1, -3, -1},  {-3, 1, -1}, {3, -1, 1},  {-1, 3, 1},  // unlike: the larger one's sign
      {-2, -2, -1}, {2, 2, 1},   {-1, 0, -1}, {0, -4, 1},  // like, or one of them 0: outward
  };
  for (auto& c : cases) EXPECT_EQ(TwoChargeSign(c.own, c.other), c.sign) << c.own << " with " << c.other;
  EXPECT_TRUE(EqualAndOpposite(-4, 4));
  EXPECT_FALSE(EqualAndOpposite(0, 0));
  EXPECT_FALSE(EqualAndOpposite(2, 2));
}

TEST(FieldLines, TheFanIsSymmetricAboutTheLineJoiningTheCharges) {
  EXPECT_NEAR(FacingDegrees({0, 0, 0}, {-2, 0, 0}), 180, 1e-4f);
  EXPECT_NEAR(FacingDegrees({1, 1, 0}, {2, 2, 0}), 45, 1e-4f);
  EXPECT_EQ(FacingDegrees({1, -2, 0}, {1, 3, 0}), 0) << "one exactly above the other keeps the unturned layout";
  // Line k leaves at (k + 1.5) steps: the first of four at 135 degrees, the last at 45 (past a full turn).
  Vec3 first = FanStart({1, 0, 0}, 0, 0, 90, 2);
  EXPECT_NEAR(first.x, 1 - std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(first.y, std::sqrt(2.0f), 1e-5f);
  Vec3 last = FanStart({1, 0, 0}, 0, 3, 90, 2);
  EXPECT_NEAR(last.x, 1 + std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(last.y, std::sqrt(2.0f), 1e-5f);
}

// Traces line k of a charge at `at` with `count` lines, facing the other charge.
std::vector<Vec3> Trace(Vec3 at, int own, Vec3 otherAt, int other, int k, int points = 80) {
  LineFan fan = FanFor(std::abs(own), 32);
  std::vector<Vec3> line(static_cast<size_t>(points));
  line[0] = FanStart(at, FacingDegrees(at, otherAt), k, fan.stepDegrees, 0.05f);
  TraceTwoChargeLine(line, at, own, otherAt, other);
  return line;
}

float PathLength(const std::vector<Vec3>& line) {
  float s = 0;
  for (size_t i = 1; i < line.size(); ++i) s += Distance(line[i - 1], line[i]);
  return s;
}

TEST(FieldLines, EqualAndOppositeChargesMeetAtTheMidpoint) {
  Vec3 a{-3, 0, 0}, b{3, 0, 0};
  // +2 shows 16 lines at 22.5 degrees; the last one leaves 11.25 degrees below the joining line, toward b.
  auto towardB = Trace(a, 2, b, -2, 15);
  EXPECT_GE(towardB.back().x, 0) << "it reaches the bisector";
  EXPECT_LT(towardB.back().x, kTwoChargeStep) << "and stops within a step of it";
  auto fromB = Trace(b, -2, a, 2, 15);
  EXPECT_LE(fromB.back().x, 0);
  EXPECT_GT(fromB.back().x, -kTwoChargeStep) << "the other half stops there too";
  // A line leaving away from the other charge runs its full length.
  auto away = Trace(a, 2, b, -2, 7);
  EXPECT_NEAR(PathLength(away), 79 * kTwoChargeStep, 1e-3f);
}

TEST(FieldLines, TheLargerUnlikeChargeRunsItsLinesIntoTheSmaller) {
  Vec3 a{-3, 0, 0}, b{3, 0, 0};
  int endingInA = 0;
  for (int k = 0; k < 24; ++k) {
    auto line = Trace(b, -3, a, 1, k);
    if (Distance(line.back(), a) < 0.3f) ++endingInA;
    EXPECT_GT(Distance(line[1], b), Distance(line[0], b)) << "the -3 charge's line " << k << " runs away from it";
  }
  EXPECT_GT(endingInA, 0) << "some of them end in the +1 charge";
  EXPECT_LT(endingInA, 24);
  for (int k = 0; k < 8; ++k)
    EXPECT_LT(Distance(Trace(a, 1, b, -3, k).back(), a), kTwoChargeStep) << "+1 line " << k << " stays at home";
}

TEST(FieldLines, LikeChargesAndALoneChargeRunOutward) {
  Vec3 a{-3, 0, 0}, b{3, 0, 0};
  for (int k = 0; k < 16; ++k) {
    auto line = Trace(a, -2, b, -2, k);
    EXPECT_NEAR(PathLength(line), 79 * kTwoChargeStep, 1e-3f) << "line " << k << " does not stop midway";
    EXPECT_GT(Distance(line.back(), a), 3) << "line " << k << " runs outward";
  }
  auto alone = Trace(a, 1, b, 0, 2);
  Vec3 out = (alone[1] - alone[0]).Normalized();
  Vec3 radial = (alone[0] - a).Normalized();
  EXPECT_NEAR(out.x, radial.x, 1e-4f) << "a charge with a neutral partner sends its lines straight out";
  EXPECT_NEAR(out.y, radial.y, 1e-4f);
  // A point exactly on a charge has no direction.
  std::vector<Vec3> onB{b, {}, {}};
  TraceTwoChargeLine(onB, a, 1, b, -1);
  EXPECT_EQ(onB[2], b);
}

}  // namespace
}  // namespace explore::field
