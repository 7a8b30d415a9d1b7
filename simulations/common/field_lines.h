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

// A line traced to its end: from `start` along the field (times `sign`) in short midpoint steps, so that it bends
// smoothly with the field, until it runs into a source it flows towards (and ends on that source's centre), leaves
// the stage (and ends on its edge), finds no field, or has run `maxLength`. The source the line leaves is not an end.
struct LineEnds {
  Vec2 low, high;          // the stage's corners, in world units
  float step = 0.1f;       // world units between drawn points
  float endRadius = 0.2f;  // a line this near a source it flows into ends on it
  float maxLength = 15;
};
// Cuts a traced line where it first leaves the stage: that point moves onto the edge and the rest of the line stays
// on it, so the line keeps its number of points.
void ClipToStage(std::vector<Vec3>& points, Vec2 low, Vec2 high);

std::vector<Vec3> TraceToEnd(Vec3 start, const std::vector<Source>& sources, int own, float sign, const LineEnds& ends);

// Pole faces: a magnet's pole is not a point but the face of its end. Its strength is shared among `kFacePoints`
// point sources spread evenly over a face `height` tall (one source for a height of zero), so lines leave the face
// side by side, as they do from a bar magnet or a coil, instead of fanning out of one point.
constexpr int kFacePoints = 5;
void AddFace(std::vector<Source>& sources, Vec3 centre, float strength, float height);

// A line from a north pole to where it ends: along the field in `step`s, on past the stage's edge (in coarser steps)
// so that a line that leaves the stage can come back in, until it reaches one of the `sinks` (boxes round the south
// faces, where it ends on the face), leaves `reach` (the stage widened on every side), finds no field, or has run
// `maxLength`.
struct NorthLine {
  Vec2 low, high;             // the stage, in world units
  float margin = 16;          // how far past the stage a line may wander and still come back
  float step = 0.08f;         // world units between points on the stage
  float offStageStep = 0.3f;  // and off it
  float maxLength = 90;
  std::vector<Rect> sinks;
};
std::vector<Vec3> TraceNorthLine(Vec3 start, const std::vector<Source>& sources, const NorthLine& how);

// The parts of a line that lie on the stage, each cut where it crosses the edge, in order along the line.
std::vector<std::vector<Vec3>> RunsOnStage(const std::vector<Vec3>& line, Vec2 low, Vec2 high);

// Two point charges, each drawing its own lines.

// Lines shown and their angular step for a charge of magnitude m: 8 lines a unit up to 4; any other non-zero
// magnitude shows every line object, evenly spread.
struct LineFan {
  int count;
  float stepDegrees;
};
LineFan FanFor(int chargeMagnitude, int lineObjects);

// The turn about z, in degrees, that points a charge's x axis at the other charge. A charge exactly above or below
// the other (or on it) keeps the unturned layout.
float FacingDegrees(Vec3 own, Vec3 other);

// Where line k of a fan starts: (k + 1.5) steps round from the facing direction, `reach` from the centre. Over all k
// these are the half-step angles, symmetric about the line joining the charges.
Vec3 FanStart(Vec3 centre, float facingDegrees, int line, float stepDegrees, float reach);

// The sign a charge traces its lines with: unlike charges follow the larger one (the sign of either when equal),
// every other pair runs outward from the charge.
float TwoChargeSign(int own, int other);
inline bool EqualAndOpposite(int own, int other) { return own == -other && own != 0; }

constexpr float kTwoChargeStep = 0.2f;  // world units between traced points

// Retraces one line of charge `own` at `ownAt` from points[0]. Between equal and opposite charges a line stops at
// its first point as near the other charge as its own, so the two halves meet midway; a point exactly on a charge
// has no direction and does not advance.
void TraceTwoChargeLine(std::vector<Vec3>& points, Vec3 ownAt, int own, Vec3 otherAt, int other);

}  // namespace explore::field
