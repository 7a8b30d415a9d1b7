/*
 * Builds gradients as vertex colours that the GPU blends across triangles: a linear one needs a
 * single quad, while a radial one needs a grid, since its colour does not change evenly between
 * corners.
 */
#include "engine/render/gradient.h"

#include <cmath>
#include <vector>

namespace explore {
namespace {

// A grid fine enough that per-vertex colour reads as a smooth curve.
constexpr int kColumns = 48, kRows = 32;

}  // namespace

void AddLinearGradient(DrawList& list, Rect a, Color bottom, Color top, float z) {
  Quad q;
  q.corners[0] = {a.x, a.y, z};
  q.corners[1] = {a.x + a.width, a.y, z};
  q.corners[2] = {a.x + a.width, a.y + a.height, z};
  q.corners[3] = {a.x, a.y + a.height, z};
  // Matches the corner order above: the two at `a.y` take the bottom colour, the two at `a.y +
  // a.height` the top.
  q.cornerColors = std::array<Color, 4>{bottom, bottom, top, top};
  list.AddQuad(q);
}

void AddRadialGradient(DrawList& list, Rect a, Color centre, Color edge, float z) {
  std::vector<Vertex> vertices;
  vertices.reserve((kColumns + 1) * (kRows + 1));
  for (int r = 0; r <= kRows; ++r) {
    for (int c = 0; c <= kColumns; ++c) {
      float u = static_cast<float>(c) / kColumns, v = static_cast<float>(r) / kRows;
      // Elliptical distance: 0 at the centre, 1 at the corners.
      float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2;
      float d = Clamp01(std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f));
      // Smoothstep, flat at both ends: 0.25 becomes about 0.16 and 0.5 stays 0.5.
      float t = d * d * (3 - 2 * d);
      vertices.push_back({{a.x + u * a.width, a.y + v * a.height, z}, {u, v}, Lerp(centre, edge, t)});
    }
  }
  std::vector<uint32_t> indices;
  indices.reserve(kColumns * kRows * 6);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      uint32_t i = static_cast<uint32_t>(r * (kColumns + 1) + c);
      // Rows are 49 vertices apart, so the first cell makes triangles 0, 1, 50 and 0, 50, 49.
      uint32_t up = i + kColumns + 1;
      indices.insert(indices.end(), {i, i + 1, up + 1, i, up + 1, up});
    }
  }
  list.AddTriangles(vertices, indices);
}

}  // namespace explore
