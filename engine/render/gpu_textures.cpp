// Textures on the GPU: plain, coverage-only and layered ones (the shared atlas), their uploads, and cube maps.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/gpu_state.h"

namespace explore {

namespace {

// The picture's pixels premultiplied for upload: the picture itself when it already is, else a premultiplied copy
// made in `copy`. A large picture is not copied needlessly: its pixels are held three times over while uploading.
const Bitmap& PreparePixels(const Bitmap& image, bool premultiplied, Bitmap& copy) {
  // The result refers either to the caller's picture or to `copy`, so both must outlive the upload
  // that reads it. `copy` stays empty when nothing needs converting.
  if (premultiplied) return image;
  copy = image;
  PremultiplyAlpha(copy);
  return copy;
}

}  // namespace

// `image` is premultiplied.
TextureEntry Gpu::State::MakeTexture(const Bitmap& image, TextureFilter filter) {
  return MakeTexture(image.width, image.height, filter, image.rgba.data());
}

// Null `pixels`: the texture is made without contents.
TextureEntry Gpu::State::MakeTexture(int width, int height, TextureFilter filter, const uint8_t* pixels) {
  TextureEntry t;
  t.width = width;
  t.height = height;
  t.filter = filter;
  glGenTextures(1, &t.name);
  glBindTexture(GL_TEXTURE_2D, t.name);
  GLint mode = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  // Every filter but Nearest samples linearly, so SmoothRepeat both blends and tiles.
  GLint wrap = filter == TextureFilter::SmoothRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Only level 0 is given contents, so the minifying filter must not be a mipmap one. GL's default
  // is, and would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return t;
}

// Borrows MakeTexture for the name, filter and wrap settings, with one throwaway texel, then
// relies on the texture still being bound to give it its real size and a single 8-bit channel. The
// entry is corrected to match and marked as coverage, which is how UpdateTexture knows to send one
// byte a texel. The contents are undefined until uploaded.
TextureEntry Gpu::State::MakeCoverageTexture(int width, int height, TextureFilter filter) {
  TextureEntry t = MakeTexture(1, 1, filter, nullptr);
  t.width = width;
  t.height = height;
  t.coverage = true;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // Green, blue and alpha all read the red channel, so a stored 128 samples as about 0.5 in all
  // four: premultiplied white at half coverage. Shaders need no special case for it.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  return t;
}

// A layered texture makes empty layers: smooth, clamped at the edges, transparent.
TextureEntry Gpu::State::MakeLayeredTexture(int w, int h, int layers) {
  TextureEntry t;
  t.width = w;
  t.height = h;
  t.layers = layers;
  glGenTextures(1, &t.name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, t.name);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, w, h, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Storage made from a null pointer has undefined contents, so the layers must be cleared before
  // anything samples them.
  ClearLayers(t, 0, layers);
  return t;
}

// Clears the layers from `from` up to but not including `to`, attaching each in turn to a
// framebuffer made on first use and shared with CopyLayers. Afterwards `msaaFramebuffer` is bound
// and the scissor test is off, whatever they were before.
void Gpu::State::ClearLayers(const TextureEntry& t, int from, int to) {
  if (!copyFramebuffer) glGenFramebuffers(1, &copyFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copyFramebuffer);
  // Clears obey the scissor box, so one left on would leave part of each layer uncleared.
  glDisable(GL_SCISSOR_TEST);
  const GLfloat clear[4] = {0, 0, 0, 0};
  for (int layer = from; layer < to; ++layer) {
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, t.name, 0, layer);
    glClearBufferfv(GL_COLOR, 0, clear);
  }
  // Detached so that the shared framebuffer does not keep this texture's storage alive once it is
  // deleted.
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
}

