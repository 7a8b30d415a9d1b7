/*
 * Sums the field of point sources and follows its direction in short steps to draw field lines.
 * The tracers turn the summed field into a unit direction and move a fixed distance along it, so
 * field strength shapes a line's course but not its point spacing; a zero direction means there is
 * nowhere to go. TraceToEnd and TraceNorthLine grow a list until an end is met, while
 * TraceTwoChargeLine fills a list whose size the caller has set. The stage helpers cut lines at
 * the edge, and the fan helpers choose where lines start and which way they run.
 */
#include "simulations/common/field_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace explore::field {

namespace {
// r to the power kFalloffPower, 2.5, without the cost of a general power: lines are traced in many short steps.
static_assert(kFalloffPower == 2.5f);
// r² times √r: a distance of 4 gives 16 * 2 = 32.
float Falloff(float r) { return r * r * std::sqrt(r); }
}  // namespace

Vec3 FieldAt(Vec3 p, const std::vector<Source>& sources) {
  Vec3 f;
  for (auto& s : sources) {
    Vec3 d = p - s.position;
    float r = d.Length();
    // A source at p itself would divide by zero and spoil the whole sum.
    if (r == 0) continue;
    // d keeps its length r, so a source's share has size strength / r^1.5: strength 1 at distance
    // 4 gives 4 / 32 = 0.125.
    f += d * (s.strength / Falloff(r));
  }
  return f;
}

Vec3 Direction(Vec3 field) {
  float len = field.Length();
  // Written as a negated comparison so that a NaN length also ends up here; an infinite one is
  // caught by the second test.
  if (!(len > kNoDirection) || !std::isfinite(len)) return {};
  return field / len;
}

namespace {

// The edges count as inside, and z is ignored.
bool Inside(Vec3 p, const LineEnds& e) {
  return p.x >= e.low.x && p.x <= e.high.x && p.y >= e.low.y && p.y <= e.high.y;
}

// Where the segment from a (inside) to b (outside) crosses the stage's edge.
Vec3 OnEdge(Vec3 a, Vec3 b, const LineEnds& e) {
  // t is the fraction of the way from a to b, and the smallest cut wins, so past a corner the line
  // stops at the side it meets first. From (3.6, 1.3) to (4.2, 1.6) with the right edge at 4, t is
  // 0.4 / 0.6 and the point is (4, 1.5).
  float t = 1;
  auto cut = [&](float from, float to, float edge) {
    if (to == from) return;
    float s = (edge - from) / (to - from);
    if (s >= 0 && s < t) t = s;
  };
  if (b.x < e.low.x) cut(a.x, b.x, e.low.x);
  if (b.x > e.high.x) cut(a.x, b.x, e.high.x);
  if (b.y < e.low.y) cut(a.y, b.y, e.low.y);
  if (b.y > e.high.y) cut(a.y, b.y, e.high.y);
  return a + (b - a) * t;
}

}  // namespace

void ClipToStage(std::vector<Vec3>& points, Vec2 low, Vec2 high) {
  LineEnds stage{low, high};
  for (size_t i = 0; i < points.size(); ++i) {
    if (Inside(points[i], stage)) continue;
    // The first point has no inside neighbour to cut from, so a line starting off the stage
    // collapses onto its start.
    Vec3 edge = i == 0 ? points[0] : OnEdge(points[i - 1], points[i], stage);
    for (size_t j = i; j < points.size(); ++j) points[j] = edge;
    return;
  }
}

std::vector<Vec3> TraceToEnd(Vec3 start, const std::vector<Source>& sources, int own, float sign,
                             const LineEnds& ends) {
  std::vector<Vec3> points{start};
  // A step of zero or less would never use up maxLength, and the loop below would not end.
  if (!Inside(start, ends) || ends.step <= 0) return points;
  auto along = [&](Vec3 p) { return Direction(FieldAt(p, sources) * sign); };
  Vec3 p = start;
  for (float run = 0; run < ends.maxLength; run += ends.step) {
    for (size_t j = 0; j < sources.size(); ++j) {
      // Only sources the line flows into can end it: negative ones when sign is 1, positive ones
      // when it is -1. A source of zero strength never does.
      if (static_cast<int>(j) == own || sources[j].strength * sign >= 0) continue;
      if ((p - sources[j].position).Length() < ends.endRadius) {
        points.push_back(sources[j].position);
        return points;
      }
    }
    Vec3 first = along(p);
    if (first == Vec3{}) return points;
    // Midpoint step: the direction half a step ahead is used for the whole step from p, which
    // follows a bend more closely than the direction at p. If the field vanishes there, the first
    // direction serves.
    Vec3 mid = along(p + first * (ends.step / 2));
    Vec3 next = p + (mid == Vec3{} ? first : mid) * ends.step;
    if (!Inside(next, ends)) {
      points.push_back(OnEdge(p, next, ends));
      return points;
    }
    points.push_back(next);
    p = next;
  }
  return points;
}

