#include "simulations/physics/hydrogen_spectrum/atom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace HydrogenSpectrum {
namespace {

// The stage as the lab shows it at 16:9: the nucleus 3 units from the left edge.
constexpr explore::Rect kView{-3, -16, 60, 40};

TEST(OrbitArcs, AnOrbitWhollyOnTheStageIsAClosedCircle) {
  bool whole = false;
  auto points = VisibleArc(6, {-10, -10, 70, 40}, 9, &whole);
  EXPECT_TRUE(whole);
  ASSERT_EQ(points.size(), 40u);
  for (auto p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 6, 1e-4f);
}

TEST(OrbitArcs, AnOrbitPastTheStageIsDrawnEdgeToEdgeThroughItsRightmostPoint) {
  for (float radius : {6.0f, 12.0f, 30.0f, 54.0f}) {
    SCOPED_TRACE(radius);
    bool whole = true;
    auto points = VisibleArc(radius, kView, 1, &whole);
    EXPECT_FALSE(whole);
    ASSERT_GE(points.size(), 3u);
    for (auto p : points) {
      EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-3f);
      EXPECT_TRUE(p.x >= kView.x - 1e-3f && p.x <= kView.x + kView.width + 1e-3f);
      EXPECT_TRUE(p.y >= kView.y - 1e-3f && p.y <= kView.y + kView.height + 1e-3f);
    }
    // Each end lies on an edge of the stage, so the circle runs right up to it.
    auto onEdge = [](explore::Vec3 p) {
      return std::fabs(p.x - kView.x) < 0.01f || std::fabs(p.y - kView.y) < 0.01f ||
             std::fabs(p.y - (kView.y + kView.height)) < 0.01f;
    };
    EXPECT_TRUE(onEdge(points.front())) << points.front().x << "," << points.front().y;
    EXPECT_TRUE(onEdge(points.back())) << points.back().x << "," << points.back().y;
  }
}

TEST(OrbitArcs, AnOrbitWhoseRightmostPointIsOffTheStageDrawsNothing) {
  bool whole = true;
  EXPECT_TRUE(VisibleArc(60, kView, 1, &whole).empty());
  EXPECT_FALSE(whole);
}

}  // namespace
}  // namespace HydrogenSpectrum
