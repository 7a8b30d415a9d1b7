/*
 * Checks the outline, lattice and tile-place helpers on hand-worked shapes.
 */
#include "simulations/physics/capacitor_slider_variant/loose_pieces.h"

#include <gtest/gtest.h>

namespace CapacitorLab {
namespace {

TEST(CapacitorLoosePieces, OutlinesGridsAndTiles) {
  // An L-shaped outline: its notch is outside.
  std::vector<Vec2> l = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
  // The notch point (3, 3) lies within the shape's 0 to 4 bounds, so a bounds test alone would
  // wrongly accept it.
  EXPECT_TRUE(InsideOutline(l, {1, 3}));
  EXPECT_TRUE(InsideOutline(l, {3, 1}));
  EXPECT_FALSE(InsideOutline(l, {3, 3})) << "the notch";
  EXPECT_FALSE(InsideOutline(l, {5, 1}));
  auto points = GridPointsInside(l, 5, 5);
  // The loop below would pass on an empty list.
  ASSERT_FALSE(points.empty());
  for (Vec2 p : points) EXPECT_TRUE(InsideOutline(l, p)) << p.x << "," << p.y;
  EXPECT_TRUE(GridPointsInside({{0, 0}, {1, 0}}, 5, 5).empty()) << "a line has no inside";

  EXPECT_EQ(TilePlace(0, 7, 1), (Vec3{0, 0, 0}));
  EXPECT_EQ(TilePlace(2, 3, 2), (Vec3{12, 6, 0}));
}

}  // namespace
}  // namespace CapacitorLab
