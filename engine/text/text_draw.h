#pragma once
// Putting laid-out text into a frame: the atlas becomes one layered texture, glyphs become quads.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace explore {

// The shared atlas on one GPU: a single layered texture whose layers are the glyph pages and the pages of pictures
// that others pack (a scene's small pictures). Everything drawn from it, text, pictures and the white block under
// untextured shapes, batches into one draw call. Layers are handed out in order and never move, so a quad recorded
// earlier stays true when the texture grows. Call Sync before rendering a frame with text.
//
// Growing copies every layer into a larger texture, so for a moment both are held. The texture is therefore made
// with room for the first glyph page and the first page of pictures, which nearly every scene has (the shell's own
// buttons are pictures), a scene that knows it needs more pages reserves them all at once (Reserve) rather than
// growing a layer at a time, and one whose pictures need none of the others' makes it again (Remake).
class AtlasTextures {
 public:
  // Uploads what changed on the glyph pages, giving new pages their layers. The first page (with the white block)
  // is made if there is none yet.
  void Sync(Gpu& gpu, GlyphAtlas& atlas);
  // A new, transparent layer for someone else's page (growing the texture when it has no spare one); -1 without
  // a texture.
  int AddLayer(Gpu& gpu);
  // Makes room for this many more layers than are handed out, in one step; false without a texture.
  bool Reserve(Gpu& gpu, int layers);
  // Makes the texture again with the glyph pages and room for this many more layers, never holding the old one
  // alongside (as growing does). Every layer handed out to others is lost with what it held; the glyph pages are
  // uploaded again from the atlas's own copy. Without a texture yet, makes one as Reserve does.
  bool Remake(Gpu& gpu, GlyphAtlas& atlas, int layers);

  // The layered texture; kWhiteTexture before the first Sync.
  TextureId Texture() const { return texture_; }
  // The layer of a glyph page, or -1 for a page not synced yet.
  int LayerOfPage(int page) const;
  // The white block's place, for DrawList::DrawWhiteFrom; the white texture before the first Sync.
  TexturePlace White() const { return white_; }

 private:
  int Grow(Gpu& gpu);

  static constexpr int kFirstLayers = 2;
  TextureId texture_ = kWhiteTexture;
  int layers_ = 0;  // handed out; the texture may have more
  std::vector<int> pageLayers_;
  TexturePlace white_;
};

// Adds the layout's glyphs to the list's current layer, the box's coordinates mapped through transform. Glyphs on a
// page without a layer draw nothing.
void AppendText(DrawList& list, const TextLayout& layout, const Mat4& transform, const AtlasTextures& atlas,
                float alpha = 1);

}  // namespace explore
