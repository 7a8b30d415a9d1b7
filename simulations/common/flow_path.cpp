#include "simulations/common/flow_path.h"

#include <cmath>

#include "engine/core/format.h"

namespace explore::flow {

void AppendPath(const std::vector<Vec3>& corners, float spacing, std::vector<Vec3>& path) {
  std::vector<Side> sides;
  for (size_t i = 0; i < corners.size(); ++i) sides.push_back({corners[i], corners[(i + 1) % corners.size()]});
  AppendSides(sides, spacing, path);
}

void AppendSides(const std::vector<Side>& sides, float spacing, std::vector<Vec3>& path) {
  if (spacing <= 0) return;
  float carry = 0;
  for (const Side& side : sides) {
    Vec3 a = side.from;
    Vec3 b = side.to;
    float length = Distance(a, b);
    if (length <= 0) continue;  // coinciding corners have no direction
    Vec3 d = (b - a) / length;
    Vec3 start = a + d * carry;
    for (int k = 0; static_cast<float>(k) < length / spacing; ++k) path.push_back(start + d * (spacing * k));
    if (!path.empty()) carry = Distance(b, path.back());
  }
}

namespace {
int Wrap(int i, int n) {
  int r = i % n;
  return r < 0 ? r + n : r;
}
}  // namespace

MarkerPlace PlaceMarker(int marker, int shift, int pathPoints, bool forward) {
  int i = Wrap(shift + kPointsPerMarker * marker, pathPoints);
  int j = forward ? Wrap(i + 1, pathPoints) : Wrap(shift + kPointsPerMarker * marker - 1, pathPoints);
  return {i, j};
}

int WholeShift(float shift) { return TruncateToInt(shift); }

float FacingAngle(Vec3 from, Vec3 to) {
  Vec3 d = to - from;
  if (d.x == 0 && d.y == 0) return 0;
  // The up axis (0, 1) turned by angle a about z points at (-sin a, cos a).
  return std::atan2(-d.x, d.y) * kRadToDeg;
}

}  // namespace explore::flow
