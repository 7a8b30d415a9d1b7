#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture_scaling.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"
#include "engine/text/text_draw.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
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
  WorldText* text = nullptr;
};

// What a sprite or a world text is drawn through: its object's whole transform (turn, scale and mirroring), or,
// facing the camera, the camera's turn in place of the object's.
Mat4 DrawnTransform(const Object& o, bool faceCamera, const Camera& camera) {
  if (!faceCamera) return o.LocalToWorld();
  return Mat4::Trs(o.Position(), camera.Owner().Rotation(), o.LossyScale());
}

void AddSprite(DrawList& list, SpriteRenderer& s, const TexturePlace& texture, const Mat4& m) {
  Vec2 size = s.LocalSize();
  if (size.x == 0 || size.y == 0) return;
  float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
  Quad q;
  q.corners[0] = m.TransformPoint({x0, y0, 0});
  q.corners[1] = m.TransformPoint({x0 + size.x, y0, 0});
  q.corners[2] = m.TransformPoint({x0 + size.x, y0 + size.y, 0});
  q.corners[3] = m.TransformPoint({x0, y0 + size.y, 0});
  q.uv =
      texture.Map(Rect{s.flipX ? 1.0f : 0.0f, s.flipY ? 1.0f : 0.0f, s.flipX ? -1.0f : 1.0f, s.flipY ? -1.0f : 1.0f});
  q.color = s.color;
  q.texture = texture.texture;
  q.layer = texture.layer;
  q.limit = texture.limit;
  list.AddQuad(q);
}

// The screen pixels a sprite's picture spans across it and up it, through the camera.
Vec2 DrawnPixels(const SpriteRenderer& s, const Camera& camera, const Mat4& m) {
  Vec2 size = s.LocalSize();
  Vec3 origin = camera.WorldToScreen(m.TransformPoint({0, 0, 0}));
  Vec3 across = camera.WorldToScreen(m.TransformPoint({size.x, 0, 0}));
  Vec3 up = camera.WorldToScreen(m.TransformPoint({0, size.y, 0}));
  return {(across.XY() - origin.XY()).Length(), (up.XY() - origin.XY()).Length()};
}

void AddLine(DrawList& list, LineRenderer& l, const TexturePlace& picture) {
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
  list.AddPolyline(points, l.width, l.color, l.loop, z, picture);
}

void AddParticles(DrawList& list, const ParticleSystem& system, const TexturePlace& texture) {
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
    q.uv = texture.uv;
    q.texture = texture.texture;
    q.layer = texture.layer;
    q.limit = texture.limit;
    list.AddQuad(q);
  }
}
// Where an item stands, for sorting by depth: a line by the middle of its points.
Vec3 DrawablePosition(const Drawable& d) {
  if (d.sprite) return d.sprite->Owner().Position();
  if (d.text) return d.text->Owner().Position();
  if (d.particles) return d.particles->Owner().Position();
  if (d.line && !d.line->points.empty()) {
    Vec3 sum;
    for (Vec3 p : d.line->points) sum = sum + p;
    Vec3 middle = sum * (1.0f / static_cast<float>(d.line->points.size()));
    return d.line->worldSpace ? middle : d.line->Owner().LocalToWorld().TransformPoint(middle);
  }
  return d.line ? d.line->Owner().Position() : Vec3{};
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
  everyFrame_ = drawEveryFrame;
  if (gpu == gpu_ && canvases_) return;
  textures_.clear();
  contentOf_.clear();
  left_.clear();
  meshes_.clear();
  pictures_.clear();
  cubes_.clear();
  frameVersions_.clear();
  atlas_ = PictureAtlas();
  atlasSized_ = false;
  gpu_ = gpu;
  // Canvas pictures share this renderer's textures; the shared atlas (glyphs, white, small pictures) lives in the
  // canvas drawer, on the same GPU.
  canvases_ = std::make_unique<CanvasDrawer>(gpu, [this](const Sprite& sprite, Vec2 drawnPixels) {
    TexturePlace place = TextureFor(sprite);
    NoteDrawn(sprite, drawnPixels);
    return place;
  });
}

