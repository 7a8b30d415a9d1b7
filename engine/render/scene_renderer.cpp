#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/screen.h"

namespace explore {

namespace {
SceneRenderer* current = nullptr;

struct Drawable {
  int order;
  size_t sceneIndex;
  SpriteRenderer* sprite;
  LineRenderer* line;
  ParticleSystem* particles;
  MeshRenderer* mesh;
};

void AddSprite(DrawList& list, SpriteRenderer& s, int texture) {
  Vec2 size = s.LocalSize();
  if (size.x == 0 || size.y == 0) return;
  Mat4 m = s.Owner().LocalToWorld();
  float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
  Quad q;
  q.corners[0] = m.TransformPoint({x0, y0, 0});
  q.corners[1] = m.TransformPoint({x0 + size.x, y0, 0});
  q.corners[2] = m.TransformPoint({x0 + size.x, y0 + size.y, 0});
  q.corners[3] = m.TransformPoint({x0, y0 + size.y, 0});
  q.uv = {s.flipX ? 1.0f : 0.0f, s.flipY ? 1.0f : 0.0f, s.flipX ? -1.0f : 1.0f, s.flipY ? -1.0f : 1.0f};
  q.color = s.color;
  q.texture = texture;
  list.AddQuad(q);
}

void AddLine(DrawList& list, LineRenderer& l) {
  if (l.points.size() < 2) return;
  Mat4 m = l.Owner().LocalToWorld();
  std::vector<Vec2> points;
  points.reserve(l.points.size());
  float z = 0;
  for (Vec3 p : l.points) {
    Vec3 w = l.worldSpace ? p : m.TransformPoint(p);
    points.push_back(w.XY());
    z = w.z;
  }
  list.AddPolyline(points, l.width, l.color, l.loop, z);
}

void AddParticles(DrawList& list, const ParticleSystem& system, int texture) {
  for (const Particle& p : system.Particles()) {
    float half = system.SizeAt(p) / 2;
    if (half <= 0) continue;
    Vec3 c = system.WorldPosition(p);
    float r = p.rotation * kDegToRad, cs = std::cos(r) * half, sn = std::sin(r) * half;
    Quad q;
    q.corners[0] = {c.x - cs + sn, c.y - sn - cs, c.z};
    q.corners[1] = {c.x + cs + sn, c.y + sn - cs, c.z};
    q.corners[2] = {c.x + cs - sn, c.y + sn + cs, c.z};
    q.corners[3] = {c.x - cs - sn, c.y - sn + cs, c.z};
    q.color = system.ColorAt(p);
    q.texture = texture;
    list.AddQuad(q);
  }
}
}  // namespace

SceneRenderer::SceneRenderer() : previous_(current) {
  current = this;
  SetGpu(nullptr, false);
}
SceneRenderer::~SceneRenderer() {
  if (current == this) current = previous_;
}
SceneRenderer* SceneRenderer::Current() { return current; }

void SceneRenderer::SetGpu(Gpu* gpu, bool drawEveryFrame) {
  if (gpu != gpu_) {
    textures_.clear();
    meshes_.clear();
    frameVersions_.clear();
  }
  gpu_ = gpu;
  everyFrame_ = drawEveryFrame;
  // Canvas pictures share this renderer's textures; glyph pages live on the same GPU.
  canvases_ = std::make_unique<CanvasDrawer>(gpu, [this](const Sprite& sprite) { return TextureFor(sprite); });
}

int SceneRenderer::AddOverlay(Overlay overlay) {
  overlays_.push_back({nextOverlay_, std::move(overlay)});
  return nextOverlay_++;
}

void SceneRenderer::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](auto& o) { return o.first == id; });
}

int SceneRenderer::TextureFor(const Sprite& sprite) {
  if (!gpu_ || sprite.decodeFailed) return kWhiteTexture;
  if (!sprite.frame.empty()) return FrameTexture(sprite);
  if (auto it = textures_.find(&sprite); it != textures_.end()) return it->second;
  std::string error;
  auto image = DecodeImage(sprite.png, &error);
  if (!image) {
    sprite.decodeFailed = true;
    Log::Error("Picture " + sprite.name + " does not decode: " + error);
    return kWhiteTexture;
  }
  int id = gpu_->CreateTexture(*image);
  textures_[&sprite] = id;
  return id;
}

int SceneRenderer::FrameTexture(const Sprite& sprite) {
  auto it = textures_.find(&sprite);
  uint64_t& version = frameVersions_[&sprite];
  if (it != textures_.end() && version == sprite.frameVersion) return it->second;
  Bitmap pixels;
  pixels.width = sprite.pixelWidth;
  pixels.height = sprite.pixelHeight;
  pixels.rgba = sprite.frame;
  if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) return kWhiteTexture;
  framesChanged_ = true;
  version = sprite.frameVersion;
  if (it != textures_.end() && gpu_->UpdateTexture(it->second, 0, 0, pixels)) return it->second;
  if (it != textures_.end()) gpu_->DestroyTexture(it->second);
  int id = gpu_->CreateTexture(pixels);
  textures_[&sprite] = id;
  return id;
}

