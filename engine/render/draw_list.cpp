#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace explore {
namespace {

// Joins sharper than this (cosine of half the turn) get a bevel instead of a long miter spike.
constexpr float kMinMiterCosine = 0.5f;

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Vec2 Perpendicular(Vec2 d) { return {-d.y, d.x}; }

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The part of the target a polygon of this doubled signed area in clip space covers (clip space spans 2 × 2).
float ClipShare(float twiceArea) { return std::fabs(twiceArea) / 2 / 4; }

// A triangle's share from its corners already in clip space, summed in the order Share sums a polygon's edges.
float TriangleShare(const Vec3& a, const Vec3& b, const Vec3& c) {
  float twiceArea = 0;
  twiceArea += c.x * a.y - a.x * c.y;
  twiceArea += a.x * b.y - b.x * a.y;
  twiceArea += b.x * c.y - c.x * b.y;
  return ClipShare(twiceArea);
}

}  // namespace

bool DrawList::Layer::HasMeshes() const {
  return std::any_of(batches.begin(), batches.end(), [](const Batch& b) { return b.kind == BatchKind::Mesh; });
}

void DrawList::BeginLayer(const Mat4& viewProjection, std::optional<PixelRect> scissor) {
  Layer layer;
  layer.viewProjection = viewProjection;
  layer.scissor = scissor;
  layers_.push_back(std::move(layer));
}

void DrawList::SetLight(const Light& light) { CurrentLayer().light = light; }

DrawList::Layer& DrawList::CurrentLayer() {
  if (layers_.empty()) BeginLayer(Mat4::Identity());
  return layers_.back();
}

