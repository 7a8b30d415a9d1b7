#pragma once
// Field lines traced by stepping along the combined field of point sources. The field falls off with distance to the
// power 2.5 rather than 3: only the shape of the lines is shown, and it reads better on a small stage.
#include <vector>

#include "engine/core/math.h"

namespace explore::field {

constexpr float kFalloffPower = 2.5f;
constexpr float kNoDirection = 1e-5f;

struct Source {
  Vec3 position;
  float strength;
};

// The summed field at p; a source exactly at p adds nothing.
Vec3 FieldAt(Vec3 p, const std::vector<Source>& sources);

// The unit direction of `field`, or zero when it is too small (or undefined) to have one.
Vec3 Direction(Vec3 field);

// Retraces a line from points[0]: each next point is one `step` along the field (times `sign`).
// A `stop` test may freeze the rest of the line on the current point.
template <class Stop>
void TraceLine(std::vector<Vec3>& points, const std::vector<Source>& sources, float sign, float step, Stop stop) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec3 p = points[i];
    if (stop(p)) {
      points[i + 1] = p;
      continue;
    }
    points[i + 1] = p + Direction(FieldAt(p, sources) * sign) * step;
  }
}

// Lines shown and their angular step for a charge of magnitude m (two-charge lab): 8 lines a unit up to 4.
struct LineFan {
  int count;
  float stepDegrees;
};
LineFan FanFor(int chargeMagnitude, int lineObjects);

}  // namespace explore::field
