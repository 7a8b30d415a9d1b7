/*
 * Runs SplitConvex over a table of outlines and checks each result by its properties, not by exact
 * pieces, so a different but valid split still passes.
 */
#include "engine/physics2d/polygon_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/physics2d_test_util.h"

namespace explore {
namespace {

struct SplitCase {
  const char* name;
  std::vector<Vec2> corners;
  // A lower bound: a better merge may not go below it, a worse one may exceed it.
  size_t minPieces;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<Vec2> RegularPolygon(int corners, float radius) {
  std::vector<Vec2> out;
  for (int i = 0; i < corners; ++i) {
    float a = 2 * kPi * float(i) / float(corners);
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

std::vector<Vec2> Star(int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < 2 * points; ++i) {
    // Even corners lie at radius 3 and odd ones at radius 1, so each odd corner is a notch.
    float a = kPi * float(i) / float(points), r = i % 2 ? 1.0f : 3.0f;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

class SplitConvexTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitConvexTest, PiecesAreConvexSmallAndCoverTheArea) {
  const SplitCase& c = GetParam();
  auto pieces = SplitConvex(c.corners, 8);
  ASSERT_GE(pieces.size(), c.minPieces);
  float area = 0;
  for (const auto& piece : pieces) {
    EXPECT_LE(piece.size(), 8u);
    EXPECT_GE(piece.size(), 3u);
    EXPECT_TRUE(IsConvex(piece));
    EXPECT_GT(SignedArea(piece), 0);
    area += SignedArea(piece);
  }
  // Every piece has positive area, so a lost or doubly covered part shows up in the sum. The
  // absolute value serves the clockwise case, whose own area is negative.
  EXPECT_NEAR(area, std::fabs(SignedArea(c.corners)), 1e-4f);
}

// Twelve convex corners exceed the limit of 8, so that case must split although its outline is
// convex.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SplitConvexTest,
    ::testing::Values(SplitCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      SplitCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                      SplitCase{"ConvexTwelveCorners", RegularPolygon(12, 2), 2},
                      SplitCase{"ConcaveTenCornerC", test2d::TenCornerC(), 3}, SplitCase{"FivePointedStar", Star(5), 5},
                      SplitCase{"CollinearAndRepeated", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 1}),
    [](const auto& info) { return info.param.name; });

TEST(SplitConvex, TooFewCornersGiveNothing) {
  EXPECT_TRUE(SplitConvex({{0, 0}, {1, 1}}, 8).empty());
  // Three points on one line lose a corner in cleaning and are then too few.
  EXPECT_TRUE(SplitConvex({{0, 0}, {1, 1}, {2, 2}}, 8).empty());
}

}  // namespace
}  // namespace explore