DrawList::PackedColor DrawList::Pack(Color c) {
  float a = Clamp01(c.a);
  return {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
}

uint32_t DrawList::PushVertex(Vec3 p, Vec2 uv, Color c, float edge, const TexturePlace& place) {
  return PushPacked(p, uv, Pack(c), edge, place);
}

uint32_t DrawList::PushPacked(Vec3 p, Vec2 uv, PackedColor c, float edge, const TexturePlace& place) {
  const Rect& l = place.limit;
  vertices_.push_back({p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a, edge, static_cast<float>(place.layer), l.x, l.y,
                       l.x + l.width, l.y + l.height});
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void DrawList::DrawWhiteFrom(const TexturePlace& white) {
  white_ = white;
  white_->uv.width = white_->uv.height = 0;  // every uv maps onto the one point
}

TexturePlace DrawList::Resolve(const TexturePlace& place, float share) const {
  if (place.texture == kWhiteTexture && white_ && share <= kLargeFillShare) return *white_;
  return place;
}

float DrawList::Share(std::span<const Vec3> polygon) const {
  if (layers_.empty() || polygon.size() < 3) return 0;
  const Mat4& vp = layers_.back().viewProjection;
  float twiceArea = 0;
  Vec3 previous = vp.TransformPoint(polygon.back());
  for (Vec3 p : polygon) {
    Vec3 now = vp.TransformPoint(p);
    twiceArea += previous.x * now.y - now.x * previous.y;
    previous = now;
  }
  return ClipShare(twiceArea);
}

void DrawList::AppendSprites(TextureId texture, uint32_t base, std::span<const uint32_t> localIndices) {
  if (localIndices.empty()) return;
  Layer& layer = CurrentLayer();
  uint32_t first = static_cast<uint32_t>(indices_.size());
  for (uint32_t i : localIndices) indices_.push_back(base + i);
  if (!layer.batches.empty()) {
    Batch& last = layer.batches.back();
    if (last.kind == BatchKind::Sprites && last.texture == texture && last.firstIndex + last.indexCount == first) {
      last.indexCount += static_cast<uint32_t>(localIndices.size());
      return;
    }
  }
  Batch batch;
  batch.texture = texture;
  batch.firstIndex = first;
  batch.indexCount = static_cast<uint32_t>(localIndices.size());
  layer.batches.push_back(batch);
}

void DrawList::AddQuad(const Quad& q) {
  if (q.color.a <= 0 && !q.cornerColors) return;
  // The quad's uv is already in its texture; only the white texel's stand-in moves it.
  CurrentLayer();
  const float share = q.texture == kWhiteTexture && white_ ? Share(q.corners) : 0;
  TexturePlace place = Resolve(TexturePlace(q.texture, q.layer, {0, 0, 1, 1}, q.limit), share);
  const Vec2 uvs[4] = {{q.uv.x, q.uv.y + q.uv.height},
                       {q.uv.x + q.uv.width, q.uv.y + q.uv.height},
                       {q.uv.x + q.uv.width, q.uv.y},
                       {q.uv.x, q.uv.y}};
  uint32_t base = static_cast<uint32_t>(vertices_.size());
  const PackedColor one = Pack(q.color);
  for (int i = 0; i < 4; ++i)
    PushPacked(q.corners[i], place.Map(uvs[i]), q.cornerColors ? Pack((*q.cornerColors)[i]) : one, 0, place);
  static constexpr uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  AppendSprites(place.texture, base, kQuadIndices);
}

void DrawList::AddRect(Rect r, Color color, const TexturePlace& place, Rect uv, float z) {
  Quad q;
  q.corners[0] = {r.x, r.y, z};
  q.corners[1] = {r.x + r.width, r.y, z};
  q.corners[2] = {r.x + r.width, r.y + r.height, z};
  q.corners[3] = {r.x, r.y + r.height, z};
  q.uv = place.Map(uv);
  q.color = color;
  q.texture = place.texture;
  q.layer = place.layer;
  q.limit = place.limit;
  AddQuad(q);
}

void DrawList::AddPolyline(std::span<const Vec2> input, float width, Color color, bool closed, float z,
                           const TexturePlace& picture) {
  if (!(width > 0) || !std::isfinite(width) || color.a <= 0) return;
  std::vector<Vec2> points;
  points.reserve(input.size());
  for (Vec2 p : input) {
    if (!Finite(p)) continue;
    if (!points.empty() && (p - points.back()).Length() < 1e-6f) continue;
    points.push_back(p);
  }
  if (closed && points.size() > 2 && (points.front() - points.back()).Length() < 1e-6f) points.pop_back();
  if (points.size() < 2) return;
  if (points.size() < 3) closed = false;

  const float hw = width / 2;
  const size_t n = points.size();
  const size_t segments = closed ? n : n - 1;
  auto direction = [&](size_t from) { return (points[(from + 1) % n] - points[from]).Normalized(); };

  // Each point gets the edge pair that ends the incoming segment and the one that starts the outgoing segment; at a
  // mitered join both are the same, so neighbouring segments meet without gaps or overlaps.
  struct Pair {
    Vec2 left, right;
  };
  std::vector<Pair> in(n), out(n);
  CurrentLayer();
  // A picture is stretched once along the line, its top on the line's left; without one every vertex samples white.
  const bool pictured = picture.texture != kWhiteTexture;
  const TexturePlace place = pictured ? picture : Resolve({});
  std::vector<float> along(n + 1, 0.0f);  // the share of the length at each point, the closing point last
  for (size_t i = 1; i <= n; ++i) along[i] = along[i - 1] + (points[i % n] - points[i - 1]).Length();
  const float length = along[closed ? n : n - 1];
  for (float& a : along) a = length > 0 ? a / length : 0;
  uint32_t base = static_cast<uint32_t>(vertices_.size());
  std::vector<uint32_t> local;
  auto push = [&](Vec2 p, float edge, float u) {
    Vec2 uv = place.Map(pictured ? Vec2{u, edge > 0 ? 0.0f : (edge < 0 ? 1.0f : 0.5f)} : Vec2{0.5f, 0.5f});
    return PushVertex({p.x, p.y, z}, uv, color, edge, place) - base;
  };
  for (size_t i = 0; i < n; ++i) {
    bool hasIn = closed || i > 0;
    bool hasOut = closed || i + 1 < n;
    Vec2 dIn = hasIn ? direction((i + n - 1) % n) : direction(i);
    Vec2 dOut = hasOut ? direction(i) : dIn;
    Vec2 nIn = Perpendicular(dIn), nOut = Perpendicular(dOut);
    Vec2 p = points[i];
    in[i] = {p + nIn * hw, p - nIn * hw};
    out[i] = {p + nOut * hw, p - nOut * hw};
    if (!hasIn || !hasOut) continue;
    Vec2 sum = nIn + nOut;
    float sumLength = sum.Length();
    Vec2 miter = sumLength > 1e-6f ? sum / sumLength : nOut;
    float cosine = Dot2(miter, nOut);
    if (cosine >= kMinMiterCosine) {
      Vec2 offset = miter * (hw / cosine);
      in[i] = out[i] = {p + offset, p - offset};
      continue;
    }
    // Bevel: fill the wedge on the outer side of the turn.
    float turn = dIn.x * dOut.y - dIn.y * dOut.x;
    const float u = along[i];
    uint32_t centre = push(p, 0, u);
    if (turn > 0) {
      local.insert(local.end(), {centre, push(in[i].right, -1, u), push(out[i].right, -1, u)});
    } else {
      local.insert(local.end(), {centre, push(out[i].left, 1, u), push(in[i].left, 1, u)});
    }
  }
  for (size_t s = 0; s < segments; ++s) {
    size_t e = (s + 1) % n;
    const float u0 = along[s], u1 = along[s + 1];
    uint32_t a = push(out[s].left, 1, u0), b = push(out[s].right, -1, u0);
    uint32_t c = push(in[e].right, -1, u1), d = push(in[e].left, 1, u1);
    local.insert(local.end(), {a, b, c, a, c, d});
  }
  AppendSprites(place.texture, base, local);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const TexturePlace& picture) {
  CurrentLayer();
  uint32_t base = static_cast<uint32_t>(vertices_.size());
  // A shape's triangles are nearly always all in range: then they are taken as given, without a copy.
  std::span<const uint32_t> whole = indices.first(indices.size() / 3 * 3);
  bool inRange = std::all_of(whole.begin(), whole.end(), [&](uint32_t i) { return i < vertices.size(); });
  std::vector<uint32_t> kept;
  if (!inRange) {
    kept.reserve(whole.size());
    for (size_t i = 0; i < whole.size(); i += 3) {
      if (whole[i] >= vertices.size() || whole[i + 1] >= vertices.size() || whole[i + 2] >= vertices.size()) continue;
      kept.insert(kept.end(), {whole[i], whole[i + 1], whole[i + 2]});
    }
  }
  std::span<const uint32_t> local = inRange ? whole : std::span<const uint32_t>(kept);
  if (local.empty()) return;
  float share = 0;
  if (picture.texture == kWhiteTexture && white_) {
    // Each corner into clip space once, however many triangles share it (a fan's centre is in all of them).
    const Mat4& vp = layers_.back().viewProjection;
    clipScratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) clipScratch_[i] = vp.TransformPoint(vertices[i].position);
    for (size_t i = 0; i < local.size(); i += 3)
      share += TriangleShare(clipScratch_[local[i]], clipScratch_[local[i + 1]], clipScratch_[local[i + 2]]);
  }
  const TexturePlace place = Resolve(picture, share);
  // A shape is mostly one colour: each colour is packed once for the run of vertices that share it.
  Color packedFrom = vertices.front().color;
  PackedColor packed = Pack(packedFrom);
  for (const Vertex& v : vertices) {
    if (!(v.color == packedFrom)) {
      packedFrom = v.color;
      packed = Pack(packedFrom);
    }
    PushPacked(v.position, place.Map(v.uv), packed, 0, place);
  }
  AppendSprites(place.texture, base, local);
}

void DrawList::SetCameraPosition(Vec3 position) { CurrentLayer().cameraPosition = position; }
void DrawList::SetSky(const SkyDraw& sky) { CurrentLayer().sky = sky; }
void DrawList::TransformSince(size_t firstVertex, const Mat4& transform) {
  for (size_t i = firstVertex; i < vertices_.size(); ++i) {
    PackedVertex& v = vertices_[i];
    Vec3 p = transform.TransformPoint({v.x, v.y, v.z});
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
  }
}

void DrawList::SetDepthTested() { CurrentLayer().depthTested = true; }

void DrawList::AddMesh(const MeshDraw& mesh) {
  Batch batch;
  batch.kind = BatchKind::Mesh;
  batch.texture = mesh.texture;
  batch.mesh = mesh;
  CurrentLayer().batches.push_back(batch);
}

void DrawList::Clear() {
  white_.reset();
  layers_.clear();
  vertices_.clear();
  indices_.clear();
}

namespace {

// FNV-1a over raw bytes, eight at a time, as a frame's vertices are hashed every frame. Each step is one to one in
// its word, so a single changed word always changes the result. Every hashed type is plain data with no padding.
struct Hasher {
  uint64_t value = 1469598103934665603ull;
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      value = (value ^ word) * 1099511628211ull;
      value ^= value >> 32;  // a product carries only upwards: fold the high half back down
    }
    for (; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
};

}  // namespace

Bounds MeshBounds(const MeshData& mesh) {
  Bounds bounds;
  for (Vec3 p : mesh.positions) bounds.Add(p);
  return bounds;
}

uint64_t DrawList::Fingerprint() const {
  Hasher h;
  h.Bytes(vertices_.data(), vertices_.size() * sizeof(PackedVertex));
  h.Bytes(indices_.data(), indices_.size() * sizeof(uint32_t));
  for (const Layer& layer : layers_) {
    h.Value(layer.viewProjection.m);
    h.Value(layer.scissor.has_value());
    if (layer.scissor) h.Value(*layer.scissor);
    h.Value(layer.light.direction);
    h.Value(layer.light.color);
    h.Value(layer.light.ambient);
    h.Value(layer.depthTested);
    h.Value(layer.cameraPosition.has_value());
    if (layer.cameraPosition) h.Value(*layer.cameraPosition);
    h.Value(layer.sky.has_value());
    if (layer.sky) {
      h.Value(layer.sky->cubeMap);
      h.Value(layer.sky->inverseDirection.m);
      h.Value(layer.sky->exposure);
    }
    h.Value(layer.batches.size());
    for (const Batch& b : layer.batches) {
      h.Value(b.kind);
      h.Value(b.texture);
      h.Value(b.firstIndex);
      h.Value(b.indexCount);
      if (b.kind != BatchKind::Mesh) continue;
      h.Value(b.mesh.mesh);
      h.Value(b.mesh.model.m);
      h.Value(b.mesh.color);
      h.Value(b.mesh.tiling);
      h.Value(b.mesh.offset);
      h.Value(b.mesh.lit);
      h.Value(b.mesh.translucent);
    }
  }
  return h.value;
}

int DrawList::BatchCount() const {
  size_t count = 0;
  for (const Layer& layer : layers_) count += layer.batches.size();
  return static_cast<int>(count);
}

}  // namespace explore
