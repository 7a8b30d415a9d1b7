// Opening and closing the drawing context, headless or in a window, and what every GPU call shares: the busy
// time and the way errors are told.
#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/gpu_state.h"

namespace explore {

// The reason is logged even when the caller passes no string. Logging comes first because the move
// may leave the text empty.
void SetError(std::string* error, std::string text) {
  Log::Error(text);
  if (error) *error = std::move(text);
}

namespace {
// libepoxy aborts when a GL library is missing, so ask the loader first.
bool LibraryPresent(const char* name) {
  // A probe and nothing more: lazy and local loading resolves little and adds no symbols to the
  // process, and the handle is closed again at once.
  void* handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
  if (!handle) return false;
  dlclose(handle);
  return true;
}
}  // namespace

// Also the clean-up path of both Open functions: any early return there drops a half-built State,
// so each step checks whether its part was ever made.
Gpu::State::~State() {
  // GL deletes act on whichever context is current, so this one is made current before any name is
  // released.
  if (window && windowContext) SDL_GL_MakeCurrent(window, windowContext);
  if (context != EGL_NO_CONTEXT) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
  // The sprite program is the first GL object Init makes. With no program there is nothing to
  // delete, and no GL call is made on a context that Init refused.
  if (spriteProgram || meshProgram) ReleaseGl();
  if (windowContext) SDL_GL_DeleteContext(windowContext);
  if (context != EGL_NO_CONTEXT) {
    // EGL only marks a context for deletion while it is current, so it is unbound first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
  }
  // The display is left initialised: EGL keeps one per process, and terminating it unloads the driver, which
  // costs the next open and leaves the driver's own allocations unreachable.
}

// Needs the State's own context to be current. GL ignores the name 0 in these deletes, so it also
// works after an Init that stopped halfway.
void Gpu::State::ReleaseGl() {
  glDeleteTextures(1, &white.name);
  // The tables hold plain GL names, so the loops delete the objects before Clear drops the entries
  // that name them.
  textures.ForEach([](TextureId, TextureEntry& t) { glDeleteTextures(1, &t.name); });
  meshes.ForEach([](MeshId, MeshEntry& m) { ReleaseMesh(m); });
  cubeMaps.ForEach([](CubeMapId, GLuint& c) { glDeleteTextures(1, &c); });
  cubeMaps.Clear();
  glDeleteProgram(skyProgram);
  glDeleteVertexArrays(1, &skyVao);
  textures.Clear();
  meshes.Clear();
  ReleaseTargets();
  // There are two sets of targets, the current and the spare; swapping lets the same function
  // release the second.
  SwapWithSpare();
  ReleaseTargets();
  glDeleteBuffers(1, &spriteVertexBuffer);
  glDeleteBuffers(1, &spriteIndexBuffer);
  glDeleteVertexArrays(1, &spriteVao);
  glDeleteProgram(spriteProgram);
  glDeleteProgram(layeredProgram);
  glDeleteProgram(meshProgram);
  glDeleteFramebuffers(1, &copyFramebuffer);
}

// Expects the new context to be current already. On false the caller drops the State, whose
// destructor frees what was made so far.
bool Gpu::State::Init(int w, int h, std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // epoxy gives the version as ten times major plus minor, so ES 2.0 reads 20 and is refused while
  // 3.0 reads 30 and passes. A desktop context is refused whatever its number, since the shaders
  // are written in the ES dialect.
  if (!version || epoxy_gl_version() < 30 || epoxy_is_desktop_gl()) {
    SetError(error, std::string("OpenGL ES 3.0 is not available (got ") + (version ? version : "nothing") + ")");
    return false;
  }
  if (!MakePrograms(error)) return false;

  Bitmap texel(1, 1, 0xFFFFFFFF);
  white = MakeTexture(texel, TextureFilter::Nearest);
  if (window) {
    // ES 3.0 resolves multisampled colour only between matching formats, so a window without alpha
    // bits needs a colour format without alpha. It has to be settled before MakeTargets.
    GLint alpha = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    if (alpha == 0) colorFormat = GL_RGB8;
  }
  return MakeTargets(w, h, error);
}

Gpu::Gpu(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here, where State is complete, because unique_ptr needs the whole type to delete it.
Gpu::~Gpu() = default;

std::unique_ptr<Gpu> Gpu::OpenHeadless(int width, int height, std::string* error) {
  // 16384 is still accepted on either side, 16385 is not.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    SetError(error, "headless size out of range");
    return nullptr;
  }
  if (!LibraryPresent("libEGL.so.1") || !LibraryPresent("libGLESv2.so.2")) {
    SetError(error, "no EGL or OpenGL ES library on this machine");
    return nullptr;
  }
  // Asked without a display, EGL lists its client extensions, or returns null when it does not
  // support that query.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    SetError(error, "EGL has no surfaceless platform");
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (state->display == EGL_NO_DISPLAY || !eglInitialize(state->display, &major, &minor)) {
    state->display = EGL_NO_DISPLAY;
    SetError(error, "cannot open a surfaceless EGL display");
    return nullptr;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    SetError(error, "EGL has no OpenGL ES");
    return nullptr;
  }
  // No window or pbuffer: surfaceless configurations offer neither, and the default asks for a window.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  if (!eglChooseConfig(state->display, configAttributes, &config, 1, &configCount) || configCount < 1) {
    SetError(error, "EGL has no OpenGL ES 3 configuration");
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // No surface is needed, as drawing goes to framebuffer objects.
  state->context = eglCreateContext(state->display, config, EGL_NO_CONTEXT, contextAttributes);
  if (state->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(state->display, EGL_NO_SURFACE, EGL_NO_SURFACE, state->context)) {
    SetError(error, "cannot make an OpenGL ES 3.0 context current");
    return nullptr;
  }
  if (!state->Init(width, height, error)) return nullptr;
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<Gpu>(new Gpu(std::move(state)));
}

std::unique_ptr<Gpu> Gpu::OpenWindow(void* sdlWindow, std::string* error) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
    SetError(error, "the window was not made for OpenGL");
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->window = window;
  state->windowContext = SDL_GL_CreateContext(window);
  if (!state->windowContext || SDL_GL_MakeCurrent(window, state->windowContext) != 0) {
    SetError(error, std::string("cannot make an OpenGL ES 3.0 context: ") + SDL_GetError());
    return nullptr;
  }
  // Asks for one swap per screen refresh. The result is not checked, so a driver that refuses
  // still gets a working Gpu.
  SDL_GL_SetSwapInterval(1);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  // A drawable can measure 0 by 0, and the targets need at least one pixel each way.
  if (!state->Init(std::max(w, 1), std::max(h, 1), error)) return nullptr;
  return std::unique_ptr<Gpu>(new Gpu(std::move(state)));
}

void Gpu::Finish() {
  BusyTimer busy(state_->busySeconds);
  glFinish();
}

double Gpu::BusySeconds() const { return state_->busySeconds; }

}  // namespace explore