// A deleted texture's storage lives on while the driver still has it bound for sampling, which it changes only at
// the next draw. An empty draw (a triangle with all its corners on one point, scissored away) that samples unit 0
// makes it let go now.
void Gpu::State::LetGoOfDeleted() {
  // The draw goes to `msaaFramebuffer`. On return the layered program is still in use, unit 0 is
  // active with no array texture, and the scissor test is off.
  if (!msaaFramebuffer) return;  // nothing drawn yet, so nothing is bound
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  glUseProgram(layeredProgram);
  glUniform1i(layeredTexture, 0);
  glActiveTexture(GL_TEXTURE0);
  // With name 0 bound where the program samples, the draw makes the driver replace its old
  // binding.
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glBindVertexArray(skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  // Sends the commands off now; otherwise the draw could wait in the queue and the storage with
  // it.
  glFlush();
}

// Copies the layers of `from` into the same layers of `to`, on the GPU.
void Gpu::State::CopyLayers(const TextureEntry& from, const TextureEntry& to) {
  // Only the read side of the framebuffer binding is touched. The copied area is the whole of
  // `from`, so `to` must be at least as wide and high.
  if (!copyFramebuffer) glGenFramebuffers(1, &copyFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFramebuffer);
  glBindTexture(GL_TEXTURE_2D_ARRAY, to.name);
  // Growing from 3 layers to 5 copies layers 0 to 2; layers 3 and 4 keep what MakeLayeredTexture
  // cleared them to.
  for (int layer = 0; layer < std::min(from.layers, to.layers); ++layer) {
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from.name, 0, layer);
    glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, from.width, from.height);
  }
  // An attachment keeps its texture alive after the texture is deleted: the grown atlas would hold the one it
  // replaced until it next grew.
  glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer);
}

TextureEntry* Gpu::State::FindTexture(TextureId id) { return textures.Find(id); }

// Binds the texture for a program that samples a plain or a layered one; anything else draws as white.
void Gpu::State::BindTexture(TextureId id, bool layered) {
  const TextureEntry* t = FindTexture(id);
  if (!t || (t->layers > 0) != layered) t = &white;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(t->layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, t->name);
}

// False for an unknown id as well as for a plain texture.
bool Gpu::State::IsLayered(TextureId id) const {
  const TextureEntry* t = textures.Find(id);
  return t && t->layers > 0;
}

TextureId Gpu::CreateTexture(const Bitmap& image, TextureFilter filter, bool premultiplied) {
  BusyTimer busy(state_->busySeconds);
  // GL reads width * height * 4 bytes from the pointer without knowing the buffer's length, so a
  // mismatched buffer must be refused here. A refused picture gets the white texture, an id that
  // can still be drawn with.
  if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return kWhiteTexture;
  Bitmap copy;
  return state_->textures.Add(state_->MakeTexture(PreparePixels(image, premultiplied, copy), filter));
}

// Makes a texture with undefined contents, to be filled through UpdateTexture.
TextureId Gpu::CreateTexture(int width, int height, TextureFilter filter) {
  BusyTimer busy(state_->busySeconds);
  if (width <= 0 || height <= 0) return kWhiteTexture;
  return state_->textures.Add(state_->MakeTexture(width, height, filter, nullptr));
}

TextureId Gpu::CreateCoverageTexture(int width, int height, TextureFilter filter) {
  BusyTimer busy(state_->busySeconds);
  if (width <= 0 || height <= 0) return kWhiteTexture;
  return state_->textures.Add(state_->MakeCoverageTexture(width, height, filter));
}

// Premultiplies in the caller's own buffer, which saves the copy the other overload would make;
// the caller's picture is left changed. Inside, `image` is an lvalue, so the call below picks the
// const overload and does not recurse.
TextureId Gpu::CreateTexture(Bitmap&& image, TextureFilter filter, bool premultiplied) {
  if (!premultiplied) PremultiplyAlpha(image);
  return CreateTexture(image, filter, true);
}

TextureId Gpu::CreateLayeredTexture(int width, int height, int layers) {
  BusyTimer busy(state_->busySeconds);
  if (width <= 0 || height <= 0 || layers <= 0) return kWhiteTexture;
  return state_->textures.Add(state_->MakeLayeredTexture(width, height, layers));
}

// Zero means a plain texture or an unknown id, while a layered texture has at least one layer.
int Gpu::LayerCount(TextureId texture) const {
  const TextureEntry* t = state_->FindTexture(texture);
  return t ? t->layers : 0;
}

