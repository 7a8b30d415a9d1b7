#pragma once
// Putting laid-out text into a frame: atlas pages become textures, glyphs become quads.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace explore {

// Keeps one texture per atlas page, uploading only what changed. Call Sync before rendering a frame with text.
class AtlasTextures {
 public:
  void Sync(Gpu& gpu, GlyphAtlas& atlas);
  // Texture ids by page, for AppendText.
  const std::vector<int>& Pages() const { return pages_; }

 private:
  std::vector<int> pages_;
};

// Adds the layout's glyphs to the list's current layer, the box's coordinates mapped through transform. Glyphs on a
// page without a texture draw nothing.
void AppendText(DrawList& list, const TextLayout& layout, const Mat4& transform, const std::vector<int>& pageTextures,
                float alpha = 1);

}  // namespace explore
