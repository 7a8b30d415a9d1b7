/*
 * Builds the block as one mesh of separate faces: top, front and back, two ends, bottom. DentAt
 * gives the height of every edge that touches the top, so the walls follow the trough. Faces share
 * no vertices, which keeps their normals distinct where they meet.
 */
#include "simulations/physics/stress_on_elastic_block/block_mesh.h"

#include <algorithm>
#include <cmath>

namespace STRESS_LAB {

using explore::MeshData;
using explore::Vec2;
using explore::Vec3;

float DentAt(float x, float contactWidth, float rim, float dentDepth) {
  float outside = std::fabs(x) - contactWidth / 2;
  if (outside <= 0) return dentDepth;
  // A rim of zero or less gives a straight-sided trough and must be caught before the division.
  if (rim <= 0 || outside >= rim) return 0;
  // s falls from 1 at the contact edge to 0 at the rim's outer edge, and the curve is level at
  // both, so the trough has no crease. With contactWidth 2, rim 0.8 and x = 1.4, outside is 0.4, s
  // is 0.5 and the result is half of dentDepth.
  float s = 1 - outside / rim;
  return dentDepth * s * s * (3 - 2 * s);
}

namespace {

void Quad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

uint32_t Push(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

}  // namespace

MeshData BuildBlock(BlockSize size, float contactWidth, float rim, float dentDepth, int columns) {
  MeshData m;
  columns = std::max(columns, 2);
  float hw = size.width / 2, hd = size.depth / 2;
  auto top = [&](float x) { return -DentAt(x, contactWidth, rim, dentDepth); };
  float dx = size.width / columns;
  auto xAt = [&](int i) { return -hw + dx * i; };

  // Top: two rows of vertices, front and back, with normals from the trough's slope.
  uint32_t topStart = static_cast<uint32_t>(m.positions.size());
  for (int i = 0; i <= columns; ++i) {
    float x = xAt(i), h = dx / 4;
    // A central difference across half a column. At the two ends one sample falls outside the
    // block, which works because DentAt accepts any x.
    float slope = (top(x + h) - top(x - h)) / (2 * h);
    Vec3 n = Vec3{-slope, 1, 0}.Normalized();
    float u = static_cast<float>(i) / columns;
    Push(m, {x, top(x), -hd}, n, {u, 0});
    Push(m, {x, top(x), hd}, n, {u, 1});
  }
  for (int i = 0; i < columns; ++i) {
    uint32_t a = topStart + 2 * i;
    Quad(m, a, a + 2, a + 3, a + 1);
  }
  // Front and back walls follow the top edge.
  for (float z : {-hd, hd}) {
    Vec3 n = {0, 0, z < 0 ? -1.0f : 1.0f};
    uint32_t start = static_cast<uint32_t>(m.positions.size());
    for (int i = 0; i <= columns; ++i) {
      float x = xAt(i), u = static_cast<float>(i) / columns;
      Push(m, {x, top(x), z}, n, {u, 0});
      Push(m, {x, -size.height, z}, n, {u, 1});
    }
    for (int i = 0; i < columns; ++i) {
      uint32_t a = start + 2 * i;
      Quad(m, a, a + 2, a + 3, a + 1);
    }
  }
  // The ends and the bottom are flat.
  for (float x : {-hw, hw}) {
    Vec3 n = {x < 0 ? -1.0f : 1.0f, 0, 0};
    // Uses top(x) rather than 0 so that the end still meets the top when a trough reaches it.
    uint32_t a = Push(m, {x, top(x), -hd}, n, {0, 0});
    uint32_t b = Push(m, {x, top(x), hd}, n, {1, 0});
    uint32_t c = Push(m, {x, -size.height, hd}, n, {1, 1});
    uint32_t d = Push(m, {x, -size.height, -hd}, n, {0, 1});
    Quad(m, a, b, c, d);
  }
  Vec3 down = {0, -1, 0};
  uint32_t a = Push(m, {-hw, -size.height, -hd}, down, {0, 0});
  uint32_t b = Push(m, {hw, -size.height, -hd}, down, {1, 0});
  uint32_t c = Push(m, {hw, -size.height, hd}, down, {1, 1});
  uint32_t d = Push(m, {-hw, -size.height, hd}, down, {0, 1});
  Quad(m, a, b, c, d);
  return m;
}

}  // namespace STRESS_LAB
