#pragma once
// Whether two boxes turned any way overlap: the separating-axis test over their faces and edge pairs. Triggers that
// are boxes meet boxes in most scenes, and this costs far less than a general convex distance query each step.
#include "engine/core/math.h"

namespace explore {

struct OrientedBox {
  Vec3 centre;
  Vec3 axes[3];  // unit length, at right angles
  Vec3 half;     // half of the size along each of the axes
};

// True when the boxes share a point, touching faces included.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);

}  // namespace explore