void SceneRenderer::AddMeshDraw(DrawList& list, const MeshRenderer& renderer) {
  if (!gpu_ || renderer.Mesh().positions.empty()) return;
  GpuMesh& entry = meshes_[renderer.Id()];
  if (entry.version != renderer.Version()) {
    if (entry.mesh) gpu_->DestroyMesh(entry.mesh);
    entry.mesh = gpu_->CreateMesh(renderer.Blended());
    entry.version = renderer.Version();
  }
  MeshDraw draw;
  draw.mesh = entry.mesh;
  draw.model = renderer.Owner().LocalToWorld();
  draw.color = renderer.color;
  draw.lit = renderer.lit;
  draw.translucent = renderer.color.a < 1;
  list.AddMesh(draw);
}

void SceneRenderer::ForgetPicture(const Sprite& sprite) {
  if (auto it = textures_.find(&sprite); it != textures_.end()) {
    if (gpu_) gpu_->DestroyTexture(it->second);
    textures_.erase(it);
  }
  frameVersions_.erase(&sprite);
}

void SceneRenderer::Build(DrawList& list) {
  World& world = World::Current();
  std::vector<Camera*> cameras;
  for (Camera* c : world.FindAll<Camera>())
    if (c->ActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  std::vector<Drawable> items;
  size_t index = 0;
  world.Visit([&](Object& o) {
    if (!o.Active()) return;
    for (auto& c : o.Components()) {
      if (!c->ActiveAndEnabled()) continue;
      if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()))
        items.push_back({s->sortingOrder, index++, s, nullptr, nullptr, nullptr});
      if (auto* l = dynamic_cast<LineRenderer*>(c.get()))
        items.push_back({l->sortingOrder, index++, nullptr, l, nullptr, nullptr});
      if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
        items.push_back({p->sortingOrder, index++, nullptr, nullptr, p, nullptr});
      if (auto* m = dynamic_cast<MeshRenderer*>(c.get()))
        items.push_back({m->sortingOrder, index++, nullptr, nullptr, nullptr, m});
    }
  });
  std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.order < b.order; });

  // Backdrop canvases (negative sort orders) lie under the world; the rest over it.
  Camera* main = Camera::Main();
  Mat4 worldCanvas = main ? main->ScreenViewProjection() : Mat4::Identity();
  canvases_->Append(list, world, worldCanvas, INT_MIN, -1);
  for (Camera* cam : cameras) {
    Rect r = cam->ViewportPixels();
    // The viewport is a scissor in pixels from the bottom left, as the draw list counts them.
    PixelRect clip{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    list.BeginLayer(cam->ScreenViewProjection(), clip);
    for (auto& d : items) {
      if (d.sprite) AddSprite(list, *d.sprite, d.sprite->sprite ? TextureFor(*d.sprite->sprite) : kWhiteTexture);
      if (d.line) AddLine(list, *d.line);
      if (d.particles)
        AddParticles(list, *d.particles, d.particles->sprite ? TextureFor(*d.particles->sprite) : kWhiteTexture);
      if (d.mesh) AddMeshDraw(list, *d.mesh);
    }
  }
  // Meshes whose renderers are gone (or hidden) let go of their GPU copies.
  std::erase_if(meshes_, [&](auto& entry) {
    bool seen = std::any_of(items.begin(), items.end(), [&](auto& d) { return d.mesh && d.mesh->Id() == entry.first; });
    if (!seen && gpu_) gpu_->DestroyMesh(entry.second.mesh);
    return !seen;
  });
  canvases_->Append(list, world, worldCanvas, 0, INT_MAX);
  for (auto& [id, overlay] : overlays_) overlay(list);
}

std::optional<Bitmap> SceneRenderer::Capture() {
  if (!gpu_) return std::nullopt;
  DrawList list;
  Build(list);
  Camera* main = Camera::Main();
  gpu_->Render(list, main ? main->background : Color::Hex("#F3F6FB"));
  return gpu_->ReadPixels();
}

void SceneRenderer::Draw() {
  if (!gpu_ || !everyFrame_) return;
  DrawList list;
  framesChanged_ = false;
  Build(list);
  // A frame whose picture has not changed is not drawn again; a new video frame changes it without moving anything.
  uint64_t fingerprint = list.Fingerprint();
  if (fingerprint == lastFingerprint_ && !framesChanged_) return;
  lastFingerprint_ = fingerprint;
  Camera* main = Camera::Main();
  gpu_->Render(list, main ? main->background : Color::Hex("#F3F6FB"));
  gpu_->Present();
}

void SceneRenderer::SceneUnloaded() {
  // Pictures of the old scene go with it.
  if (gpu_)
    for (auto& [sprite, id] : textures_) gpu_->DestroyTexture(id);
  textures_.clear();
  frameVersions_.clear();
  if (gpu_)
    for (auto& [id, entry] : meshes_) gpu_->DestroyMesh(entry.mesh);
  meshes_.clear();
}

}  // namespace explore
