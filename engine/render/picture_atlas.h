#pragma once
// A scene's small pictures packed into pages of the shared atlas (see AtlasTextures), so that a card, its picture
// and its label draw from one texture and fold into one draw call.
//
// What goes in: pictures from files no larger than kMaxSide on either side. Large pictures keep textures of their
// own, and so do pictures made at run time (video frames, canvases that change) and model textures, which repeat.
// Sampling stays between the centres of a picture's outermost texels (TexturePlace::limit), which is what a texture
// of its own clamped at its edges reads, however far outside a quad's edge pixels sample; a gutter of the picture's
// own edge pixels keeps rounding at that limit from ever reaching a neighbour.
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace explore {

class AtlasTextures;
class Gpu;

// Rectangles packed on shelves in square pages, without pixels. A released rectangle's room is used again: a shelf
// whose rectangles are all gone takes new ones from its start, and empty shelves at a page's bottom are given back.
class ShelfPacker {
 public:
  struct Spot {
    int page = -1, shelf = -1;
    int x = 0, y = 0, width = 0, height = 0;  // from the page's top left
  };
  explicit ShelfPacker(int pageSize) : pageSize_(pageSize) {}

  // Absent for a rectangle larger than a page (or empty); otherwise on a new page when none has room.
  std::optional<Spot> Place(int width, int height);
  void Release(const Spot& spot);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  int LiveCount() const { return live_; }

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0, live = 0;
  };
  struct Page {
    std::vector<Shelf> shelves;  // top to bottom
    int bottom = 0;              // where the next shelf would start
  };
  std::optional<Spot> OnShelf(int page, int shelf, int width, int height);

  int pageSize_;
  int live_ = 0;
  std::vector<Page> pages_;
};

// A picture with its gutter: `gutter` copies of the edge pixels on every side.
Bitmap WithGutter(const Bitmap& picture, int gutter);

class PictureAtlas {
 public:
  static constexpr int kMaxSide = 512;  // in pixels, as packed; a quarter of a page
  static constexpr int kGutter = 1;
  static bool Fits(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

  struct Picture {
    TexturePlace place;
    ShelfPacker::Spot spot;
  };
  // Packs and uploads a premultiplied picture; absent when it does not fit or the atlas has no texture.
  std::optional<Picture> Add(Gpu& gpu, AtlasTextures& atlas, const Bitmap& premultiplied);
  // Makes the atlas texture room, in one step, for the pages that packing pictures of these sizes (without their
  // gutters) would open once the `going` pictures are removed, so that adding them one by one never grows it again;
  // sizes that do not fit are skipped.
  void Reserve(Gpu& gpu, AtlasTextures& atlas, std::vector<std::pair<int, int>> sizes,
               const std::vector<Picture>& going) const;
  // The pages that Reserve would add for these sizes with the `going` pictures removed.
  int NewPagesFor(std::vector<std::pair<int, int>> sizes, const std::vector<Picture>& going) const;
  // Gives the picture's room back (its pixels stay until something new is packed there).
  void Remove(const Picture& picture);
  // Forgets the pages and their layers, for an atlas texture made again (AtlasTextures::Remake) once every picture
  // is removed; false, and nothing changes, while a picture is still packed.
  bool Clear();
  int Count() const { return packer_.LiveCount(); }

 private:
  ShelfPacker packer_{kPageSize};
  std::vector<int> layers_;  // the atlas layer of each of the packer's pages
  static constexpr int kPageSize = 1024;
};

}  // namespace explore