int SceneRenderer::AddOverlay(Overlay overlay) {
  overlays_.push_back({nextOverlay_, std::move(overlay)});
  return nextOverlay_++;
}

void SceneRenderer::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](auto& o) { return o.first == id; });
}

namespace {

// A picture file's name, length and a hash of its bytes: a restart's copy of the same file has the same key.
std::string ContentKey(const Sprite& sprite) {
  std::string_view bytes(reinterpret_cast<const char*>(sprite.png.data()), sprite.png.size());
  return sprite.name + '\0' + std::to_string(bytes.size()) + ':' + std::to_string(std::hash<std::string_view>{}(bytes));
}

}  // namespace

SceneRenderer::Uploaded SceneRenderer::UploadPicture(Bitmap&& premultiplied) {
  if (PictureAtlas::Fits(premultiplied.width, premultiplied.height))
    if (auto packed = atlas_.Add(*gpu_, canvases_->Atlas(), premultiplied)) return {packed->place, packed};
  return {gpu_->CreateTexture(std::move(premultiplied), TextureFilter::Smooth, true), std::nullopt};
}

void SceneRenderer::Release(const Uploaded& uploaded) {
  if (uploaded.packed)
    atlas_.Remove(*uploaded.packed);
  else if (gpu_)
    gpu_->DestroyTexture(uploaded.place.texture);
}

TextureId SceneRenderer::BandedTexture(std::span<const uint8_t> png, float scale, Uploaded& uploaded) {
  auto size = PeekImageSize(png);
  if (!size || static_cast<size_t>(size->first) * static_cast<size_t>(size->second) * 4 < kLargePictureBytes) return {};
  TextureId id;
  // White ink keeps only its coverage: a quarter of the memory, drawn the same.
  const bool ink = IsWhiteInkPng(png);
  std::optional<AreaScaler> scaler;
  auto upload = [&](int row, Bitmap& band) { gpu_->UpdateTexture(id, 0, row, band, true); };
  bool read = DecodePngInBands(
      png, kBandRows,
      [&](int width, int height) {
        const int w = ScaledSide(width, scale), h = ScaledSide(height, scale);
        id = ink ? gpu_->CreateCoverageTexture(w, h) : gpu_->CreateTexture(w, h);
        uploaded.width = w;
        uploaded.height = h;
        uploaded.scaled = w != width || h != height;
        if (uploaded.scaled) scaler.emplace(width, height, w, h, upload);
      },
      [&](int row, Bitmap& band) {
        if (!ink) PremultiplyAlpha(band);
        if (scaler)
          scaler->Push(band);
        else
          upload(row, band);
      });
  if (read) {
    uploaded.place = id;
    return id;
  }
  if (id) gpu_->DestroyTexture(id);
  return {};
}

float SceneRenderer::PictureScale(const Sprite& sprite, const std::string* content) const {
  if (!whole_.empty() && whole_.count(content ? *content : ContentKey(sprite))) return 1;
  return PictureScaleFor(pictureScreen_.x > 0 ? pictureScreen_ : Screen().size, sprite.designScale);
}

