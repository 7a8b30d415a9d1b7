#include "engine/ui/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/text_draw.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tree.h"

namespace explore {

namespace {

constexpr int kArcSegments = 8;      // per corner: smooth at 24 px radius
constexpr int kRadialSegments = 96;  // for a whole turn
constexpr int kShadowRings = 4;
constexpr float kShadowAlpha = 0.035f;
constexpr float kShadowDrop = 3;  // design pixels down
// No colour tag gives a negative channel, so glyphs in this colour are the ones that take the label's own.
constexpr Color kLabelInk{-1, -1, -1, -1};

Color Premultiplied(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

Rect Inset(Rect r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// The point where a ray from the centre at `angle` (radians) leaves the rectangle.
Vec2 EdgePoint(Rect r, float angle) {
  Vec2 c = r.Center();
  float cx = std::cos(angle), cy = std::sin(angle);
  float hw = r.width / 2, hh = r.height / 2;
  float tx = std::fabs(cx) > 1e-6f ? hw / std::fabs(cx) : 1e30f;
  float ty = std::fabs(cy) > 1e-6f ? hh / std::fabs(cy) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + cx * t, c.y + cy * t};
}

Vec2 UvAt(Rect r, Vec2 p) { return {(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}; }

std::optional<PixelRect> ToPixels(const MaskClip& clip) {
  if (!clip.clipped) return std::nullopt;
  int x0 = static_cast<int>(std::floor(clip.rect.x)), y0 = static_cast<int>(std::floor(clip.rect.y));
  int x1 = static_cast<int>(std::ceil(clip.rect.x + clip.rect.width));
  int y1 = static_cast<int>(std::ceil(clip.rect.y + clip.rect.height));
  return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

namespace {
constexpr int kRoundedRing = 4 * (kArcSegments + 1);

// The corners' directions and the fan's triangles are the same for every rounded rectangle: worked out once.
struct RoundedFan {
  float cos[kRoundedRing], sin[kRoundedRing];
  uint32_t indices[3 * kRoundedRing];
  RoundedFan() {
    int k = 0;
    for (int corner = 0; corner < 4; ++corner)
      for (int i = 0; i <= kArcSegments; ++i, ++k) {
        float a = (corner * 90.0f + i * 90.0f / kArcSegments) * kDegToRad;
        cos[k] = std::cos(a);
        sin[k] = std::sin(a);
      }
    for (uint32_t i = 0; i < kRoundedRing; ++i) {
      indices[3 * i] = 0;
      indices[3 * i + 1] = 1 + i;
      indices[3 * i + 2] = 1 + (i + 1) % kRoundedRing;
    }
  }
};
}  // namespace

void AddRoundedRect(DrawList& list, Rect r, float radius, Color color, float z) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  if (radius < 0.5f) {
    list.AddRect(r, color, kWhiteTexture, {0, 0, 1, 1}, z);
    return;
  }
  static const RoundedFan fan;
  Vertex v[1 + kRoundedRing];
  v[0] = {{r.Center().x, r.Center().y, z}, {0.5f, 0.5f}, color};
  const Vec2 centres[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius},
                           {r.x + radius, r.y + radius},
                           {r.x + r.width - radius, r.y + radius}};
  for (int k = 0; k < kRoundedRing; ++k) {
    const Vec2& centre = centres[k / (kArcSegments + 1)];
    Vec2 p{centre.x + fan.cos[k] * radius, centre.y + fan.sin[k] * radius};
    v[1 + k] = {{p.x, p.y, z}, UvAt(r, p), color};
  }
  list.AddTriangles(v, fan.indices);
}

struct CanvasDrawer::State {
  Gpu* gpu = nullptr;
  AtlasTextures atlas;
  // The last call's layers, and what they were laid out for.
  std::vector<UiLayer> layers;
  const World* laidOutWorld = nullptr;
  uint64_t laidOutFrame = 0, laidOutStructure = 0, laidOutPass = 0;
  int laidOutUpTo = INT_MAX;

  TextureSource textures;

  TexturePlace TextureOf(const Sprite& sprite, Vec2 drawnPixels = {}) {
    if (textures) return textures(sprite, drawnPixels);
    if (!gpu || sprite.decodeFailed) return kWhiteTexture;
    if (!sprite.frame.empty()) return FrameTexture(sprite);
    if (sprite.texture) return *sprite.texture;
    std::string error;
    auto bitmap = DecodeImage(sprite.png, &error);
    if (!bitmap) {
      sprite.decodeFailed = true;
      Log::Warning("Cannot decode the picture " + sprite.name + ": " + error);
      return kWhiteTexture;
    }
    sprite.texture = gpu->CreateTexture(*bitmap);
    return *sprite.texture;
  }

  // A picture made at run time: uploaded again whenever its frame has changed.
  TextureId FrameTexture(const Sprite& sprite) {
    if (sprite.texture && sprite.uploadedVersion == sprite.frameVersion) return *sprite.texture;
    Bitmap pixels;
    pixels.width = sprite.pixelWidth;
    pixels.height = sprite.pixelHeight;
    pixels.rgba = sprite.frame;
    if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) return kWhiteTexture;
    sprite.uploadedVersion = sprite.frameVersion;
    if (sprite.texture && gpu->UpdateTexture(*sprite.texture, 0, 0, pixels)) return *sprite.texture;
    sprite.texture = gpu->CreateTexture(pixels);
    return *sprite.texture;
  }

  void DrawImage(DrawList& list, const Image& image, Rect r, float s) {
    Color c = image.DrawnColor();
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    float alpha = c.a / std::max(image.color.a, 1e-6f);
    float radius = image.cornerRadius * s;
    if (image.shadow)
      for (int i = kShadowRings; i >= 1; --i) {
        Rect ring = Inset(r, -i * 2 * s);
        ring.y -= kShadowDrop * s;
        AddRoundedRect(list, ring, radius + i * 2 * s, {0.06f, 0.09f, 0.19f, kShadowAlpha * alpha});
      }
    if (image.outlineWidth > 0) {
      AddRoundedRect(list, r, radius, Premultiplied(image.outlineColor, alpha));
      float w = image.outlineWidth * s;
      r = Inset(r, w);
      radius = std::max(0.0f, radius - w);
    }
    const bool whole = image.kind != ImageKind::Sliced || image.border <= 0;
    TexturePlace texture =
        image.sprite ? TextureOf(*image.sprite, whole ? Vec2{r.width, r.height} : Vec2{}) : TexturePlace();
    if (image.kind == ImageKind::Filled) {
      DrawFilled(list, image, r, radius, c, texture);
    } else if (image.kind == ImageKind::Sliced && image.sprite && image.border > 0) {
      DrawSliced(list, image, r, s, c, texture);
    } else if (image.sprite) {
      list.AddRect(r, c, texture);
    } else {
      AddRoundedRect(list, r, radius, c);
    }
  }

  void DrawFilled(DrawList& list, const Image& image, Rect r, float radius, Color c, const TexturePlace& texture) {
    float t = image.FillAmount();
    if (t <= 0) return;
    if (image.fillMethod != FillMethod::Radial) {
      bool across = image.fillMethod == FillMethod::Horizontal;
      Rect part = across ? Rect{r.x, r.y, r.width * t, r.height} : Rect{r.x, r.y, r.width, r.height * t};
      if (image.sprite)
        list.AddRect(part, c, texture, across ? Rect{0, 0, t, 1} : Rect{0, 1 - t, 1, t});
      else
        AddRoundedRect(list, part, radius, c);
      return;
    }
    // From the top, clockwise unless told otherwise, as a fan to the rectangle's edge.
    std::vector<Vertex> v;
    Vec2 centre = r.Center();
    v.push_back({{centre.x, centre.y, 0}, {0.5f, 0.5f}, c});
    int steps = std::max(1, static_cast<int>(std::ceil(kRadialSegments * t)));
    float dir = image.clockwise ? -1.0f : 1.0f;
    // A round picture sweeps its circle; any other its rectangle.
    bool round = radius >= std::min(r.width, r.height) / 2 - 0.5f;
    for (int i = 0; i <= steps; ++i) {
      float a = (90.0f + dir * 360.0f * t * i / steps) * kDegToRad;
      Vec2 p =
          round ? Vec2{centre.x + std::cos(a) * r.width / 2, centre.y + std::sin(a) * r.height / 2} : EdgePoint(r, a);
      v.push_back({{p.x, p.y, 0}, UvAt(r, p), c});
    }
    std::vector<uint32_t> idx;
    for (int i = 0; i < steps; ++i)
      idx.insert(idx.end(), {0u, static_cast<uint32_t>(1 + i), static_cast<uint32_t>(2 + i)});
    list.AddTriangles(v, idx, texture);
  }

  void DrawSliced(DrawList& list, const Image& image, Rect r, float s, Color c, const TexturePlace& texture) {
    const Sprite& sp = *image.sprite;
    float b = std::min({image.border * s, r.width / 2, r.height / 2});
    float bu = sp.pixelWidth > 0 ? image.border * sp.designScale / sp.pixelWidth : 0;
    float bv = sp.pixelHeight > 0 ? image.border * sp.designScale / sp.pixelHeight : 0;
    const float xs[4] = {r.x, r.x + b, r.x + r.width - b, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - b, r.y + r.height};
    const float us[4] = {0, bu, 1 - bu, 1};
    const float vs[4] = {1, 1 - bv, bv, 0};  // v runs down the picture
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        list.AddRect({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, c, texture,
                     {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]});
  }

  void DrawLabel(DrawList& list, const Label& label, Rect r, float s) {
    if (!gpu || label.text.empty()) return;
    Color c = label.DrawnColor();
    if (c.a <= 0 || s <= 0) return;
    // Laid out in a stand-in colour, so a label that fades or is tinted finds its kept layout instead of being
    // shaped again every frame; its glyphs then take the drawn colour, and those a colour tag set keep theirs.
    TextLayout layout = LayoutText(label.text, ToTextStyle(label.Format(), kLabelInk), r.width / s, r.height / s, s);
    for (GlyphQuad& glyph : layout.glyphs)
      if (glyph.color == kLabelInk) glyph.color = c;
    atlas.Sync(*gpu, DefaultTextEngine().Atlas());
    AppendText(list, layout, Mat4::Trs({r.x, r.y, 0}, Quat::Identity(), {s, s, 1}), atlas);
  }
};

CanvasDrawer::CanvasDrawer(Gpu* gpu, TextureSource textures) : state_(std::make_unique<State>()) {
  state_->gpu = gpu;
  state_->textures = std::move(textures);
}
CanvasDrawer::~CanvasDrawer() = default;

AtlasTextures& CanvasDrawer::Atlas() {
  if (state_->gpu) state_->atlas.Sync(*state_->gpu, DefaultTextEngine().Atlas());
  return state_->atlas;
}

void CanvasDrawer::RemakeAtlas(int picturePages) {
  if (state_->gpu) state_->atlas.Remake(*state_->gpu, DefaultTextEngine().Atlas(), picturePages);
}

void CanvasDrawer::Append(DrawList& list, const World& world, const Mat4& worldViewProjection, int minOrder,
                          int maxOrder) {
  // The scene renderer draws the backdrops, then the world, then the other canvases: the second call of a frame, for
  // orders above the first's, finds the canvases as the first left them, and nothing between moves an element.
  State& kept = *state_;
  bool same = kept.laidOutWorld == &world && kept.laidOutFrame == Time::Frame() &&
              kept.laidOutStructure == StructureVersion() && kept.laidOutPass == LayoutPass() &&
              kept.laidOutUpTo < minOrder;
  if (!same) {
    LayoutCanvases(world);
    kept.layers = CollectLayers(world);
  }
  kept.laidOutWorld = &world;
  kept.laidOutFrame = Time::Frame();
  kept.laidOutStructure = StructureVersion();
  kept.laidOutPass = LayoutPass();
  kept.laidOutUpTo = maxOrder;
  if (state_->gpu) list.DrawWhiteFrom(Atlas().White());
  Mat4 screen = Mat4::Ortho(0, Screen().size.x, 0, Screen().size.y, -1000, 1000);
  for (const UiLayer& layer : kept.layers) {
    int order = layer.canvas->sortOrder;
    if (order < minOrder || order > maxOrder) continue;
    const bool inWorld = layer.canvas->mode == CanvasMode::World;
    const Mat4& vp = inWorld ? worldViewProjection : screen;
    // A world canvas stands in the world by its top canvas's pose (see drawn_frame.h).
    Mat4 standing;
    if (inWorld) standing = WorldCanvasTurn(*TopCanvasOf(layer.canvas->Owner()));
    std::optional<PixelRect> scissor;
    list.BeginLayer(vp);
    for (Object* o : layer.elements) {
      auto* rect = o->Get<RectLayout>();
      if (!rect) continue;
      // What the pass above placed is still true here; a world canvas's elements are placed now.
      const RectLayout::Placed& placed = rect->LastPlaced();
      bool fresh = placed.pass == LayoutPass();
      std::optional<PixelRect> clip = fresh && !placed.masked ? std::nullopt : ToPixels(ClipOf(*o));
      if (clip != scissor) {
        scissor = clip;
        list.BeginLayer(vp, scissor);
      }
      Rect r = fresh ? placed.rect : rect->ScreenRect();
      float s = fresh ? placed.scale : rect->Scale();
      const size_t first = list.Vertices().size();
      for (auto& component : o->Components()) {
        if (!component->Enabled()) continue;
        if (auto* image = ComponentAs<Image>(component.get())) state_->DrawImage(list, *image, r, s);
        if (auto* label = ComponentAs<Label>(component.get())) state_->DrawLabel(list, *label, r, s);
      }
      // Drawn upright as laid out, then turned and mirrored as the element and those above it are.
      if (list.Vertices().size() > first) {
        const Mat4 frame = inWorld ? standing * FrameOnCanvas(*o) : fresh ? placed.frame : FrameOnCanvas(*o);
        if (!IsUpright(frame)) list.TransformSince(first, frame);
      }
    }
  }
}

}  // namespace explore
