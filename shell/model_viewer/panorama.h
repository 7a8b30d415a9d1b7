#pragma once
// The viewer's sky: an equirectangular panorama (360° around, 180° from top to bottom) sampled into six cube
// faces along the direction of every texel, as plain functions a worker can run.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"

namespace explore::ModelViewer {

constexpr int kCubemapResolution = 256;
constexpr std::uint64_t kMaxPanoramaBytes = 32ull * 1024 * 1024;
constexpr int kMaxPanoramaWidth = 8192;
constexpr int kMaxPanoramaHeight = 4096;

// Corners c0..c3 of each face, in the cube-face order +x, -x, +y, -y, +z, -z: c0 and c1 span the first row,
// c2 and c3 the last.
using FaceCorners = std::array<Vec3, 4>;
extern const std::array<FaceCorners, 6> kFaceCorners;

// The panorama's colour seen along a unit direction: nearest texel, longitude shifted by one degree, the
// picture's top row at the zenith.
std::array<uint8_t, 4> Project(const Bitmap& source, Vec3 direction);
// The direction through texel (x, y) of a face, at the texel's centre so neighbouring faces meet without a step.
Vec3 FaceTexelDirection(int face, int x, int y, int resolution);
// One face, rows from c0's edge, opaque.
Bitmap CreateCubemapTexture(const Bitmap& source, int resolution, int face);

// Decodes the panorama's bytes and builds the cube; absent with a reason for empty, damaged or too-large images.
std::optional<CubeFaces> PanoramaToCube(std::span<const uint8_t> bytes, int resolution, std::string* error);

}  // namespace explore::ModelViewer
