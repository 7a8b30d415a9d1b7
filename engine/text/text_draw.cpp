#include "engine/text/text_draw.h"

#include <cstring>

namespace explore {

int AtlasTextures::Grow(Gpu& gpu) {
  constexpr int kPage = GlyphAtlas::kPageSize;
  if (texture_ == kWhiteTexture) {
    texture_ = gpu.CreateLayeredTexture(kPage, kPage, 1);
    if (texture_ == kWhiteTexture) return -1;
  } else if (!gpu.AddLayers(texture_, 1)) {
    return -1;
  }
  return layers_++;
}

int AtlasTextures::AddLayer(Gpu& gpu) { return Grow(gpu); }

int AtlasTextures::LayerOfPage(int page) const {
  return page >= 0 && page < static_cast<int>(pageLayers_.size()) ? pageLayers_[page] : -1;
}

void AtlasTextures::Sync(Gpu& gpu, GlyphAtlas& atlas) {
  const AtlasGlyph white = atlas.White();
  for (int page = 0; page < atlas.PageCount(); ++page) {
    std::optional<PixelRect> dirty = atlas.TakeDirty(page);
    if (page >= static_cast<int>(pageLayers_.size())) {
      int layer = Grow(gpu);
      if (layer < 0) return;
      pageLayers_.push_back(layer);
      gpu.UpdateTexture(texture_, 0, 0, atlas.PagePixels(page), true, layer);
      continue;
    }
    if (!dirty) continue;
    const Bitmap& pixels = atlas.PagePixels(page);
    Bitmap part(dirty->width, dirty->height);
    for (int row = 0; row < dirty->height; ++row) {
      std::memcpy(part.Pixel(0, row), pixels.Pixel(dirty->x, dirty->y + row), static_cast<size_t>(dirty->width) * 4);
    }
    gpu.UpdateTexture(texture_, dirty->x, dirty->y, part, true, pageLayers_[page]);
  }
  constexpr float kPage = GlyphAtlas::kPageSize;
  white_ = {texture_,
            LayerOfPage(white.page),
            {(white.x + white.width / 2.0f) / kPage, (white.y + white.height / 2.0f) / kPage, 0, 0}};
}

void AppendText(DrawList& list, const TextLayout& layout, const Mat4& transform, const AtlasTextures& atlas,
                float alpha) {
  for (const GlyphQuad& g : layout.glyphs) {
    int layer = atlas.LayerOfPage(g.page);
    if (layer < 0) continue;
    Quad q;
    const Rect& r = g.rect;
    q.corners[0] = transform.TransformPoint({r.x, r.y, 0});
    q.corners[1] = transform.TransformPoint({r.x + r.width, r.y, 0});
    q.corners[2] = transform.TransformPoint({r.x + r.width, r.y + r.height, 0});
    q.corners[3] = transform.TransformPoint({r.x, r.y + r.height, 0});
    q.uv = g.uv;
    q.color = g.color.WithAlpha(g.color.a * alpha);
    q.texture = atlas.Texture();
    q.layer = layer;
    list.AddQuad(q);
  }
}

}  // namespace explore
