#pragma once
// Tests only: the colour the GPU shows along a direction of a cube map, by the cube-map rule of OpenGL ES (the face
// of the direction's largest part, then that face's own s and t), so that tests see the sky as the camera does.
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"

namespace explore::ModelViewer::testing {

inline std::array<uint8_t, 4> SkySeenAlong(const CubeFaces& cube, Vec3 d) {
  float ax = std::abs(d.x), ay = std::abs(d.y), az = std::abs(d.z);
  int face;
  float sc, tc, ma;
  if (ax >= ay && ax >= az) {
    face = d.x > 0 ? 0 : 1, sc = d.x > 0 ? -d.z : d.z, tc = -d.y, ma = ax;
  } else if (ay >= az) {
    face = d.y > 0 ? 2 : 3, sc = d.x, tc = d.y > 0 ? d.z : -d.z, ma = ay;
  } else {
    face = d.z > 0 ? 4 : 5, sc = d.z > 0 ? d.x : -d.x, tc = -d.y, ma = az;
  }
  const Bitmap& f = cube.faces[face];
  auto texel = [](float c, float m, int n) {
    int i = static_cast<int>((c / m + 1) * 0.5f * static_cast<float>(n));
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
  };
  const uint8_t* p = f.Pixel(texel(sc, ma, f.width), texel(tc, ma, f.height));
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace explore::ModelViewer::testing