TexturePlace SceneRenderer::TextureFor(const Sprite& sprite) {
  if (!gpu_ || sprite.decodeFailed) return kWhiteTexture;
  if (!sprite.frame.empty()) return FrameTexture(sprite);
  if (auto it = textures_.find(&sprite); it != textures_.end()) return it->second.place;
  std::string content = ContentKey(sprite);
  if (auto left = left_.find(content); left != left_.end()) {
    Uploaded kept = left->second.uploaded;
    left_.erase(left);
    textures_[&sprite] = kept;
    contentOf_[&sprite] = std::move(content);
    return kept.place;
  }
  // A picture of this scene's own: what the scene before the last one left goes first, so that another lesson's
  // pictures never add to this one's.
  ForgetOlderLeft();
  const float scale = PictureScale(sprite, &content);
  Bitmap image;
  // Pixels decoded ahead for a less dense screen than this one are decoded again.
  if (sprite.decodedWidth < ScaledSide(sprite.pixelWidth, scale)) sprite.decoded = {};
  if (!sprite.decoded.empty()) {
    // Decoded and premultiplied on the loading worker: uploaded as it is, and let go.
    image.width = sprite.decodedWidth;
    image.height = sprite.decodedHeight;
    image.rgba = std::move(sprite.decoded);
    sprite.decoded = {};
  } else if (Uploaded banded; BandedTexture(sprite.png, scale, banded)) {
    // Large: a texture of its own, never in the atlas.
    textures_[&sprite] = banded;
    contentOf_[&sprite] = std::move(content);
    return banded.place;
  } else {
    std::string error;
    auto decoded = DecodeImage(sprite.png, &error);
    if (!decoded) {
      sprite.decodeFailed = true;
      Log::Error("Picture " + sprite.name + " does not decode: " + error);
      return kWhiteTexture;
    }
    image = std::move(*decoded);
    PremultiplyAlpha(image);
  }
  // Pixels decoded ahead may be made smaller already: the size wanted is worked out from the packed one.
  const int packedWidth = sprite.pixelWidth > 0 ? sprite.pixelWidth : image.width;
  const int packedHeight = sprite.pixelHeight > 0 ? sprite.pixelHeight : image.height;
  const int width = std::min(image.width, ScaledSide(packedWidth, scale));
  const int height = std::min(image.height, ScaledSide(packedHeight, scale));
  const bool scaled = width < packedWidth || height < packedHeight;
  if (width < image.width || height < image.height) image = ScalePicture(image, width, height);
  Uploaded uploaded = UploadPicture(std::move(image));
  uploaded.width = width;
  uploaded.height = height;
  uploaded.scaled = scaled;
  textures_[&sprite] = uploaded;
  contentOf_[&sprite] = std::move(content);
  return uploaded.place;
}

MeshId SceneRenderer::MeshFor(const std::shared_ptr<const MeshData>& mesh) {
  if (!gpu_ || !mesh) return {};
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end() && !it->second.source.expired()) return it->second.id;
  if (it != meshes_.end()) gpu_->DestroyMesh(it->second.id);
  MeshId id = gpu_->CreateMesh(*mesh);
  meshes_[mesh.get()] = {mesh, id};
  return id;
}

TextureId SceneRenderer::PictureFor(const std::shared_ptr<const Bitmap>& picture) {
  if (!gpu_ || !picture) return kWhiteTexture;
  auto it = pictures_.find(picture.get());
  if (it != pictures_.end() && !it->second.source.expired()) return it->second.id;
  if (it != pictures_.end()) gpu_->DestroyTexture(it->second.id);
  TextureId id = gpu_->CreateTexture(*picture, TextureFilter::SmoothRepeat);
  pictures_[picture.get()] = {picture, id};
  return id;
}

CubeMapId SceneRenderer::CubeFor(const std::shared_ptr<const CubeFaces>& cube) {
  if (!gpu_ || !cube) return {};
  auto it = cubes_.find(cube.get());
  if (it != cubes_.end() && !it->second.source.expired()) return it->second.id;
  if (it != cubes_.end()) gpu_->DestroyCubeMap(it->second.id);
  const auto& f = cube->faces;
  CubeMapId id = gpu_->CreateCubeMap({&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]});
  cubes_[cube.get()] = {cube, id};
  return id;
}