// Grows a layered texture by `layers` under the same id, keeping its contents, so ids already
// handed out stay valid while the GL name changes. Both the old and the new storage exist until
// the copy is done.
bool Gpu::AddLayers(TextureId texture, int layers) {
  BusyTimer busy(state_->busySeconds);
  TextureEntry* found = state_->FindTexture(texture);
  if (!found || found->layers == 0 || layers <= 0) return false;
  TextureEntry& old = *found;
  TextureEntry grown = state_->MakeLayeredTexture(old.width, old.height, old.layers + layers);
  state_->CopyLayers(old, grown);
  // Deleting must wait until CopyLayers has read the old layers, and come before the entry is
  // overwritten, which would lose the old name.
  glDeleteTextures(1, &old.name);
  state_->LetGoOfDeleted();
  old = grown;
  return true;
}

// Unlike AddLayers, `layers` is the new total and the old contents are lost. The old storage is
// released before the new is made, so that the two need not be in memory together.
bool Gpu::RemakeLayers(TextureId texture, int layers) {
  BusyTimer busy(state_->busySeconds);
  TextureEntry* found = state_->FindTexture(texture);
  if (!found || found->layers == 0 || layers <= 0) return false;
  TextureEntry& old = *found;
  glDeleteTextures(1, &old.name);
  state_->LetGoOfDeleted();
  old = state_->MakeLayeredTexture(old.width, old.height, layers);
  return true;
}

bool Gpu::UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels, bool premultiplied, int layer) {
  BusyTimer busy(state_->busySeconds);
  const TextureEntry* found = state_->FindTexture(texture);
  if (!found) return false;  // the white texel among them
  const TextureEntry& t = *found;
  if (pixels.Empty() || x < 0 || y < 0 || x + pixels.width > t.width || y + pixels.height > t.height) return false;
  // A plain texture has 0 layers but accepts layer 0, hence the max; one with 4 layers accepts 0
  // to 3.
  if (layer < 0 || layer >= std::max(t.layers, 1)) return false;
  // Only alpha is kept, and premultiplying does not change alpha, so `premultiplied` does not
  // matter here. Colour in the pixels is dropped.
  if (t.coverage) {
    std::vector<uint8_t> alpha(pixels.rgba.size() / 4);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels.rgba[i * 4 + 3];
    glBindTexture(GL_TEXTURE_2D, t.name);
    // Rows are now one byte a texel: with the usual alignment of 4, a row 5 wide would be read as
    // if it took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
  }
  Bitmap copy;
  const Bitmap& data = PreparePixels(pixels, premultiplied, copy);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (t.layers > 0) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, t.name);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, layer, pixels.width, pixels.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    data.rgba.data());
    return true;
  }
  glBindTexture(GL_TEXTURE_2D, t.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, data.rgba.data());
  return true;
}

void Gpu::DestroyTexture(TextureId texture) {
  BusyTimer busy(state_->busySeconds);
  TextureEntry* t = state_->FindTexture(texture);
  if (!t) return;  // the white texel stays
  // The name lives in the entry, so it must be used before the entry is removed.
  glDeleteTextures(1, &t->name);
  state_->textures.Remove(texture);
}

// Makes a cube map from six square faces of one size, in GL's order: +X, -X, +Y, -Y, +Z, -Z.
// Nothing is created unless all six pass the checks; otherwise an empty id is returned. Pixels go
// up as they are, without premultiplying.
CubeMapId Gpu::CreateCubeMap(const std::array<const Bitmap*, 6>& faces) {
  BusyTimer busy(state_->busySeconds);
  // A null first face gives side 0, which the loop then refuses.
  int side = faces[0] ? faces[0]->width : 0;
  for (const Bitmap* f : faces)
    if (!f || f->width != side || f->height != side || side <= 0 ||
        f->rgba.size() != static_cast<size_t>(side) * side * 4)
      return {};
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_CUBE_MAP, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (int i = 0; i < 6; ++i)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 faces[i]->rgba.data());
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  return state_->cubeMaps.Add(name);
}

void Gpu::DestroyCubeMap(CubeMapId cubeMap) {
  BusyTimer busy(state_->busySeconds);
  GLuint* name = state_->cubeMaps.Find(cubeMap);
  if (!name) return;
  glDeleteTextures(1, name);
  state_->cubeMaps.Remove(cubeMap);
}

int Gpu::TextureCount() const { return static_cast<int>(state_->textures.Size()); }

}  // namespace explore
