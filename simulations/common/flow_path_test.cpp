/*
 * Checks the path arithmetic, field-line tracing and the clamp that keeps a picture inside an
 * area, with small inputs whose results can be worked out by hand. None of the cases needs a
 * scene.
 */
#include "simulations/common/flow_path.h"

#include <gtest/gtest.h>

#include "simulations/common/field_lines.h"

namespace explore {
namespace {

TEST(FlowPath, EvenlySpacedPointsCarryTheRemainderPastEachCorner) {
  std::vector<Vec3> path;
  flow::AppendPath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.2f, path);
  // The checks below index up to path[5], so a shorter path must stop the test here.
  ASSERT_GE(path.size(), 6u);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(path[k].x, 0.2f * k, 1e-5f);
  EXPECT_NEAR(path[5].x, 1, 1e-5f);
  EXPECT_NEAR(path[5].y, 0.2f, 1e-5f) << "the second side starts the carry (0.2) past its corner";
}

TEST(FlowPath, MarkersSitEveryTenPointsAndWrapRoundTheLoop) {
  EXPECT_EQ(flow::MarkerCount(37), 3);
  EXPECT_EQ(flow::MarkerCount(9), 0);
  EXPECT_EQ(flow::PlaceMarker(0, -3, 40, true).at, 37);
  // Marker 2 rests on point 20 and moves on by 1.
  EXPECT_EQ(flow::PlaceMarker(2, 1, 37, true).at, 21);
  auto back = flow::PlaceMarker(0, 0, 40, false);
  EXPECT_EQ(back.facing, 39) << "a negative drive faces the markers backward";
  EXPECT_EQ(flow::WholeShift(1.5f), 1);
  EXPECT_EQ(flow::WholeShift(-1.5f), -1);
  EXPECT_NEAR(flow::FacingAngle({0, 0, 0}, {1, 0, 0}), -90, 1e-4f);
}

TEST(FieldLines, LinesRunAlongTheFieldAndStopWhereThereIsNone) {
  std::vector<field::Source> sources{{{0, 0, 0}, 1}};
  std::vector<Vec3> line(4, Vec3{1, 0, 0});
  field::TraceLine(line, sources, 1, 0.5f, [](Vec3) { return false; });
  // Four points make three steps of 0.5 from x = 1, so the last is at 2.5.
  EXPECT_NEAR(line[3].x, 2.5f, 1e-5f);
  EXPECT_EQ(field::Direction(field::FieldAt({0, 0, 0}, sources)), Vec3{}) << "a point on the charge does not advance";
  struct Case {
    int magnitude, count;
  } fans[] = {{1, 8}, {2, 16}, {3, 24}, {4, 32}, {5, 40}, {0, 0}};
  for (auto& c : fans) EXPECT_EQ(field::FanFor(c.magnitude, 40).count, c.count) << c.magnitude;
}

}  // namespace
}  // namespace explore

#include "simulations/common/area_drag.h"

namespace explore {
namespace {

TEST(AreaDrag, KeepsThePictureInsideTheAreaTestingTheLowerBoundFirst) {
  Vec2 half{0.5f, 0.25f};
  // Half the picture is taken off the area: the left limit is -8 + 0.5 = -7.5, and the upper
  // corner's limits are 8 - 0.5 = 7.5 and 4 - 0.25 = 3.75.
  EXPECT_EQ(ClampInside({-9, 0}, half, {-8, -4}, {8, 4}), (Vec2{-7.5f, 0}));
  EXPECT_EQ(ClampInside({9, 9}, half, {-8, -4}, {8, 4}), (Vec2{7.5f, 3.75f}));
  EXPECT_EQ(ClampInside({1, 1}, half, {-8, -4}, {8, 4}), (Vec2{1, 1}));
  // An area narrower than the picture: the lower bound, tested first, wins.
  EXPECT_EQ(ClampInside({0, 0}, {2, 0}, {-1, -4}, {1, 4}).x, 1);
}

}  // namespace
}  // namespace explore