void SceneRenderer::FreeUnheld(bool all) {
  auto sweep = [&](auto& map, auto destroy) {
    for (auto it = map.begin(); it != map.end();) {
      if (all || it->second.source.expired()) {
        if (gpu_) destroy(it->second.id);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(meshes_, [this](MeshId id) { gpu_->DestroyMesh(id); });
  sweep(pictures_, [this](TextureId id) { gpu_->DestroyTexture(id); });
  sweep(cubes_, [this](CubeMapId id) { gpu_->DestroyCubeMap(id); });
}

SceneRenderer::Uploads SceneRenderer::LiveUploads() const {
  return {static_cast<int>(meshes_.size()), static_cast<int>(pictures_.size()), static_cast<int>(cubes_.size()),
          atlas_.Count()};
}

MeshDraw SceneRenderer::MeshDrawFor(const MeshRenderer& renderer, const Mat4& model, bool translucent) {
  MeshDraw draw;
  draw.mesh = MeshFor(renderer.mesh);
  draw.model = model;
  draw.color = renderer.color;
  draw.tiling = renderer.tiling;
  draw.offset = renderer.offset;
  draw.texture = PictureFor(renderer.texture);
  draw.lit = renderer.lit;
  draw.translucent = translucent;
  return draw;
}

void SceneRenderer::AddMeshes(DrawList& list, const Camera& camera, std::vector<ClearMesh>* clearOut) {
  World& world = World::Current();
  Vec3 eye = camera.Owner().Position();
  list.SetCameraPosition(eye);
  for (DirectionalLight* light : world.FindAll<DirectionalLight>()) {
    if (!light->ActiveAndEnabled()) continue;
    list.SetLight({light->Owner().Forward(), light->color, light->ambient});
    break;
  }
  // A sky surrounds a perspective view; a flat stage has its own backdrop.
  for (Skybox* sky : world.FindAll<Skybox>()) {
    if (camera.orthographic || !sky->ActiveAndEnabled() || !sky->cube) continue;
    // Clip space to directions: the camera's projection and turn, without its position.
    Mat4 turnOnly = camera.ScreenViewProjection() * Mat4::Trs(eye, Quat::Identity(), Vec3::One());
    list.SetSky({CubeFor(sky->cube), turnOnly.Inverse(), sky->exposure});
    break;
  }
  struct Item {
    MeshRenderer* renderer;
    Mat4 model;
    Vec3 centre;
    float distance;
  };
  std::vector<Item> solid, clear;
  for (MeshRenderer* r : world.FindAll<MeshRenderer>()) {
    if (!r->ActiveAndEnabled() || !r->mesh) continue;
    Mat4 model = r->worldSpace ? Mat4::Identity() : r->Owner().LocalToWorld();
    Vec3 centre =
        r->worldSpace ? (r->mesh->positions.empty() ? Vec3{} : r->mesh->positions[0]) : model.TransformPoint({0, 0, 0});
    Item item{r, model, centre, (centre - eye).Length()};
    (r->translucent || r->color.a < 1 ? clear : solid).push_back(item);
  }
  for (const Item& item : solid) list.AddMesh(MeshDrawFor(*item.renderer, item.model, false));
  if (clearOut) {
    for (const Item& item : clear) clearOut->push_back({item.renderer, item.model, item.centre});
    return;
  }
  // See-through parts go last, the farthest first, so what lies behind them shows.
  std::stable_sort(clear.begin(), clear.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
  for (const Item& item : clear) list.AddMesh(MeshDrawFor(*item.renderer, item.model, true));
}

namespace {

constexpr Color kTextInkStandIn{-1, -1, -1, -1};  // no colour tag gives it: glyphs in it take the text's colour

// Screen pixels per layout pixel of a world text drawn through `m`, in steps of a quarter octave, so that a text
// being zoomed or turned finds glyphs made already instead of making new ones every frame.
float GlyphScale(const Mat4& m, const Camera& camera) {
  Vec3 o = camera.WorldToScreen(m.TransformPoint({0, 0, 0}));
  Vec3 x = camera.WorldToScreen(m.TransformPoint({1, 0, 0}));
  Vec3 y = camera.WorldToScreen(m.TransformPoint({0, 1, 0}));
  float perUnit = std::max((x.XY() - o.XY()).Length(), (y.XY() - o.XY()).Length());
  float scale = perUnit / kWorldTextPixelsPerUnit;
  constexpr float kSmallest = 1 / 16.0f, kLargest = 8;
  if (!(scale > kSmallest)) return kSmallest;
  return std::min(kLargest, std::exp2(std::ceil(std::log2(scale) * 4) / 4));
}

}  // namespace

void SceneRenderer::AddWorldText(DrawList& list, const WorldText& t, const Mat4& m, const Camera& camera) {
  if (!gpu_ || t.text.empty() || t.fontSize <= 0 || t.color.a <= 0) return;
  constexpr float k = kWorldTextPixelsPerUnit;
  TextFormat format{t.fontSize * k, t.style, t.alignment, t.wrap, t.richText};
  TextLayout layout =
      LayoutText(t.text, ToTextStyle(format, kTextInkStandIn), t.size.x * k, t.size.y * k, GlyphScale(m, camera));
  for (GlyphQuad& glyph : layout.glyphs)
    if (glyph.color == kTextInkStandIn) glyph.color = t.color;
  // The layout's box has its origin at its bottom left, in layout pixels.
  Mat4 box = Mat4::Trs({-t.pivot.x * t.size.x, -t.pivot.y * t.size.y, 0}, Quat::Identity(), {1 / k, 1 / k, 1});
  AppendText(list, layout, m * box, canvases_->Atlas());
}

TextureId SceneRenderer::FrameTexture(const Sprite& sprite) {
  auto it = textures_.find(&sprite);
  uint64_t& version = frameVersions_[&sprite];
  if (it != textures_.end() && version == sprite.frameVersion) return it->second.place.texture;
  Bitmap pixels;
  pixels.width = sprite.pixelWidth;
  pixels.height = sprite.pixelHeight;
  pixels.rgba = sprite.frame;
  if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) return kWhiteTexture;
  framesChanged_ = true;
  version = sprite.frameVersion;
  // Run-time pictures change: never in the atlas.
  if (it != textures_.end() && !it->second.packed && gpu_->UpdateTexture(it->second.place.texture, 0, 0, pixels))
    return it->second.place.texture;
  if (it != textures_.end()) Release(it->second);
  TextureId id = gpu_->CreateTexture(pixels);
  textures_[&sprite] = {id, std::nullopt};
  return id;
}

void SceneRenderer::ForgetPicture(const Sprite& sprite) { ForgetUpload(&sprite); }

void SceneRenderer::ForgetUpload(const Sprite* sprite) {
  contentOf_.erase(sprite);
  if (auto it = textures_.find(sprite); it != textures_.end()) {
    Release(it->second);
    textures_.erase(it);
  }
  frameVersions_.erase(sprite);
}

void SceneRenderer::SizeAtlas() {
  atlasSized_ = true;
  // The small pictures of what the first frame shows that are not uploaded yet. Hidden objects' pictures are not
  // counted: a panel shown later (or never) would hold pages from the start, which cost more than a later growth; what
  // earlier scenes left and this one does not reuse goes before this scene uploads (ForgetOlderLeft), and its room with
  // it.
  std::unordered_set<const Sprite*> seen;
  std::unordered_set<std::string> reused;
  std::vector<std::pair<int, int>> sizes, reusedSizes;
  std::vector<std::pair<const Sprite*, int>> firsts, reusedFirsts;  // with their heights
  auto add = [&](const SpriteRef& sprite) {
    if (!sprite || !seen.insert(sprite.get()).second) return;
    if (sprite->decodeFailed || !sprite->frame.empty() || textures_.count(sprite.get())) return;
    auto size = PeekImageSize(sprite->png);
    if (!size) return;
    const float scale = PictureScale(*sprite);
    size = {ScaledSide(size->first, scale), ScaledSide(size->second, scale)};
    if (!PictureAtlas::Fits(size->first, size->second)) return;
    if (!left_.empty()) {
      std::string content = ContentKey(*sprite);
      if (auto left = left_.find(content); left != left_.end() && left->second.uploaded.packed) {
        reused.insert(std::move(content));
        reusedSizes.push_back(*size);
        reusedFirsts.push_back({sprite.get(), size->second});
        return;
      }
    }
    sizes.push_back(*size);
    firsts.push_back({sprite.get(), size->second});
  };
  World::Current().Visit([&](Object& o) {
    if (!o.Active()) return;
    for (auto& c : o.Components()) {
      if (!c->ActiveAndEnabled()) continue;
      if (auto* s = ComponentAs<SpriteRenderer>(c.get())) add(s->sprite);
      if (auto* i = ComponentAs<Image>(c.get())) add(i->sprite);
      if (auto* p = ComponentAs<ParticleSystem>(c.get())) add(p->sprite);
      if (auto* l = ComponentAs<LineRenderer>(c.get())) add(l->sprite);
    }
  });
  if (sizes.empty()) return;
  std::vector<PictureAtlas::Picture> going;
  for (auto& [content, left] : left_)
    if (left.age >= 2 && left.uploaded.packed && !reused.count(content)) going.push_back(*left.uploaded.packed);
  const bool ownPacked =
      std::any_of(textures_.begin(), textures_.end(), [](auto& t) { return t.second.packed.has_value(); });
  bool remake = !ownPacked && atlas_.NewPagesFor(sizes, going) > 0;
  if (remake) {
    // Growing would hold the atlas's old and new sizes at once. The texture is made again at the size this scene
    // needs instead: the pictures earlier scenes left go (a return to them decodes theirs again), the glyph pages
    // come back from their own copy, and this scene's reused pictures are uploaded again with the rest.
    ForgetLeftPictures();
    going.clear();
    remake = atlas_.Clear();  // empty now, as none of this scene's own pictures is packed
  }
  if (remake) {
    sizes.insert(sizes.end(), reusedSizes.begin(), reusedSizes.end());
    firsts.insert(firsts.end(), reusedFirsts.begin(), reusedFirsts.end());
    canvases_->RemakeAtlas(atlas_.NewPagesFor(sizes, {}));
  } else {
    atlas_.Reserve(*gpu_, canvases_->Atlas(), std::move(sizes), going);
  }
  // Uploaded now in the order the reservation packed them, tallest first: in drawing order the same pictures can
  // open a page more, and growing the texture then holds both its sizes at once.
  std::stable_sort(firsts.begin(), firsts.end(), [](auto& a, auto& b) { return a.second > b.second; });
  for (auto& first : firsts) TextureFor(*first.first);
}

void SceneRenderer::FollowScreenDensity() {
  const Vec2 screen = Screen().size;
  constexpr float kPacked = 2, kWorthRemaking = 1.05f;
  if (pictureScreen_.x > 0 &&
      PictureScaleFor(screen, kPacked) <= PictureScaleFor(pictureScreen_, kPacked) * kWorthRemaking)
    return;
  const bool first = pictureScreen_.x <= 0;
  pictureScreen_ = screen;
  if (first) return;
  // Pictures made for a less dense screen would show magnified: they go, and are made again as they are drawn.
  std::vector<const Sprite*> files;
  for (auto& [sprite, content] : contentOf_) files.push_back(sprite);
  for (const Sprite* sprite : files) ForgetUpload(sprite);
  ForgetLeftPictures();
  atlasSized_ = false;
}

void SceneRenderer::NoteDrawn(const Sprite& sprite, Vec2 pixels) {
  auto it = textures_.find(&sprite);
  if (it == textures_.end() || !it->second.scaled) return;
  Vec2& most = drawn_[&sprite];
  most = {std::max(most.x, std::abs(pixels.x)), std::max(most.y, std::abs(pixels.y))};
}

void SceneRenderer::MakeMagnifiedWhole() {
  // Drawn this much larger than its pixels, a picture made smaller shows softer than its packed pixels would.
  constexpr float kMagnifiedAbove = 1.1f;
  for (auto& [sprite, pixels] : drawn_) {
    auto it = textures_.find(sprite);
    auto content = contentOf_.find(sprite);
    if (it == textures_.end() || content == contentOf_.end()) continue;
    const Uploaded& uploaded = it->second;
    if (pixels.x <= uploaded.width * kMagnifiedAbove && pixels.y <= uploaded.height * kMagnifiedAbove) continue;
    whole_.insert(content->second);
    ForgetUpload(sprite);
  }
  drawn_.clear();
}

void SceneRenderer::Build(DrawList& list) {
  FreeUnheld(false);
  if (gpu_) FollowScreenDensity();
  if (gpu_) MakeMagnifiedWhole();
  if (gpu_ && !atlasSized_) SizeAtlas();
  // Lines and untextured shapes draw from the atlas's white block, so they batch with the text and pictures there.
  if (gpu_) list.DrawWhiteFrom(canvases_->Atlas().White());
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
      if (auto* s = ComponentAs<SpriteRenderer>(c.get()))
        items.push_back({s->sortingOrder, index++, s, nullptr, nullptr});
      if (auto* l = ComponentAs<LineRenderer>(c.get()))
        items.push_back({l->sortingOrder, index++, nullptr, l, nullptr});
      if (auto* p = ComponentAs<ParticleSystem>(c.get()))
        items.push_back({p->sortingOrder, index++, nullptr, nullptr, p});
      if (auto* t = ComponentAs<WorldText>(c.get()))
        items.push_back({t->sortingOrder, index++, nullptr, nullptr, nullptr, t});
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
    auto draw = [&](const Drawable& d) {
      if (d.sprite) {
        Mat4 m = DrawnTransform(d.sprite->Owner(), d.sprite->faceCamera, *cam);
        if (d.sprite->sprite) {
          AddSprite(list, *d.sprite, TextureFor(*d.sprite->sprite), m);
          NoteDrawn(*d.sprite->sprite, DrawnPixels(*d.sprite, *cam, m));
        } else {
          AddSprite(list, *d.sprite, TexturePlace(), m);
        }
      }
      if (d.line) AddLine(list, *d.line, d.line->sprite ? TextureFor(*d.line->sprite) : TexturePlace());
      if (d.particles)
        AddParticles(list, *d.particles, d.particles->sprite ? TextureFor(*d.particles->sprite) : TexturePlace());
      if (d.text) AddWorldText(list, *d.text, DrawnTransform(d.text->Owner(), d.text->faceCamera, *cam), *cam);
    };
    if (cam->orthographic) {
      // A flat stage: the meshes, then everything else by sorting order over them.
      AddMeshes(list, *cam, nullptr);
      for (const Drawable& d : items) draw(d);
      continue;
    }
    // In depth: the solid meshes write depth; sprites, texts, lines, particles and see-through meshes are tested
    // against it and drawn after them by sorting order, then the farthest first (along the view, so that things
    // standing side by side in one plane keep their scene order).
    std::vector<ClearMesh> clearMeshes;
    AddMeshes(list, *cam, &clearMeshes);
    list.SetDepthTested();
    struct Sorted {
      int order;
      float depth;
      const Drawable* item;
      const ClearMesh* mesh;
    };
    Mat4 view = cam->View();
    auto depthOf = [&](Vec3 world) { return view.TransformPoint(world).z; };
    std::vector<Sorted> sorted;
    sorted.reserve(items.size() + clearMeshes.size());
    for (const ClearMesh& m : clearMeshes) sorted.push_back({0, depthOf(m.centre), nullptr, &m});
    for (const Drawable& d : items) sorted.push_back({d.order, depthOf(DrawablePosition(d)), &d, nullptr});
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
      return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    for (const Sorted& s : sorted) {
      if (s.mesh)
        list.AddMesh(MeshDrawFor(*s.mesh->renderer, s.mesh->model, true));
      else
        draw(*s.item);
    }
  }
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
  DrawList& list = frame_;
  list.Clear();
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

void SceneRenderer::ForgetLeftPictures() {
  for (auto& [content, left] : left_) Release(left.uploaded);
  left_.clear();
}

void SceneRenderer::ForgetOlderLeft() {
  for (auto it = left_.begin(); it != left_.end();) {
    if (it->second.age < 2) {
      ++it;
      continue;
    }
    Release(it->second.uploaded);
    it = left_.erase(it);
  }
}

void SceneRenderer::SceneUnloaded() {
  // This scene's pictures made from files stay for the next two scenes (a restart finds them all, and so does a
  // lesson opened again from the browser); what is older goes now, and the rest go with the scene.
  for (auto& [content, left] : left_) ++left.age;
  for (auto it = left_.begin(); it != left_.end();) {
    if (it->second.age <= 2) {
      ++it;
      continue;
    }
    Release(it->second.uploaded);
    it = left_.erase(it);
  }
  for (auto& [sprite, uploaded] : textures_) {
    auto content = contentOf_.find(sprite);
    if (gpu_ && content != contentOf_.end() && left_.emplace(content->second, Left{uploaded, 1}).second) continue;
    Release(uploaded);
  }
  textures_.clear();
  contentOf_.clear();
  FreeUnheld(true);
  frameVersions_.clear();
  drawn_.clear();
  atlasSized_ = false;
}

}  // namespace explore
