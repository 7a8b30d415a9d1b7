#pragma once
// Splitting a polygon into convex pieces small enough for the collision library.
#include <vector>

#include "engine/core/math.h"

namespace explore {

// Positive for counter-clockwise corners.
float SignedArea(const std::vector<Vec2>& corners);
// Counter-clockwise corners that never turn right.
bool IsConvex(const std::vector<Vec2>& ccwCorners);
// Splits a simple polygon of either winding into counter-clockwise convex pieces of at most maxCorners corners that
// cover it exactly. Repeated and collinear corners are dropped; fewer than three corners give no piece.
std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& corners, int maxCorners);

}  // namespace explore
