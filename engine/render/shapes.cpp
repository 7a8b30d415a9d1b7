/*
 * Builds vertex and index lists for boxes, spheres and turned profiles, each function filling a
 * fresh mesh and sharing no state. A position is repeated wherever its normal or uv has to differ:
 * at box edges, along the seam of a round shape and between lathe pieces. All three wind their
 * triangles alike, so that the cross product of a triangle's first two edges points against the
 * stored normal.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>

namespace explore {

MeshData MakeBox(Vec3 size) {
  MeshData m;
  Vec3 h = size * 0.5f;
  // Each face: its normal and two axes spanning it, wound so that the face is counter-clockwise seen from outside.
  struct Face {
    Vec3 normal, u, v;
  };
  // A changed row must keep u cross v equal to minus the normal, or its face turns inside out. The
  // last row has (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
  const Face faces[6] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                         {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                         {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const Face& f : faces) {
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      // A corner of the cube from -1 to 1. For size (2, 4, 6) the first is (1, -1, -1), scaled to
      // (1, -2, -3).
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
    // The last column repeats the first one's positions with u = 1, so the texture does not run
    // backwards across the seam.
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

MeshData MakeLathe(const std::vector<Vec2>& profile, int segments, float creaseDegrees) {
  MeshData m;
  segments = std::max(segments, 3);
  // Each piece of the profile with its outward normal in the (radius, y) plane; pieces of no length are dropped.
  struct Piece {
    Vec2 from, to, normal;
  };
  std::vector<Piece> pieces;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    Vec2 d = profile[i + 1] - profile[i];
    // Without a length there is no direction to take a normal from. Dropping the piece also makes
    // its two neighbours adjacent, so they can still be blended.
    if (d.Length() <= 1e-6f) continue;
    // Outward only for a profile listed from the bottom up: the side (0, 2) gives (1, 0), while
    // (0, -2) would point at the axis.
    pieces.push_back({profile[i], profile[i + 1], Vec2{d.y, -d.x}.Normalized()});
  }
  float creaseCos = std::cos(creaseDegrees * kDegToRad);
  // The dot product of two unit normals is the cosine of their angle. At 40 degrees the limit is
  // about 0.766: a cap against an upright side gives 0 and stays sharp. The profile's two ends
  // have no neighbour and keep their own normal.
  auto blend = [&](Vec2 own, const Piece* other) {
    if (!other || own.x * other->normal.x + own.y * other->normal.y < creaseCos) return own;
    return (own + other->normal).Normalized();
  };
  for (size_t k = 0; k < pieces.size(); ++k) {
    const Piece& p = pieces[k];
    const Piece* before = k > 0 ? &pieces[k - 1] : nullptr;
    const Piece* after = k + 1 < pieces.size() ? &pieces[k + 1] : nullptr;
    // Each piece has rows of its own, so that a crease keeps both of its normals.
    Vec2 ends[2] = {p.from, p.to};
    Vec2 normals[2] = {blend(p.normal, before), blend(p.normal, after)};
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (int row = 0; row < 2; ++row) {
      for (int s = 0; s <= segments; ++s) {
        float azimuth = 2 * kPi * s / segments;
        float c = std::cos(azimuth), sn = std::sin(azimuth);
        m.positions.push_back({ends[row].x * c, ends[row].y, ends[row].x * sn});
        m.normals.push_back(Vec3{normals[row].x * c, normals[row].y, normals[row].x * sn}.Normalized());
        m.uvs.push_back({static_cast<float>(s) / segments, row == 0 ? 1.0f : 0.0f});
      }
    }
    // Wound as the sphere is: the upper row first.
    for (int s = 0; s < segments; ++s) {
      uint32_t lower = base + static_cast<uint32_t>(s);
      uint32_t upper = lower + static_cast<uint32_t>(segments + 1);
      m.indices.insert(m.indices.end(), {upper, lower, upper + 1, upper + 1, lower, lower + 1});
    }
  }
  return m;
}

}  // namespace explore
