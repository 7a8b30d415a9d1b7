#include "engine/physics3d/box_overlap.h"

#include <cmath>

namespace explore {
namespace {

// Added to the turned extents, so that nearly parallel edges, whose cross product is almost nothing, never make a
// separating axis out of rounding.
constexpr float kParallelSlack = 1e-6f;

}  // namespace

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
  // b's axes in a's frame, and the distance between the centres there.
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
    }
  const Vec3 d = b.centre - a.centre;
  const float t[3] = {Dot(d, a.axes[0]), Dot(d, a.axes[1]), Dot(d, a.axes[2])};
  const float ha[3] = {a.half.x, a.half.y, a.half.z};
  const float hb[3] = {b.half.x, b.half.y, b.half.z};

  // a's faces, then b's.
  for (int i = 0; i < 3; ++i) {
    float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (std::fabs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(along) > ra + hb[j]) return false;
  }
  // Each edge of a crossed with each edge of b.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(along) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace explore
