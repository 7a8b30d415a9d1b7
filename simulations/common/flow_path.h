#pragma once
// Current drawn as arrow markers travelling along a wire: an evenly spaced closed path through corner points, one
// marker on every tenth path point, all markers shifted along the path by a whole number of points.
#include <vector>

#include "engine/core/math.h"

namespace explore::flow {

constexpr int kPointsPerMarker = 10;

// Appends points every `spacing` along the closed loop through `corners` (the last corner joins the first).
// Each side starts `carry` past its corner, carry being the distance from that corner to the last point placed,
// so the spacing across a corner is not exactly `spacing`.
void AppendPath(const std::vector<Vec3>& corners, float spacing, std::vector<Vec3>& path);

// One straight side of a path, from a corner to the next.
struct Side {
  Vec3 from, to;
};
// Appends points every `spacing` along the sides in turn, carrying the remainder past each corner as AppendPath does.
void AppendSides(const std::vector<Side>& sides, float spacing, std::vector<Vec3>& path);

// Points spread evenly by length along the sides in turn (a gap between one side's end and the next side's start is
// jumped, not walked), their number a whole multiple of `multiple` nearest to length / spacing, so that markers one
// every `multiple` points stand as far apart across the loop's join as anywhere else. Each point keeps the direction
// of the side it lies on, so a marker on a corner faces along its wire, not across the corner.
struct EvenPath {
  std::vector<Vec3> points;
  std::vector<Vec3> directions;  // unit vectors, one per point
};
EvenPath SpreadEvenly(const std::vector<Side>& sides, float spacing, int multiple);

// Number of markers a path of n points carries.
inline int MarkerCount(int pathPoints) { return pathPoints / kPointsPerMarker; }

// Where marker k sits for a shift of `shift` points, and the point it faces. A negative drive turns the markers to
// face backward along the path. Indices wrap round the loop.
struct MarkerPlace {
  int at;
  int facing;
};
MarkerPlace PlaceMarker(int marker, int shift, int pathPoints, bool forward);

// The shift in whole points, truncated toward zero.
int WholeShift(float shift);

// The z turn, in degrees, that points a marker's up axis from `from` toward `to`.
float FacingAngle(Vec3 from, Vec3 to);
// The z turn, in degrees, that points a marker's up axis along `direction`.
inline float FacingAngle(Vec3 direction) { return FacingAngle({0, 0, 0}, direction); }

}  // namespace explore::flow
