#pragma once
// Drawing the canvases: every shown canvas, in sort order, appends its pictures and texts to a draw list in child
// order, clipped by its masks. Overlay and camera canvases draw in screen pixels; world canvases under the camera's
// view-projection. The scene renderer draws them over the world as an overlay:
//
//   CanvasDrawer canvases(gpu, [&](const Sprite& s) { return renderer.TextureFor(s); });
//   renderer.AddOverlay([&](DrawList& list) { canvases.Append(list, World::Current()); });
#include <climits>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace explore {

class AtlasTextures;
class Gpu;
class World;
struct Sprite;

class CanvasDrawer {
 public:
  // A sprite's place, told the screen pixels it is drawn across and up (zero when it is not drawn whole, as a sliced
  // panel's middle is stretched).
  using TextureSource = std::function<TexturePlace(const Sprite&, Vec2 drawnPixels)>;
  // The GPU holds the shared atlas (glyph pages and the white block); `textures` gives a sprite's place (by default
  // a texture of its own, made on this GPU and kept in the sprite). Without a GPU (the null back end) sprites draw
  // as their colour and text draws nothing.
  explicit CanvasDrawer(Gpu* gpu = nullptr, TextureSource textures = nullptr);
  ~CanvasDrawer();
  CanvasDrawer(const CanvasDrawer&) = delete;
  CanvasDrawer& operator=(const CanvasDrawer&) = delete;

  // Canvases whose sort order lies in [minOrder, maxOrder]: a scene draws its backdrops (negative orders) before the
  // world and the rest after it. A call for orders above the last call's, in the same frame and with no object made,
  // shown or hidden since, draws the layout that call made: nothing may move an element between the two.
  // With a GPU, untextured shapes in the list draw from the atlas's white block from here on.
  void Append(DrawList& list, const World& world, const Mat4& worldViewProjection = Mat4::Identity(),
              int minOrder = INT_MIN, int maxOrder = INT_MAX);

  // The shared atlas on this drawer's GPU, synced with the text engine's glyphs; others pack pictures into it.
  AtlasTextures& Atlas();
  // Makes the shared atlas again with its glyph pages and room for this many pages of pictures (see
  // AtlasTextures::Remake): the pictures packed in it before are lost.
  void RemakeAtlas(int picturePages);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A rectangle with round corners as one triangle fan; the radius is clamped to half the shorter side.
void AddRoundedRect(DrawList& list, Rect rect, float radius, Color color, float z = 0);

}  // namespace explore