void AddFace(std::vector<Source>& sources, Vec3 centre, float strength, float height) {
  if (height <= 0) {
    sources.push_back({centre, strength});
    return;
  }
  for (int i = 0; i < kFacePoints; ++i) {
    // The points run from one end of the face to the other: a height of 0.5 gives offsets -0.25,
    // -0.125, 0, 0.125 and 0.25.
    float y = height * (static_cast<float>(i) / (kFacePoints - 1) - 0.5f);
    sources.push_back({centre + Vec3{0, y, 0}, strength / kFacePoints});
  }
}

std::vector<Vec3> TraceNorthLine(Vec3 start, const std::vector<Source>& sources, const NorthLine& how) {
  LineEnds stage{how.low, how.high};
  LineEnds reach{how.low - Vec2{how.margin, how.margin}, how.high + Vec2{how.margin, how.margin}};
  std::vector<Vec3> points{start};
  auto along = [&](Vec3 p) { return Direction(FieldAt(p, sources)); };
  Vec3 p = start;
  float run = 0;
  while (run < how.maxLength) {
    for (const Rect& sink : how.sinks) {
      if (!sink.Contains(p.XY())) continue;
      // Onto the face: the middle of the box across, where the line reached it along.
      Vec2 c = sink.Center();
      points.push_back({c.x, std::clamp(p.y, sink.y, sink.y + sink.height), p.z});
      return points;
    }
    // Step size depends on where p is, so run adds up the distance actually stepped rather than
    // counting steps.
    float step = Inside(p, stage) ? how.step : how.offStageStep;
    Vec3 first = along(p);
    if (first == Vec3{}) return points;
    Vec3 mid = along(p + first * (step / 2));
    Vec3 next = p + (mid == Vec3{} ? first : mid) * step;
    // Unlike TraceToEnd, nothing is cut here: the line ends on its last point within reach.
    if (!Inside(next, reach)) return points;
    points.push_back(next);
    p = next;
    run += step;
  }
  return points;
}

std::vector<std::vector<Vec3>> RunsOnStage(const std::vector<Vec3>& line, Vec2 low, Vec2 high) {
  LineEnds stage{low, high};
  std::vector<std::vector<Vec3>> runs;
  for (size_t i = 0; i < line.size(); ++i) {
    bool in = Inside(line[i], stage);
    bool wasIn = i > 0 && Inside(line[i - 1], stage);
    if (in && !wasIn) {
      runs.emplace_back();
      // OnEdge wants the inside point first, so on entry the arguments go against the direction of
      // the line.
      if (i > 0) runs.back().push_back(OnEdge(line[i], line[i - 1], stage));
    }
    if (in) runs.back().push_back(line[i]);
    if (!in && wasIn) runs.back().push_back(OnEdge(line[i - 1], line[i], stage));
  }
  return runs;
}

LineFan FanFor(int m, int lineObjects) {
  switch (m) {
    case 1:
      return {8, 45};
    case 2:
      return {16, 22.5f};
    case 3:
      return {24, 15};
    case 4:
      return {32, 11.25f};
    default:
      if (m == 0 || lineObjects == 0) return {0, 0};
      return {lineObjects, 360.0f / lineObjects};
  }
}

float FacingDegrees(Vec3 own, Vec3 other) {
  Vec3 d = other - own;
  // Without this, atan2 would give 90 or -90 degrees for a charge straight above or below.
  if (d.x == 0) return 0;
  return std::atan2(d.y, d.x) * kRadToDeg;
}

Vec3 FanStart(Vec3 centre, float facingDegrees, int line, float stepDegrees, float reach) {
  float a = (facingDegrees + (static_cast<float>(line) + 1.5f) * stepDegrees) * kDegToRad;
  return centre + Vec3{std::cos(a), std::sin(a), 0} * reach;
}

float TwoChargeSign(int own, int other) {
  if (own * other < 0) {
    if (own == -other) return own > 0 ? 1.0f : -1.0f;
    // For own -1 and other 3 the result is 1, so the smaller charge traces with the larger one's
    // sign.
    int larger = std::abs(own) > std::abs(other) ? own : other;
    return larger > 0 ? 1.0f : -1.0f;
  }
  // A zero own charge counts as positive.
  return own < 0 ? -1.0f : 1.0f;
}

void TraceTwoChargeLine(std::vector<Vec3>& points, Vec3 ownAt, int own, Vec3 otherAt, int other) {
  const float sign = TwoChargeSign(own, other);
  const bool meetMidway = EqualAndOpposite(own, other);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec3 p = points[i];
    Vec3 d1 = p - ownAt, d2 = p - otherAt;
    float r1 = d1.Length(), r2 = d2.Length();
    if (r1 == 0 || r2 == 0 || (meetMidway && r2 <= r1)) {
      // Copying p forward makes the next pass stop at the same place, so the rest of the list
      // fills with this point and keeps its size.
      points[i + 1] = p;
      continue;
    }
    Vec3 f = d1 * (static_cast<float>(own) / std::pow(r1, kFalloffPower)) +
             d2 * (static_cast<float>(other) / std::pow(r2, kFalloffPower));
    points[i + 1] = p + Direction(f * sign) * kTwoChargeStep;
  }
}

}  // namespace explore::field
