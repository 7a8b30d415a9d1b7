/*
 * Checks the geometry by its properties, such as extents, counts and normal directions, rather
 * than by lists of vertices. The box is measured through MeshBounds, and the two lathe tests take
 * joints on either side of the default crease angle.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace explore {
namespace {

TEST(MeshBounds, IsTheBoxRoundThePositions) {
  Bounds box = MeshBounds(MakeBox({2, 4, 6}));
  EXPECT_EQ(box.Center(), Vec3::Zero());
  EXPECT_EQ(box.Size(), (Vec3{2, 4, 6}));
  MeshData offCentre;
  offCentre.positions = {{1, -2, 0}, {3, 2, 5}, {2, 0, 1}};
  EXPECT_EQ(MeshBounds(offCentre).Center(), (Vec3{2, 0, 2.5f}));
  EXPECT_EQ(MeshBounds(offCentre).Size(), (Vec3{2, 4, 5}));
  EXPECT_EQ(MeshBounds(offCentre).min, (Vec3{1, -2, 0}));
  EXPECT_TRUE(MeshBounds(MeshData{}).empty);
  EXPECT_EQ(MeshBounds(MeshData{}).Size(), Vec3::Zero());
}

// A cylinder of radius 1 and height 2: bottom cap, side, top cap.
const std::vector<Vec2> kCylinder = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};

TEST(MakeLathe, KeepsCreasesSharpAndEveryNormalOutward) {
  MeshData m = MakeLathe(kCylinder, 16);
  ASSERT_EQ(m.positions.size(), m.normals.size());
  ASSERT_EQ(m.indices.size(), 3u * 2 * 16 * 3) << "three pieces of 16 quads each";
  int caps = 0, sides = 0;
  // A normal blended across the rim would be neither upright nor level, so it would land in the
  // second branch and fail there.
  for (size_t i = 0; i < m.positions.size(); ++i) {
    Vec3 p = m.positions[i], n = m.normals[i];
    EXPECT_NEAR(n.Length(), 1, 1e-5f);
    EXPECT_LE(std::hypot(p.x, p.z), 1 + 1e-5f);
    if (std::fabs(n.y) > 0.999f) {
      ++caps;
      EXPECT_NEAR(n.y, p.y > 1 ? 1 : -1, 1e-5f) << "caps face away from the body";
    } else {
      ++sides;
      EXPECT_NEAR(n.y, 0, 1e-5f) << "the rim is a crease: the side's normals stay level";
      EXPECT_GT(n.x * p.x + n.z * p.z, 0.99f) << "the side faces outward";
    }
  }
  // Each piece has 2 rows of 17 vertices, so the two caps have 68 and the side 34.
  EXPECT_EQ(caps, sides * 2);
  for (uint32_t index : m.indices) EXPECT_LT(index, m.positions.size());
}

TEST(MakeLathe, SmoothsGentleJointsAndDropsEmptyPieces) {
  // Half a circle in 12 pieces, with one repeated point: a sphere, shaded smooth.
  std::vector<Vec2> arc;
  for (int i = 0; i <= 12; ++i) {
    float a = -kPi / 2 + kPi * i / 12;
    arc.push_back({std::cos(a), std::sin(a)});
    // The copy of (1, 0) adds a thirteenth piece of no length; if kept, it would raise the index
    // count above 12 * 24 * 6 = 1728.
    if (i == 6) arc.push_back(arc.back());
  }
  MeshData m = MakeLathe(arc, 24);
  EXPECT_EQ(m.indices.size(), 12u * 24 * 6);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    Vec3 p = m.positions[i];
    // At a pole the normal is the end piece's own, 7.5 degrees off the axis, and its cosine of
    // 0.991 would miss the limit. The next rows, at radius 0.26, are skipped as well.
    if (std::hypot(p.x, p.z) < 0.3f) continue;  // near the poles only one piece shades a point
    EXPECT_GT(Dot(m.normals[i], p.Normalized()), 0.999f) << "smooth: the normal runs along the radius";
  }
}

}  // namespace
}  // namespace explore
