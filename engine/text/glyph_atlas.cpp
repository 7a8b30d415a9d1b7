/*
 * Packs glyph bitmaps into square pages, filling shelves from left to right and from the top down.
 * Insert looks up the key, asks Place for room on the last page, opens another page if there is
 * none, then copies the coverage and widens the page's dirty rectangle. Once a new page is opened,
 * earlier ones receive no more glyphs. AddPage calls back into Insert to put the white block on
 * the first page ahead of any glyph.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace explore {
namespace {

// Empty pixels around each glyph so smooth sampling never picks up a neighbour.
constexpr int kPadding = 1;
// The white block: its middle texels are white and so are all their neighbours, whatever point inside is sampled.
constexpr int kWhiteSize = 4;
constexpr uint64_t kWhiteKey = ~0ull;  // no glyph key: those carry a face index in their upper bits

}  // namespace

void GlyphAtlas::AddPage() {
  pages_.push_back({std::vector<uint8_t>(static_cast<size_t>(kPageSize) * kPageSize), 0, 0, 0, std::nullopt});
  if (pages_.size() > 1) return;
  std::vector<uint8_t> white(kWhiteSize * kWhiteSize, 255);
  // The page is already in pages_ here, so this Insert does not call AddPage again.
  Insert(kWhiteKey, kWhiteSize, kWhiteSize, white.data(), kWhiteSize);
}

AtlasGlyph GlyphAtlas::White() {
  if (pages_.empty()) AddPage();
  // The block comes with the first page and no glyph is ever erased, so the lookup cannot fail.
  return *Find(kWhiteKey);
}

const AtlasGlyph* GlyphAtlas::Find(uint64_t key) const {
  auto it = glyphs_.find(key);
  return it == glyphs_.end() ? nullptr : &it->second;
}

// A shelf is as tall as its tallest box so far. On an empty page, 24 boxes of 42 by 32 take 1008
// of 1024 pixels; the 25th would reach 1050, so it starts a new shelf at y = 32.
bool GlyphAtlas::Place(Page& page, int w, int h, int* x, int* y) {
  if (page.shelfX + w > kPageSize) {
    page.shelfY += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  if (page.shelfY + h > kPageSize) return false;
  *x = page.shelfX;
  *y = page.shelfY;
  page.shelfX += w;
  page.shelfHeight = std::max(page.shelfHeight, h);
  return true;
}

std::optional<AtlasGlyph> GlyphAtlas::Insert(uint64_t key, int width, int height, const uint8_t* coverage, int pitch) {
  if (const AtlasGlyph* known = Find(key)) return *known;
  const int w = width + 2 * kPadding, h = height + 2 * kPadding;
  // This limit lets the second Place below go unchecked: a page after the first starts empty, so
  // any box up to 1024 fits. The largest glyph side is therefore 1022.
  if (width < 0 || height < 0 || w > kPageSize || h > kPageSize) return std::nullopt;
  int x = 0, y = 0;
  if (pages_.empty()) AddPage();
  if (!Place(pages_.back(), w, h, &x, &y)) {
    AddPage();
    Place(pages_.back(), w, h, &x, &y);
  }
  // Taken only now, because AddPage can move the pages in memory.
  Page& page = pages_.back();
  for (int row = 0; row < height; ++row)
    std::copy_n(coverage + static_cast<ptrdiff_t>(row) * pitch, width,
                page.coverage.begin() + static_cast<ptrdiff_t>(y + kPadding + row) * kPageSize + x + kPadding);
  PixelRect changed{x, y, w, h};
  // Grows to cover both: the white block's 6 by 6 at (0, 0) and a 12 by 12 box at (6, 0) give 18
  // by 12.
  if (page.dirty) {
    int x0 = std::min(page.dirty->x, x), y0 = std::min(page.dirty->y, y);
    int x1 = std::max(page.dirty->x + page.dirty->width, x + w);
    int y1 = std::max(page.dirty->y + page.dirty->height, y + h);
    changed = {x0, y0, x1 - x0, y1 - y0};
  }
  page.dirty = changed;
  AtlasGlyph glyph{static_cast<int>(pages_.size()) - 1, x + kPadding, y + kPadding, width, height};
  glyphs_[key] = glyph;
  return glyph;
}

Bitmap GlyphAtlas::PagePixels(int page, const PixelRect& region) const {
  // A region that sticks out even in part is refused whole, not clipped.
  if (page < 0 || page >= PageCount() || region.width <= 0 || region.height <= 0 || region.x < 0 || region.y < 0 ||
      region.x + region.width > kPageSize || region.y + region.height > kPageSize)
    return {};
  const std::vector<uint8_t>& coverage = pages_[page].coverage;
  Bitmap out(region.width, region.height);
  for (int row = 0; row < region.height; ++row) {
    const uint8_t* from = coverage.data() + static_cast<size_t>(region.y + row) * kPageSize + region.x;
    uint8_t* to = out.Pixel(0, row);
    for (int col = 0; col < region.width; ++col, to += 4) to[0] = to[1] = to[2] = to[3] = from[col];
  }
  return out;
}

std::optional<PixelRect> GlyphAtlas::TakeDirty(int page) {
  if (page < 0 || page >= PageCount()) return std::nullopt;
  std::optional<PixelRect> dirty = pages_[page].dirty;
  pages_[page].dirty.reset();
  return dirty;
}

}  // namespace explore
