/*
 * Packs small pictures into square pages and uploads each one to the atlas texture layer that
 * stands for its page. Add wraps a picture in a gutter, asks the packer for a spot, gets layers
 * for pages that have none, then uploads and returns texture coordinates. A page's number is its
 * index in layers_, so the packer and that list must be reset together. Space is kept as counts
 * per shelf, so a spot handed out by Place has to come back through Release before its room is
 * reused.
 */
#include "engine/render/picture_atlas.h"

#include <algorithm>

#include "engine/render/gpu.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_draw.h"

namespace explore {
namespace {

// A shelf this much taller than a picture still takes it before a new shelf is opened.
constexpr float kShelfSlack = 1.25f;

}  // namespace

std::optional<ShelfPacker::Spot> ShelfPacker::OnShelf(int page, int shelf, int width, int height) {
  Shelf& s = pages_[page].shelves[shelf];
  if (s.height < height || s.used + width > pageSize_) return std::nullopt;
  Spot spot{page, shelf, s.used, s.y, width, height};
  s.used += width;
  ++s.live;
  ++live_;
  return spot;
}

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > pageSize_ || height > pageSize_) return std::nullopt;
  // The lowest shelf with room that wastes little height; else a new shelf; else any shelf with room.
  auto best = [&](float slack) -> std::optional<std::pair<int, int>> {
    std::optional<std::pair<int, int>> found;
    int foundHeight = 0;
    for (int p = 0; p < PageCount(); ++p)
      for (int i = 0; i < static_cast<int>(pages_[p].shelves.size()); ++i) {
        const Shelf& s = pages_[p].shelves[i];
        // With slack 1.25, a 40-pixel-high rectangle takes shelves 40 to 50 high and leaves a
        // 51-pixel one alone.
        if (s.height < height || s.height > height * slack || s.used + width > pageSize_) continue;
        if (!found || s.height < foundHeight) {
          found = {p, i};
          foundHeight = s.height;
        }
      }
    return found;
  };
  if (auto snug = best(kShelfSlack)) return OnShelf(snug->first, snug->second, width, height);
  for (int p = 0; p < PageCount(); ++p) {
    Page& page = pages_[p];
    if (page.bottom + height > pageSize_) continue;
    page.shelves.push_back({page.bottom, height, 0, 0});
    page.bottom += height;
    return OnShelf(p, static_cast<int>(page.shelves.size()) - 1, width, height);
  }
  // Slack as large as the page lifts the height limit, since no shelf is taller than a page.
  if (auto loose = best(static_cast<float>(pageSize_))) return OnShelf(loose->first, loose->second, width, height);
  pages_.push_back({});
  Page& page = pages_.back();
  page.shelves.push_back({0, height, 0, 0});
  page.bottom = height;
  return OnShelf(PageCount() - 1, 0, width, height);
}

void ShelfPacker::Release(const Spot& spot) {
  if (spot.page < 0 || spot.page >= PageCount()) return;
  Page& page = pages_[spot.page];
  if (spot.shelf < 0 || spot.shelf >= static_cast<int>(page.shelves.size())) return;
  Shelf& shelf = page.shelves[spot.shelf];
  if (shelf.live <= 0) return;
  --live_;
  // Room returns only when the shelf's last rectangle goes; a gap between live ones stays closed.
  if (--shelf.live > 0) return;
  shelf.used = 0;
  // Only trailing shelves are dropped, so the indices in live spots stay valid. An empty shelf
  // above a live one keeps its height until those below it go too. Pages themselves stay.
  while (!page.shelves.empty() && page.shelves.back().live == 0) {
    page.bottom = page.shelves.back().y;
    page.shelves.pop_back();
  }
}

Bitmap WithGutter(const Bitmap& picture, int gutter) {
  Bitmap out(picture.width + 2 * gutter, picture.height + 2 * gutter);
  for (int y = 0; y < out.height; ++y) {
    // With gutter 1 and height 10, output rows 0 and 11 read picture rows 0 and 9. The picture
    // must have at least one pixel, or the clamp's bounds cross.
    int from = std::clamp(y - gutter, 0, picture.height - 1);
    for (int x = 0; x < out.width; ++x) {
      const uint8_t* p = picture.Pixel(std::clamp(x - gutter, 0, picture.width - 1), from);
      std::copy(p, p + 4, out.Pixel(x, y));
    }
  }
  return out;
}

std::optional<PictureAtlas::Picture> PictureAtlas::Add(Gpu& gpu, AtlasTextures& atlas, const Bitmap& picture) {
  static_assert(kPageSize == GlyphAtlas::kPageSize, "pictures share the glyph pages' layers");
  if (!Fits(picture.width, picture.height)) return std::nullopt;
  Bitmap cell = WithGutter(picture, kGutter);
  std::optional<ShelfPacker::Spot> spot = packer_.Place(cell.width, cell.height);
  if (!spot) return std::nullopt;
  while (static_cast<int>(layers_.size()) <= spot->page) {
    int layer = atlas.AddLayer(gpu);
    if (layer < 0) {
      // The page stays in the packer without a layer, so a later Add that lands there asks for one
      // again.
      packer_.Release(*spot);
      return std::nullopt;
    }
    layers_.push_back(layer);
  }
  const int layer = layers_[spot->page];
  gpu.UpdateTexture(atlas.Texture(), spot->x, spot->y, cell, true, layer);
  constexpr float kPage = kPageSize;
  const float x = spot->x + kGutter, y = spot->y + kGutter;
  Rect uv{x / kPage, y / kPage, picture.width / kPage, picture.height / kPage};
  // A 96-pixel-wide picture in a cell at x 0 has uv from 1 to 97 and limit from 1.5 to 96.5, in
  // 1024ths.
  Rect limit{(x + 0.5f) / kPage, (y + 0.5f) / kPage, (picture.width - 1) / kPage, (picture.height - 1) / kPage};
  return Picture{{atlas.Texture(), layer, uv, limit}, *spot};
}

int PictureAtlas::NewPagesFor(std::vector<std::pair<int, int>> sizes, const std::vector<Picture>& going) const {
  // Tallest first, as a shelf packer packs tightest; the renderer uploads a first frame's pictures in this order too.
  std::stable_sort(sizes.begin(), sizes.end(), [](auto& a, auto& b) { return a.second > b.second; });
  // Packing into a copy leaves the real packer untouched.
  ShelfPacker trial = packer_;
  for (const Picture& picture : going) trial.Release(picture.spot);
  // The gutter counts: a 512-pixel square takes 514, so two don't fit side by side or stacked in
  // 1024, and three need three pages.
  for (auto [width, height] : sizes)
    if (Fits(width, height)) trial.Place(width + 2 * kGutter, height + 2 * kGutter);
  return std::max(trial.PageCount() - static_cast<int>(layers_.size()), 0);
}

void PictureAtlas::Reserve(Gpu& gpu, AtlasTextures& atlas, std::vector<std::pair<int, int>> sizes,
                           const std::vector<Picture>& going) const {
  const int newPages = NewPagesFor(std::move(sizes), going);
  // layers_ doesn't change here; Add still takes each layer through AddLayer.
  if (newPages > 0) atlas.Reserve(gpu, newPages);
}

void PictureAtlas::Remove(const Picture& picture) { packer_.Release(picture.spot); }

bool PictureAtlas::Clear() {
  // Live pictures hold page and layer numbers that a reset would hand out anew.
  if (packer_.LiveCount() > 0) return false;
  packer_ = ShelfPacker(kPageSize);
  layers_.clear();
  return true;
}

}  // namespace explore
