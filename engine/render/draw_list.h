#pragma once
// A recorded frame: layers of quads, lines, triangles and meshes, built without any GPU. The GPU back end draws a
// list in order; tests and the headless player build and inspect lists without one (the null back end).
//
// Coordinates are world space under each layer's view-projection. Texture coordinates run from the picture's top
// left (u right, v down), so a quad with the full uv rect shows a picture upright. Colours are straight alpha here
// and are premultiplied as they are recorded.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/gpu_ids.h"
#include "engine/core/math.h"

namespace explore {

// The empty texture id is always a single white texel: untextured items draw with it and batch with each other.
constexpr TextureId kWhiteTexture{};

// Where a picture lies in a texture: a layer (of a layered texture, such as the shared atlas) and a rectangle of
// it. Texture coordinates over the picture (0..1, from its top left) map into that rectangle, so a picture packed
// into an atlas draws as it would from a texture of its own. A plain texture id converts to the whole of it.
struct TexturePlace {
  TextureId texture = kWhiteTexture;
  int layer = 0;
  Rect uv = {0, 0, 1, 1};
  // Where sampling stays on a layered texture: between the centres of the picture's outermost texels, as a texture
  // of its own clamps at its edges. A quad's edge pixels, and all of a quad smaller than a pixel, sample outside
  // it; a packed picture would otherwise show its neighbours there.
  Rect limit = {0, 0, 1, 1};

  TexturePlace() = default;
  TexturePlace(TextureId texture) : texture(texture) {}  // NOLINT(google-explicit-constructor): ids read as places
  TexturePlace(TextureId texture, int layer, Rect uv, Rect limit = {0, 0, 1, 1})
      : texture(texture), layer(layer), uv(uv), limit(limit) {}
  Vec2 Map(Vec2 pictureUv) const { return {uv.x + pictureUv.x * uv.width, uv.y + pictureUv.y * uv.height}; }
  Rect Map(Rect pictureUv) const {
    Vec2 origin = Map(Vec2{pictureUv.x, pictureUv.y});
    return {origin.x, origin.y, pictureUv.width * uv.width, pictureUv.height * uv.height};
  }
  bool operator==(const TexturePlace&) const = default;
};

// In target pixels, origin at the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color = Color::White();
};

// Packed form the GPU reads: premultiplied 8-bit colour, a line-edge distance for smooth line borders, and the
// layer of a layered texture with the rectangle its sampling stays in (TexturePlace::limit).
struct PackedVertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;
  float edge;   // -1..1 across a line, 0 elsewhere
  float layer;  // 0 for a plain texture
  float minU, minV, maxU, maxV;
};

struct Quad {
  Vec3 corners[4];         // bottom left, bottom right, top right, top left
  Rect uv = {0, 0, 1, 1};  // x, y: the top-left texture coordinate
  Color color = Color::White();
  TextureId texture = kWhiteTexture;
  int layer = 0;                                     // of a layered texture
  Rect limit = {0, 0, 1, 1};                         // see TexturePlace::limit
  std::optional<std::array<Color, 4>> cornerColors;  // in corner order; replaces color when set
};

// Geometry uploaded once with Gpu::CreateMesh. Normals and uvs may be empty.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
};

// The smallest axis-aligned box around a mesh's positions, in its own space; empty for none.
Bounds MeshBounds(const MeshData& mesh);

struct MeshDraw {
  MeshId mesh;
  Mat4 model;
  Color color = Color::White();
  TextureId texture = kWhiteTexture;
  // Texture coordinates are drawn as uv × tiling + offset, the texture repeating beyond 0..1.
  Vec2 tiling{1, 1};
  Vec2 offset;
  bool lit = true;
  bool translucent = false;  // blended and not writing depth
};

// One directional light plus ambient, per layer.
struct Light {
  Vec3 direction = {0.4f, -0.55f, 0.75f};  // the way the light travels: from the upper left, in front
  Color color = {0.85f, 0.85f, 0.85f, 1};
  Color ambient = {0.3f, 0.32f, 0.38f, 1};
};

// A sky behind a layer's meshes: the cube map seen along each pixel's direction. `inverseDirection` takes clip
// space to a direction in the world, with the camera's position taken out.
struct SkyDraw {
  CubeMapId cubeMap;
  Mat4 inverseDirection;
  float exposure = 1;
};

