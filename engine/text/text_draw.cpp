/*
 * Mirrors the pages of a glyph atlas into layers of one GPU texture and turns laid-out glyphs into
 * quads that sample it. Sync gives each new page a layer through Grow, the same counter that
 * serves AddLayer, so glyph and picture layers may alternate. AppendText finds a glyph's layer by
 * its page, so Sync has to run first.
 */
#include "engine/text/text_draw.h"

#include <algorithm>

namespace explore {

// Returns the old count as the new layer's index: with two layers made, calls give 0 and 1, and
// the third adds a layer and gives 2. On failure the count is unchanged, so a later call can try
// again.
int AtlasTextures::Grow(Gpu& gpu) {
  constexpr int kPage = GlyphAtlas::kPageSize;
  if (texture_ == kWhiteTexture) {
    texture_ = gpu.CreateLayeredTexture(kPage, kPage, kFirstLayers);
    if (texture_ == kWhiteTexture) return -1;
  } else if (layers_ >= gpu.LayerCount(texture_) && !gpu.AddLayers(texture_, 1)) {
    return -1;
  }
  return layers_++;
}

int AtlasTextures::AddLayer(Gpu& gpu) { return Grow(gpu); }

bool AtlasTextures::Reserve(Gpu& gpu, int layers) {
  constexpr int kPage = GlyphAtlas::kPageSize;
  const int wanted = layers_ + std::max(layers, 0);
  if (texture_ == kWhiteTexture) {
    // The first glyph page will take a layer too.
    texture_ = gpu.CreateLayeredTexture(kPage, kPage, std::max(wanted + 1, kFirstLayers));
    return texture_ != kWhiteTexture;
  }
  // With 1 layer handed out, 2 made and 3 asked for, wanted is 4 and two are added.
  const int have = gpu.LayerCount(texture_);
  return wanted <= have || gpu.AddLayers(texture_, wanted - have);
}

bool AtlasTextures::Remake(Gpu& gpu, GlyphAtlas& atlas, int layers) {
  if (texture_ == kWhiteTexture) return Reserve(gpu, layers);
  const int wanted = std::max(atlas.PageCount() + std::max(layers, 0), kFirstLayers);
  if (!gpu.RemakeLayers(texture_, wanted)) return false;
  // Only after the remake succeeds are the layers forgotten. Sync then sees every page as new,
  // numbers them from 0 and uploads them whole.
  layers_ = 0;
  pageLayers_.clear();
  Sync(gpu, atlas);
  return true;
}

int AtlasTextures::LayerOfPage(int page) const {
  return page >= 0 && page < static_cast<int>(pageLayers_.size()) ? pageLayers_[page] : -1;
}

void AtlasTextures::Sync(Gpu& gpu, GlyphAtlas& atlas) {
  constexpr int kPage = GlyphAtlas::kPageSize, kBandRows = 128;
  // Fetched before the loop counts pages, so if this call makes the first page, it is uploaded in
  // the same pass.
  const AtlasGlyph white = atlas.White();
  for (int page = 0; page < atlas.PageCount(); ++page) {
    // Taken for new pages too, since their full upload covers it; otherwise the next Sync would
    // send the same pixels again.
    std::optional<PixelRect> dirty = atlas.TakeDirty(page);
    if (page >= static_cast<int>(pageLayers_.size())) {
      int layer = Grow(gpu);
      if (layer < 0) return;
      pageLayers_.push_back(layer);
      // The whole page (another GPU may have taken what changed), a band of rows at a time, so that the page is
      // never held whole as a picture.
      for (int row = 0; row < kPage; row += kBandRows)
        gpu.UpdateTexture(texture_, 0, row, atlas.PagePixels(page, {0, row, kPage, std::min(kBandRows, kPage - row)}),
                          true, layer);
      continue;
    }
    if (!dirty) continue;
    gpu.UpdateTexture(texture_, dirty->x, dirty->y, atlas.PagePixels(page, *dirty), true, pageLayers_[page]);
  }
  constexpr float kSide = kPage;
  // A point at the block's centre with no width or height, so every corner of a shape samples the
  // same white texel.
  white_ = {texture_,
            LayerOfPage(white.page),
            {(white.x + white.width / 2.0f) / kSide, (white.y + white.height / 2.0f) / kSide, 0, 0}};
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
    // The layout's own alpha is scaled, not replaced: 0.5 drawn at 0.5 gives 0.25.
    q.color = g.color.WithAlpha(g.color.a * alpha);
    q.texture = atlas.Texture();
    q.layer = layer;
    list.AddQuad(q);
  }
}

}  // namespace explore
