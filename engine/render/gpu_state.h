#pragma once
// What a Gpu holds behind its interface: the context, the frame's targets, the shader programs and every upload.
// Private to the gpu_*.cpp files; each defines the members of its own concern.
#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/core/gpu_ids.h"
#include "engine/core/slot_map.h"
#include "engine/core/thread_clock.h"
#include "engine/render/gpu.h"

namespace explore {

struct TextureEntry {
  GLuint name = 0;
  int width = 0, height = 0;
  TextureFilter filter = TextureFilter::Smooth;
  int layers = 0;         // a layered texture's; 0 for a plain one
  bool coverage = false;  // one channel, read as premultiplied white
};

struct MeshEntry {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
};

// Logs the reason and hands it to the caller, when the caller asked for it.
void SetError(std::string* error, std::string text);

// Adds the processor time of one GPU call, on the calling thread, to a running total.
class BusyTimer {
 public:
  explicit BusyTimer(double& total) : total_(total), start_(ThreadCpuSeconds()) {}
  ~BusyTimer() { total_ += ThreadCpuSeconds() - start_; }
  BusyTimer(const BusyTimer&) = delete;
  BusyTimer& operator=(const BusyTimer&) = delete;

 private:
  double& total_;
  double start_;
};

struct Gpu::State {
  static constexpr int kWantedSamples = 4;

  // ---- context (gpu_context.cpp) ----
  // Headless
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  // Window
  SDL_Window* window = nullptr;
  SDL_GLContext windowContext = nullptr;
  double busySeconds = 0;

  ~State();
  bool Init(int w, int h, std::string* error);
  void ReleaseGl();

  // ---- targets (gpu_targets.cpp) ----
  int width = 0, height = 0, samples = 0;
  GLuint msaaFramebuffer = 0, msaaColor = 0, msaaDepth = 0;
  // A headless target's buffers of the size before the last resize: turning the screen back costs nothing.
  struct Targets {
    int width = 0, height = 0, samples = 0;
    GLuint msaaFramebuffer = 0, msaaColor = 0, msaaDepth = 0, resolveFramebuffer = 0, resolveColor = 0;
  } spare;
  GLuint resolveFramebuffer = 0, resolveColor = 0;
  bool resolved = false;
  // The colour buffers' format: a window without alpha draws into one without alpha too, so that the multisampled
  // target resolves straight into the window's buffer, with no buffer of a frame's size between them.
  GLenum colorFormat = GL_RGBA8;
  bool presentDirect = true, presentChecked = false;

  void SwapWithSpare();
  void ReleaseTargets();
  void EnsureDepth();
  bool MakeTargets(int w, int h, std::string* error);
  bool MakeResolveTarget();
  void SyncWindowSize();
  void Resolve();

  // ---- programs (gpu_shaders.cpp) ----
  GLuint spriteProgram = 0, meshProgram = 0, layeredProgram = 0;
  GLint spriteViewProjection = -1, spriteTexture = -1, layeredViewProjection = -1, layeredTexture = -1;
  GLuint skyProgram = 0, skyVao = 0;
  GLint skyInverse = -1, skySampler = -1, skyExposure = -1, meshModel = -1, meshCamera = -1, meshHasCamera = -1;
  GLint meshMvp = -1, meshUvTransform = -1, meshNormalMatrix = -1, meshTexture = -1, meshColor = -1, meshLit = -1,
        meshLightDirection = -1, meshLightColor = -1, meshAmbient = -1;
  GLuint spriteVao = 0, spriteVertexBuffer = 0, spriteIndexBuffer = 0;

  // Builds every program, finds their uniforms and lays out the sprite vertex array.
  bool MakePrograms(std::string* error);

  // ---- textures and cube maps (gpu_textures.cpp) ----
  TextureEntry white;  // kWhiteTexture: what an empty, unknown or destroyed id draws with
  SlotMap<TextureEntry, TextureId> textures;
  GLuint copyFramebuffer = 0;  // reads a layer while a layered texture grows
  SlotMap<GLuint, CubeMapId> cubeMaps;

  TextureEntry MakeTexture(const Bitmap& image, TextureFilter filter);
  TextureEntry MakeTexture(int width, int height, TextureFilter filter, const uint8_t* pixels);
  TextureEntry MakeCoverageTexture(int width, int height, TextureFilter filter);
  TextureEntry MakeLayeredTexture(int w, int h, int layers);
  void ClearLayers(const TextureEntry& t, int from, int to);
  void LetGoOfDeleted();
  void CopyLayers(const TextureEntry& from, const TextureEntry& to);
  // The texture of that id, or null for the white texel and ids that name nothing.
  TextureEntry* FindTexture(TextureId id);
  void BindTexture(TextureId id, bool layered = false);
  bool IsLayered(TextureId id) const;

  // ---- meshes (gpu_meshes.cpp) ----
  SlotMap<MeshEntry, MeshId> meshes;

  static void ReleaseMesh(MeshEntry& m);

  // ---- drawing (gpu_draw.cpp) ----
  int drawCalls = 0;

  void DrawMesh(const DrawList::Layer& layer, const MeshDraw& draw);
  void DrawSky(const SkyDraw& sky);
};

}  // namespace explore
