#pragma once
// Rasterised glyphs packed into square pages. A page keeps one byte of coverage a pixel (a quarter of the picture
// it is drawn as: premultiplied white, coverage in every channel) and remembers the rectangle changed since the
// caller last uploaded it. The first page also holds a block of opaque white, so that untextured shapes can draw
// from the same texture as the text over them.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace explore {

struct AtlasGlyph {
  int page = -1;
  int x = 0, y = 0, width = 0, height = 0;  // in the page, from its top left
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  // A glyph already packed under this key, or absent.
  const AtlasGlyph* Find(uint64_t key) const;
  // Packs a coverage bitmap (one byte a pixel, rows top first). A bitmap larger than a page is refused (absent).
  std::optional<AtlasGlyph> Insert(uint64_t key, int width, int height, const uint8_t* coverage, int pitch);

  // The white block on the first page (made now if there is none yet): sampled anywhere inside, with smooth
  // filtering, it gives pure white.
  AtlasGlyph White();

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // A region of a page as it is drawn: premultiplied white, the coverage in every channel. Empty outside the page.
  Bitmap PagePixels(int page, const PixelRect& region) const;
  // The region changed since the last call (x, y from the top left), and forgets it.
  std::optional<PixelRect> TakeDirty(int page);

 private:
  struct Page {
    std::vector<uint8_t> coverage;  // kPageSize rows of kPageSize, top first
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::optional<PixelRect> dirty;
  };
  bool Place(Page& page, int w, int h, int* x, int* y);
  void AddPage();

  std::vector<Page> pages_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace explore
