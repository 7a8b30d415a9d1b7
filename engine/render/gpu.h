#pragma once
// The drawing back end: an OpenGL ES 3.0 context, either offscreen (headless, 4x multisampled) or in a window.
// Opening fails with one readable reason when there is no display or no GL; it never crashes.
// One Gpu per thread; every call must come from the thread that opened it.
#include <array>
#include <memory>
#include <string>

#include "engine/core/gpu_ids.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace explore {

// SmoothRepeat tiles the picture beyond 0..1, as model textures expect.
enum class TextureFilter { Smooth, Nearest, SmoothRepeat };

class Gpu {
 public:
  // A surfaceless context drawing into an offscreen framebuffer of the given size.
  static std::unique_ptr<Gpu> OpenHeadless(int width, int height, std::string* error);
  // Draws into a window the caller made with SDL_WINDOW_OPENGL and ES 3.0 attributes (see window.h); the window
  // must outlive the Gpu.
  static std::unique_ptr<Gpu> OpenWindow(void* sdlWindow, std::string* error);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // Gives a headless target another size (a turned screen), keeping the context, its programs and every upload.
  // False, with the old size kept, when that size cannot be made, and always for a window, whose size follows its
  // drawable.
  bool Resize(int width, int height, std::string* error = nullptr);
  // Target size in pixels; a window's follows its drawable size.
  int Width() const;
  int Height() const;

  // Textures take straight-alpha pictures and premultiply them, unless told they already are. The empty id is the
  // built-in white texel (kWhiteTexture), which a failed upload returns; an unknown or destroyed id draws as white.
  TextureId CreateTexture(const Bitmap& image, TextureFilter filter = TextureFilter::Smooth,
                          bool premultiplied = false);
  // The same, premultiplying the picture in place instead of in a copy; it is left premultiplied.
  TextureId CreateTexture(Bitmap&& image, TextureFilter filter = TextureFilter::Smooth, bool premultiplied = false);
  // A texture of this size with nothing in it yet, for a picture uploaded a band at a time with UpdateTexture.
  TextureId CreateTexture(int width, int height, TextureFilter filter = TextureFilter::Smooth);
  // A texture that keeps one byte a pixel, the alpha of what is uploaded to it, and draws as premultiplied white
  // with that alpha: a picture of white ink (a star field) exactly as an RGBA texture would, at a quarter of the
  // memory.
  TextureId CreateCoverageTexture(int width, int height, TextureFilter filter = TextureFilter::Smooth);
  // Replaces a sub-rectangle (x, y from the top left) of a texture, or of one layer of a layered texture, with the
  // picture's pixels (only their alpha, on a coverage texture).
  bool UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels, bool premultiplied = false, int layer = 0);
  // A texture of equal layers (the pages of an atlas), smooth and clamped, every layer transparent at first. Quads
  // name their layer (Quad::layer, TexturePlace::layer), so pictures on different layers still draw in one call.
  TextureId CreateLayeredTexture(int width, int height, int layers);
  // Appends transparent layers, keeping the id and what the existing layers hold.
  bool AddLayers(TextureId texture, int layers);
  // Gives a layered texture this many transparent layers in place of what it held, keeping its id. The old layers
  // are let go before the new ones are made, so that, unlike AddLayers, the two are never held at once.
  bool RemakeLayers(TextureId texture, int layers);
  // A layered texture's layers; 0 for a plain texture or an unknown id.
  int LayerCount(TextureId texture) const;
  void DestroyTexture(TextureId texture);

  // Pictures alive on this GPU, the white texel not counted.
  int TextureCount() const;

  // Six square faces of equal size in the order +x, -x, +y, -y, +z, -z, each row by row from its top; the empty
  // id when the faces do not match.
  CubeMapId CreateCubeMap(const std::array<const Bitmap*, 6>& faces);
  void DestroyCubeMap(CubeMapId cubeMap);

  // Meshes are uploaded once; the empty id when the data has no triangles or an index out of range.
  MeshId CreateMesh(const MeshData& mesh);
  void DestroyMesh(MeshId mesh);

  // Clears to the colour and draws the list's layers in order.
  void Render(const DrawList& list, Color clear);
  // Draw calls issued by the last Render.
  int LastDrawCalls() const;
  // Waits until every command issued so far has been carried out.
  void Finish();
  // Processor seconds the calling thread spent inside this GPU's calls since it opened: the drawing work that a
  // frame's logic does not own. A benchmark subtracts it from the thread's processor time for a frame.
  double BusySeconds() const;

  // The last frame, top row first, straight alpha.
  Bitmap ReadPixels();
  // Shows the frame in the window; does nothing headless.
  void Present();

 private:
  struct State;
  explicit Gpu(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace explore
