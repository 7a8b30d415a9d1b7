// The frame's multisampled target and its resolved copy: made, resized, read back and shown in the window.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/gpu_state.h"

namespace explore {

void Gpu::State::SwapWithSpare() {
  std::swap(width, spare.width);
  std::swap(height, spare.height);
  std::swap(samples, spare.samples);
  std::swap(msaaFramebuffer, spare.msaaFramebuffer);
  std::swap(msaaColor, spare.msaaColor);
  std::swap(msaaDepth, spare.msaaDepth);
  std::swap(resolveFramebuffer, spare.resolveFramebuffer);
  std::swap(resolveColor, spare.resolveColor);
  resolved = false;
}

void Gpu::State::ReleaseTargets() {
  glDeleteFramebuffers(1, &msaaFramebuffer);
  glDeleteFramebuffers(1, &resolveFramebuffer);
  GLuint buffers[3] = {msaaColor, msaaDepth, resolveColor};
  glDeleteRenderbuffers(3, buffers);
  msaaFramebuffer = resolveFramebuffer = msaaColor = msaaDepth = resolveColor = 0;
}

// A depth buffer as large as the multisampled target, made the first time a layer draws meshes or a sky: a flat
// scene never needs one, and at 1280x720 it would hold 14 MiB.
void Gpu::State::EnsureDepth() {
  if (msaaDepth) return;
  glGenRenderbuffers(1, &msaaDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
}

// Every frame draws into a multisampled framebuffer, resolved for reading and for the window.
bool Gpu::State::MakeTargets(int w, int h, std::string* error) {
  ReleaseTargets();
  width = w;
  height = h;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::min(kWantedSamples, static_cast<int>(maxSamples));
  glGenRenderbuffers(1, &msaaColor);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, w, h);
  glGenFramebuffers(1, &msaaFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // A window's resolve target is made when a frame is first read back, or when it cannot resolve straight into
  // the window (see Present).
  if (!window) ok = ok && MakeResolveTarget();
  if (!ok) SetError(error, "cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " framebuffer");
  resolved = false;
  return ok;
}

bool Gpu::State::MakeResolveTarget() {
  if (resolveFramebuffer) return true;
  glGenRenderbuffers(1, &resolveColor);
  glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
  glRenderbufferStorage(GL_RENDERBUFFER, colorFormat, width, height);
  glGenFramebuffers(1, &resolveFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
  return ok;
}

void Gpu::State::SyncWindowSize() {
  if (!window) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  if (w > 0 && h > 0 && (w != width || h != height)) MakeTargets(w, h, nullptr);
}

void Gpu::State::Resolve() {
  if (resolved) return;
  MakeResolveTarget();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  resolved = true;
}

bool Gpu::Resize(int width, int height, std::string* error) {
  BusyTimer busy(state_->busySeconds);
  State& s = *state_;
  if (s.window) {
    SetError(error, "a window's size follows the window");
    return false;
  }
  if (width <= 0 || height <= 0) {
    SetError(error, "a target needs a size above 0");
    return false;
  }
  if (width == s.width && height == s.height) return true;
  if (width == s.spare.width && height == s.spare.height) {
    s.SwapWithSpare();
    return true;
  }
  // The buffers in use become the spare ones, and the spare ones of another size go.
  s.SwapWithSpare();
  s.ReleaseTargets();
  if (s.MakeTargets(width, height, error)) return true;
  s.ReleaseTargets();
  s.SwapWithSpare();
  s.spare = {};
  return false;
}

int Gpu::Width() const { return state_->width; }
int Gpu::Height() const { return state_->height; }

Bitmap Gpu::ReadPixels() {
  BusyTimer busy(state_->busySeconds);
  State& s = *state_;
  s.Resolve();
  Bitmap image(s.width, s.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFramebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  std::vector<uint8_t> bottomUp(image.rgba.size());
  glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const size_t row = static_cast<size_t>(s.width) * 4;
  for (int y = 0; y < s.height; ++y)
    std::memcpy(image.rgba.data() + y * row, bottomUp.data() + (s.height - 1 - y) * row, row);
  // The framebuffer holds premultiplied colour.
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (image.rgba[i + c] * 255 + a / 2) / a));
  }
  return image;
}

void Gpu::Present() {
  BusyTimer busy(state_->busySeconds);
  State& s = *state_;
  if (!s.window) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(s.window, &w, &h);
  if (s.presentDirect && w == s.width && h == s.height) {
    // Resolved straight into the window. A window whose buffer's format differs refuses that once, and is then
    // resolved first, as a frame read back is.
    // Earlier errors are not this blit's (a bounded wait: a lost context repeats its error forever).
    for (int i = 0; !s.presentChecked && i < 16 && glGetError() != GL_NO_ERROR; ++i) continue;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (s.presentChecked || glGetError() == GL_NO_ERROR) {
      s.presentChecked = true;
      SDL_GL_SwapWindow(s.window);
      return;
    }
    s.presentDirect = false;
  }
  s.Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  SDL_GL_SwapWindow(s.window);
}

}  // namespace explore
