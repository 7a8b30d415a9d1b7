/*
 * Cuts a polygon outline into convex counter-clockwise pieces. SplitConvex first cleans the
 * corners and settles their winding, and returns the outline whole when it is already convex and
 * small enough. Otherwise the outline is clipped into triangles, which are then merged in pairs
 * across shared edges. Until the last loop a piece is a list of indices into the cleaned corners,
 * so shared edges are found by comparing integers, not coordinates.
 */
#include "engine/physics2d/polygon_split.h"

#include <algorithm>
#include <cmath>

namespace explore {
namespace {

// Corners closer than this, or turning less than this, count as one.
constexpr float kWeldDistance = 1e-5f;
constexpr float kTurnEpsilon = 1e-7f;

// Twice the signed area of triangle o, a, b, positive when o to a to b turns left: (0,0), (1,0),
// (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

std::vector<Vec2> Cleaned(std::vector<Vec2> pts) {
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 prev = pts[(i + pts.size() - 1) % pts.size()];
      Vec2 next = pts[(i + 1) % pts.size()];
      float scale = std::max((next - prev).Length(), 1.0f);
      if ((pts[i] - prev).Length() < kWeldDistance || std::fabs(Cross(prev, pts[i], next)) < kTurnEpsilon * scale) {
        pts.erase(pts.begin() + long(i));
        changed = true;
        // Removing a corner gives its neighbours a new turn to judge, so the scan starts over.
        break;
      }
    }
  }
  return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Corners on an edge count as inside, so an ear whose edge touches another corner is not
  // clipped.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping on counter-clockwise corners; each triangle is three indices.
std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& pts) {
  std::vector<int> left(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) left[i] = int(i);
  std::vector<std::vector<int>> triangles;
  while (left.size() > 3) {
    size_t n = left.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      // A right turn or a straight corner is no ear on a counter-clockwise outline.
      if (Cross(pts[a], pts[b], pts[c]) <= 0) continue;
      bool empty = true;
      for (int other : left) {
        if (other != a && other != b && other != c && InTriangle(pts[other], pts[a], pts[b], pts[c])) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      left.erase(left.begin() + long(i));
      clipped = true;
      break;
    }
    if (!clipped) {  // not a simple polygon: cut the first corner so the loop ends
      triangles.push_back({left[n - 1], left[0], left[1]});
      left.erase(left.begin());
    }
  }
  // The last three indices are a triangle themselves, so n corners give n - 2 triangles; the
  // caller guarantees at least three.
  triangles.push_back(left);
  return triangles;
}

bool ConvexIndices(const std::vector<Vec2>& pts, const std::vector<int>& piece) {
  size_t n = piece.size();
  for (size_t i = 0; i < n; ++i) {
    // The tolerance lets straight corners through; SplitConvex cleans them out of the finished
    // piece.
    if (Cross(pts[piece[i]], pts[piece[(i + 1) % n]], pts[piece[(i + 2) % n]]) < -kTurnEpsilon) return false;
  }
  return true;
}

// Joins two counter-clockwise pieces across a shared edge, or returns nothing when they share none.
std::vector<int> Joined(const std::vector<int>& a, const std::vector<int>& b) {
  size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    int u = a[i], v = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      // Two counter-clockwise pieces run along their shared edge in opposite directions. {0, 1, 2}
      // and {0, 2, 3} meet at u = 2, v = 0 and join to {0, 1, 2, 3}.
      if (b[j] != v || b[(j + 1) % nb] != u) continue;
      std::vector<int> out;
      for (size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);  // v … u
      for (size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);      // after u, before v
      return out;
    }
  }
  return {};
}

}  // namespace

float SignedArea(const std::vector<Vec2>& corners) {
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

bool IsConvex(const std::vector<Vec2>& ccw) {
  for (size_t i = 0; i < ccw.size(); ++i) {
    if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < -kTurnEpsilon) return false;
  }
  return true;
}

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& corners, int maxCorners) {
  std::vector<Vec2> pts = Cleaned(corners);
  if (pts.size() < 3) return {};
  // Both the ear test and the convexity test read a left turn as convex, so clockwise input is
  // reversed first.
  if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (IsConvex(pts) && int(pts.size()) <= maxCorners) return {pts};

  std::vector<std::vector<int>> pieces = Triangulate(pts);
  // Greedy merging across shared edges while the result stays convex and small enough.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        // Joining counts the two shared corners once: with a limit of 8, a triangle may join a
        // piece of 7.
        if (int(pieces[i].size() + pieces[j].size()) - 2 > maxCorners) continue;
        std::vector<int> joined = Joined(pieces[i], pieces[j]);
        if (joined.empty() || !ConvexIndices(pts, joined)) continue;
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + long(j));
        // Erasing shifts the later pieces, so both loops end here and the search begins again.
        merged = true;
      }
    }
  }
  std::vector<std::vector<Vec2>> out;
  for (const auto& piece : pieces) {
    std::vector<Vec2> poly;
    for (int index : piece) poly.push_back(pts[index]);
    poly = Cleaned(poly);
    // Flat or clockwise leftovers, which the forced cut in Triangulate can produce, are dropped
    // here.
    if (poly.size() >= 3 && SignedArea(poly) > 0) out.push_back(std::move(poly));
  }
  return out;
}

}  // namespace explore