class DrawList {
 public:
  enum class BatchKind { Sprites, Mesh };
  // One draw call.
  struct Batch {
    BatchKind kind = BatchKind::Sprites;
    TextureId texture = kWhiteTexture;
    uint32_t firstIndex = 0, indexCount = 0;  // Sprites: a range of Indices()
    MeshDraw mesh;                            // Mesh
  };
  struct Layer {
    Mat4 viewProjection;
    std::optional<PixelRect> scissor;
    Light light;
    // Where the eye is, for highlights and for lighting faces seen from behind; unset: neither.
    std::optional<Vec3> cameraPosition;
    std::optional<SkyDraw> sky;
    // Pictures, glyphs and lines are tested against the depth the layer's solid meshes wrote (a perspective view),
    // without writing any; otherwise they draw over everything before them.
    bool depthTested = false;
    std::vector<Batch> batches;
    bool HasMeshes() const;
    // Whether the layer needs a depth buffer, cleared as it begins.
    bool UsesDepth() const { return depthTested || sky || HasMeshes(); }
  };

  // Starts a layer; everything added until the next one draws under its view-projection and scissor.
  // Adding to a list with no layer starts one with the identity matrix.
  void BeginLayer(const Mat4& viewProjection, std::optional<PixelRect> scissor = std::nullopt);
  void SetLight(const Light& light);
  void SetCameraPosition(Vec3 position);
  void SetSky(const SkyDraw& sky);
  // Tests the current layer's pictures, glyphs and lines against its meshes' depth (see Layer::depthTested).
  void SetDepthTested();

  // Untextured items (lines, and everything drawn with kWhiteTexture) draw instead with this white texel: a point
  // of opaque white in another texture, such as the shared atlas, so that they batch with the glyphs and pictures
  // beside them. The place's rectangle is the point (its size is ignored). Items covering more than
  // kLargeFillShare of the target keep the plain white texel (see there).
  void DrawWhiteFrom(const TexturePlace& white);
  // Software GL fills from the one-texel white texture about a quarter faster than from the atlas, whose sampling
  // is smooth; a draw call costs as much as that difference over about 1.5% of a 1280×720 target. A card, a cell
  // or a button folds in with its picture and label; a backdrop or a large panel is worth its own call.
  static constexpr float kLargeFillShare = 0.04f;

  void AddQuad(const Quad& quad);
  // An axis-aligned rectangle at depth z; uv is over the picture, mapped through its place.
  void AddRect(Rect rect, Color color, const TexturePlace& place = {}, Rect uv = {0, 0, 1, 1}, float z = 0);
  // A line through points, width in world units, with smooth borders. Repeated and non-finite points are skipped.
  // A picture is stretched once along the whole line, its left edge at the first point and its top on the line's
  // left side; without one the line is plain.
  void AddPolyline(std::span<const Vec2> points, float width, Color color, bool closed = false, float z = 0,
                   const TexturePlace& picture = {});
  // Indices refer to the given vertices, whose uvs are over the picture; out-of-range triangles are dropped.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    const TexturePlace& place = {});
  void AddMesh(const MeshDraw& mesh);

  // Moves every vertex added since `firstVertex` (a count of Vertices() taken before) through the matrix: what was
  // drawn upright in its own frame is drawn turned or mirrored.
  void TransformSince(size_t firstVertex, const Mat4& transform);

  // Empties the list, the white texel's stand-in included.
  void Clear();

  const std::vector<Layer>& Layers() const { return layers_; }
  const std::vector<PackedVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  // The draw calls a back end issues for this list.
  int BatchCount() const;
  // Equal for lists that draw the same picture from the same textures and meshes, so a loop can skip a frame
  // that has not changed. Texture contents are not part of it.
  uint64_t Fingerprint() const;

 private:
  Layer& CurrentLayer();
  // Appends indices (relative to base) to the current layer, merging with the last batch when the texture matches.
  void AppendSprites(TextureId texture, uint32_t base, std::span<const uint32_t> localIndices);
  struct PackedColor {
    uint8_t r, g, b, a;
  };
  // Premultiplied, in bytes.
  static PackedColor Pack(Color c);
  uint32_t PushVertex(Vec3 p, Vec2 uv, Color c, float edge = 0, const TexturePlace& place = {});
  uint32_t PushPacked(Vec3 p, Vec2 uv, PackedColor c, float edge, const TexturePlace& place);
  // The place an item is drawn from: the white texel's stand-in for untextured items no larger than
  // kLargeFillShare of the target (share: of the clip square, as Share gives it).
  TexturePlace Resolve(const TexturePlace& place, float share = 0) const;
  // The part of the target a polygon covers under the current layer's view-projection.
  float Share(std::span<const Vec3> polygon) const;

  std::optional<TexturePlace> white_;
  std::vector<Layer> layers_;
  std::vector<PackedVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Vec3> clipScratch_;  // AddTriangles' corners in clip space, kept to save an allocation a shape
};

}  // namespace explore
