#include "engine/render/shapes.h"

#include <cmath>

namespace explore {

MeshData MakeBox(Vec3 size) {
  MeshData m;
  Vec3 h = size * 0.5f;
  // Each face: its normal and two axes spanning it, wound so that the face is counter-clockwise seen from outside.
  struct Face {
    Vec3 normal, u, v;
  };
  const Face faces[6] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                         {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                         {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const Face& f : faces) {
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      Vec3 p = f.normal + f.u * c[0] + f.v * c[1];
      m.positions.push_back(Scale(p, h));
      m.normals.push_back(f.normal);
      m.uvs.push_back({(c[0] + 1) / 2, (1 - c[1]) / 2});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return m;
}

MeshData MakeSphere(float radius, int rings, int segments) {
  MeshData m;
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  for (int r = 0; r <= rings; ++r) {
    float polar = kPi * r / rings;
    for (int s = 0; s <= segments; ++s) {
      float azimuth = 2 * kPi * s / segments;
      Vec3 n = {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      m.positions.push_back(n * radius);
      m.normals.push_back(n);
      m.uvs.push_back({static_cast<float>(s) / segments, static_cast<float>(r) / rings});
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      uint32_t i = static_cast<uint32_t>(r * (segments + 1) + s);
      uint32_t below = i + segments + 1;
      m.indices.insert(m.indices.end(), {i, below, i + 1, i + 1, below, below + 1});
    }
  }
  return m;
}

}  // namespace explore
