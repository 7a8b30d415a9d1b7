/*
 * Does the arithmetic for placing markers on a path, with no scene objects involved. SpreadEvenly
 * walks the sides by accumulated length and returns points with their directions; PlaceMarker maps
 * a marker and a shift to indices in such a list, and FacingAngle turns a direction into a
 * rotation. AppendPath is the looser form, which closes a list of corners into sides and leaves
 * the stepping to AppendSides.
 */
#include "simulations/common/flow_path.h"

#include <algorithm>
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
    // After points at 0 to 0.8 on a side 1 long, the carry is 0.2, and the next side starts that
    // far in.
    if (!path.empty()) carry = Distance(b, path.back());
  }
}

EvenPath SpreadEvenly(const std::vector<Side>& sides, float spacing, int multiple) {
  EvenPath even;
  float total = 0;
  for (const Side& side : sides) total += Distance(side.from, side.to);
  if (spacing <= 0 || multiple <= 0 || total <= 0) return even;
  // A loop 6.6 long at 0.2 takes lround(3.3) = 3 groups of ten, 30 points 0.22 apart; a very short
  // path still gets one group.
  int groups = std::max(1, static_cast<int>(std::lround(total / (spacing * static_cast<float>(multiple)))));
  int count = groups * multiple;
  float step = total / static_cast<float>(count);
  size_t side = 0;
  float sideStart = 0;  // length of the path before the side `side` begins
  for (int k = 0; k < count; ++k) {
    float s = step * static_cast<float>(k);
    // A point exactly on a corner goes to the side that starts there; the last side is kept, so
    // rounding can't run off the list.
    while (side + 1 < sides.size() && s >= sideStart + Distance(sides[side].from, sides[side].to)) {
      sideStart += Distance(sides[side].from, sides[side].to);
      ++side;
    }
    const Side& on = sides[side];
    float length = Distance(on.from, on.to);
    if (length <= 0) continue;  // only when every side is empty, which `total` has ruled out
    Vec3 d = (on.to - on.from) / length;
    even.points.push_back(on.from + d * std::min(s - sideStart, length));
    even.directions.push_back(d);
  }
  return even;
}

namespace {
// C++ keeps the dividend's sign in a remainder: -3 % 40 is -3, which becomes 37.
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
