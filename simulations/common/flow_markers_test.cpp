/*
 * Checks the markers through a small world: corners are laid out by name, the path is built, and
 * drives are given one after another while marker positions are compared with path points. The
 * cases cover which children start sides, whole-point shifts with wrapping, even spacing round
 * corners, and facing after the drive changes sign or stops.
 */
#include "simulations/common/flow_markers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"

namespace explore {
namespace {

// Opens the placements to the test.
class OpenMarkers : public flow::FlowMarkers {
 public:
  using FlowMarkers::Build;
  using FlowMarkers::Circulate;
  using FlowMarkers::Swing;
};

// A world with an edges object, a hidden marker template and the component under test, wired
// together. The world is declared first because the other members are made from it, in order of
// declaration.
struct Board {
  World world;
  Object& edges = world.CreateObject("Edges");
  Object& marker = world.CreateObject("Marker");
  OpenMarkers& flow = world.CreateObject("Flow").Add<OpenMarkers>();
  Board() {
    marker.SetActive(false);
    flow.Marker = Ref<Object>(&marker);
    flow.CoilEdges = Ref<Object>(&edges);
  }
  void Corner(const char* name, Vec3 at) { world.CreateObject(name, &edges).SetPosition(at); }
  float Turn(size_t k) const { return flow.Markers()[k]->LocalEuler().z; }
};

TEST(FlowMarkers, OnlyCornersNamedPStartSidesAndTheLastRunsToTheNextChild) {
  Board b;
  b.Corner("P", {0, 0, 0});
  b.Corner("P", {4, 0, 0});
  b.Corner("End", {4, 4, 0});
  b.Corner("Spare", {0, 4, 0});
  auto sides = flow::SidesOf(b.edges);
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_EQ(sides[1].to, (Vec3{4, 4, 0})) << "a side ends on the next child whatever its name";
  b.flow.LengthPerPart = 0.2f;
  // The two sides are 4 long, 8 in all: 8 / (0.2 × 10) gives 4 groups of ten points, so 40 points
  // and 4 markers.
  b.flow.Build();
  EXPECT_EQ(b.flow.Path().size(), 40u);
  ASSERT_EQ(b.flow.Markers().size(), 4u);
  // The template is inactive, so Rebuild must have switched the copy on.
  EXPECT_TRUE(b.flow.Markers()[0]->ActiveSelf());
}

TEST(FlowMarkers, TheDriveMovesMarkersByWholePointsAndItsSignTurnsThem) {
  Board b;
  for (Vec3 c : {Vec3{0, 0, 0}, Vec3{2, 0, 0}, Vec3{2, 2, 0}, Vec3{0, 2, 0}}) b.Corner("P", c);
  b.flow.LengthPerPart = 0.2f;
  b.flow.Build();
  ASSERT_EQ(b.flow.Path().size(), 40u);
  b.flow.Circulate(1.5f);
  EXPECT_EQ(b.flow.Markers()[0]->Position(), b.flow.Path()[1]) << "1.5 points: one whole point on";
  b.flow.Circulate(1.5f);
  EXPECT_EQ(b.flow.Markers()[0]->Position(), b.flow.Path()[3]);
  EXPECT_NEAR(b.Turn(0), 270, 1e-3f) << "facing along the first side, +x (-90, read in [0, 360))";
  // The sum is now 3 - 0.5 = 2.5, which truncates to 2.
  b.flow.Circulate(-0.5f);
  EXPECT_EQ(b.flow.Markers()[0]->Position(), b.flow.Path()[2]);
  EXPECT_NEAR(b.Turn(0), 90, 1e-3f) << "a negative drive faces the markers backward at once";
  auto at = b.flow.Markers()[0]->Position();
  b.flow.Circulate(0);
  EXPECT_EQ(b.flow.Markers()[0]->Position(), at) << "no drive leaves them where they are";
  // Swing replaces the accumulated 2.5 rather than adding to it: -3 + 40 = 37.
  b.flow.Swing(-3);
  EXPECT_EQ(b.flow.Markers()[0]->Position(), b.flow.Path()[37]) << "a shift of -3 wraps round the loop";
}

// A 2.3 by 1 loop is 6.6 long: at about 0.2 apart it takes 30 points (three markers), 0.22 apart all the way round,
// across each corner and across the join, so no two markers close up anywhere.
TEST(FlowMarkers, PointsStandEvenlyRoundTheLoopAndMarkersFaceAlongTheirWire) {
  Board b;
  for (Vec3 c : {Vec3{0, 0, 0}, Vec3{2.3f, 0, 0}, Vec3{2.3f, 1, 0}, Vec3{0, 1, 0}}) b.Corner("P", c);
  b.flow.LengthPerPart = 0.2f;
  b.flow.Build();
  const auto& path = b.flow.Path();
  ASSERT_EQ(path.size(), 30u);
  for (size_t i = 0; i < path.size(); ++i) {
    Vec3 p = path[i], q = path[(i + 1) % path.size()];
    // Along the wire: straight on a side, the two legs' sum across a corner.
    float along = std::fabs(q.x - p.x) + std::fabs(q.y - p.y);
    EXPECT_NEAR(along, 0.22f, 1e-4f) << "after point " << i;
  }
  ASSERT_EQ(b.flow.MarkersInUse(), 3u);
  // Marker 1 rests on point 10, 2.2 along the bottom side: it faces +x (a turn of -90°), not up across the corner.
  EXPECT_NEAR(b.Turn(1), 270, 1e-3f);
  // Point 11 lies 11 × 0.22 = 2.42 along the loop, 0.12 beyond the first side's 2.3.
  b.flow.Circulate(1);
  Vec3 at = b.flow.Markers()[1]->Position();
  EXPECT_NEAR(at.x, 2.3f, 1e-5f);
  EXPECT_NEAR(at.y, 0.12f, 1e-5f) << "a point 0.12 round the corner";
  EXPECT_NEAR(b.Turn(1), 0, 1e-3f) << "on the right side it faces up";
}

TEST(FlowMarkers, AnAlternatingCurrentThroughZeroBringsTheMarkersToTheirRestPoints) {
  Board b;
  for (Vec3 c : {Vec3{0, 0, 0}, Vec3{2.3f, 0, 0}, Vec3{2.3f, 1, 0}, Vec3{0, 1, 0}}) b.Corner("P", c);
  b.flow.Build();
  // -2.5 truncates toward zero to -2, so marker 1 moves from point 10 to point 8.
  b.flow.Swing(-2.5f);
  EXPECT_EQ(b.flow.Markers()[1]->Position(), b.flow.Path()[8]);
  b.flow.Swing(0);
  EXPECT_EQ(b.flow.Markers()[1]->Position(), b.flow.Path()[10]) << "no current: at rest, evenly spaced";
  EXPECT_NEAR(b.Turn(1), 90, 1e-3f) << "still facing the way it last ran";
}

}  // namespace
}  // namespace explore
