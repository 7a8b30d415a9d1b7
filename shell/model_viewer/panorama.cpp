#include "shell/model_viewer/panorama.h"

#include <cmath>

namespace explore::ModelViewer {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kOneDegree = 0.017453292f;
}  // namespace

// Each face is sampled where the renderer reads it: face f's first row runs from c0 to c1 and its last from c2 to
// c3, in the cube-map layout's own directions, with x turned round. The viewer's camera starts on the model's near
// side (-z) looking along +z, so its first view is the panorama's column for +z, the one behind the model; turned
// round in x, the picture reads left to right as the camera turns right, not mirrored.
const std::array<FaceCorners, 6> kFaceCorners = {{
    {{{-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}}},
    {{{1, 1, -1}, {1, 1, 1}, {1, -1, -1}, {1, -1, 1}}},
    {{{1, 1, -1}, {-1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
    {{{1, -1, 1}, {-1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}},
    {{{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}},
    {{{-1, 1, -1}, {1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}},
}};

std::array<uint8_t, 4> Project(const Bitmap& source, Vec3 d) {
  const int w = source.width, h = source.height;
  float theta = std::atan2(d.z, d.x);
  float phi = std::acos(Clamp(d.y, -1, 1));
  // Truncation toward zero, then clamped into the picture (a direction that is not a number lands on 0).
  auto column = [](float v, int size) {
    if (!(v >= 0)) return 0;
    if (v >= static_cast<float>(size)) return size - 1;
    return static_cast<int>(v);
  };
  int u = column((0.5f + ((theta + kOneDegree) / kPi) * 0.5f) * static_cast<float>(w), w);
  int v = column((phi / kPi) * static_cast<float>(h), h);
  // Rows of a Bitmap run from the top, so the spherical row v is read as it stands: the top row is the zenith.
  const uint8_t* p = source.Pixel(u, v);
  return {p[0], p[1], p[2], p[3]};
}

Vec3 FaceTexelDirection(int face, int x, int y, int resolution) {
  const FaceCorners& c = kFaceCorners[face];
  float n = static_cast<float>(resolution);
  float s = (static_cast<float>(x) + 0.5f) / n, t = (static_cast<float>(y) + 0.5f) / n;
  Vec3 a = c[0] + (c[1] - c[0]) * s;
  Vec3 b = c[2] + (c[3] - c[2]) * s;
  return (a + (b - a) * t).Normalized();
}

Bitmap CreateCubemapTexture(const Bitmap& source, int resolution, int face) {
  Bitmap out(resolution, resolution);
  for (int y = 0; y < resolution; ++y)
    for (int x = 0; x < resolution; ++x) {
      auto colour = Project(source, FaceTexelDirection(face, x, y, resolution));
      uint8_t* p = out.Pixel(x, y);
      p[0] = colour[0], p[1] = colour[1], p[2] = colour[2], p[3] = 255;
    }
  return out;
}

std::optional<CubeFaces> PanoramaToCube(std::span<const uint8_t> bytes, int resolution, std::string* error) {
  auto fail = [error](const char* why) -> std::optional<CubeFaces> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.empty()) return fail("the panorama is empty");
  if (bytes.size() > kMaxPanoramaBytes) return fail("the panorama is larger than the limit");
  auto size = PeekImageSize(bytes);
  if (!size) return fail("the panorama is neither PNG nor JPEG");
  if (size->first > kMaxPanoramaWidth || size->second > kMaxPanoramaHeight || size->first < 2 || size->second < 1)
    return fail("the panorama's size is out of range");
  std::string why;
  auto image = DecodeImage(bytes, &why);
  if (!image) return fail("the panorama does not decode");
  CubeFaces cube;
  for (int face = 0; face < 6; ++face) cube.faces[face] = CreateCubemapTexture(*image, resolution, face);
  return cube;
}

}  // namespace explore::ModelViewer
