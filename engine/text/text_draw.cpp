#include "engine/text/text_draw.h"

#include <cstring>

namespace explore {

void AtlasTextures::Sync(Gpu& gpu, GlyphAtlas& atlas) {
  for (int page = 0; page < atlas.PageCount(); ++page) {
    std::optional<PixelRect> dirty = atlas.TakeDirty(page);
    if (page >= static_cast<int>(pages_.size())) {
      pages_.push_back(gpu.CreateTexture(atlas.PagePixels(page), TextureFilter::Smooth, true));
      continue;
    }
    if (!dirty) continue;
    const Bitmap& pixels = atlas.PagePixels(page);
    Bitmap part(dirty->width, dirty->height);
    for (int row = 0; row < dirty->height; ++row) {
      std::memcpy(part.Pixel(0, row), pixels.Pixel(dirty->x, dirty->y + row), static_cast<size_t>(dirty->width) * 4);
    }
    gpu.UpdateTexture(pages_[page], dirty->x, dirty->y, part, true);
  }
}

void AppendText(DrawList& list, const TextLayout& layout, const Mat4& transform, const std::vector<int>& pageTextures,
                float alpha) {
  for (const GlyphQuad& g : layout.glyphs) {
    if (g.page < 0 || g.page >= static_cast<int>(pageTextures.size())) continue;
    Quad q;
    const Rect& r = g.rect;
    q.corners[0] = transform.TransformPoint({r.x, r.y, 0});
    q.corners[1] = transform.TransformPoint({r.x + r.width, r.y, 0});
    q.corners[2] = transform.TransformPoint({r.x + r.width, r.y + r.height, 0});
    q.corners[3] = transform.TransformPoint({r.x, r.y + r.height, 0});
    q.uv = g.uv;
    q.color = g.color.WithAlpha(g.color.a * alpha);
    q.texture = pageTextures[g.page];
    list.AddQuad(q);
  }
}

}  // namespace explore
