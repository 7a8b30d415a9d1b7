/*
 * Draws lists of sprites, meshes and skies with OpenGL ES 3.0, offscreen or into a window, and
 * owns the textures, cube maps and meshes they use. OpenHeadless and OpenWindow make a context,
 * then State::Init builds the shaders, the sprite buffers, the white fallback texture and the
 * multisampled target. Render fills that target from a DrawList; ReadPixels or Present then
 * resolves it to one sample per pixel. Callers hold integer ids, which maps in State turn into GL
 * names. Colour is blended premultiplied, and ReadPixels divides alpha out again. The methods call
 * GL directly, so this object's context has to be current on the calling thread.
 */
#include "engine/render/gpu.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/thread_clock.h"

namespace explore {
namespace {

// An upper bound: MakeTargets lowers it to what the driver supports.
constexpr int kWantedSamples = 4;

// Sprites of both programs: each vertex also names its atlas layer and the rectangle its sampling stays in, which
// only the layered program reads.
constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;
layout(location = 4) in float aLayer;
layout(location = 5) in vec4 aLimit;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vEdge;
flat out float vLayer;
flat out vec4 vLimit;
void main() {
  vUv = aUv;
  vColor = aColor;
  vEdge = aEdge;
  vLayer = aLayer;
  vLimit = aLimit;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lines carry a distance across them (-1..1); coverage fades over the last pixel on each side.
constexpr const char* kSpriteFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in float vEdge;
out vec4 outColor;
void main() {
  float w = fwidth(vEdge);
  float cover = w > 0.0 ? clamp((1.0 - abs(vEdge)) / w, 0.0, 1.0) : 1.0;
  outColor = texture(uTexture, vUv) * vColor * cover;
}
)";

// The same for a layered texture (the shared atlas): a packed picture clamps at its own edges as a texture of its
// own does.
constexpr const char* kLayeredSpriteFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray uTexture;
in vec2 vUv;
in vec4 vColor;
in float vEdge;
flat in float vLayer;
flat in vec4 vLimit;
out vec4 outColor;
void main() {
  float w = fwidth(vEdge);
  float cover = w > 0.0 ? clamp((1.0 - abs(vEdge)) / w, 0.0, 1.0) : 1.0;
  vec2 uv = clamp(vUv, vLimit.xy, vLimit.zw);
  outColor = texture(uTexture, vec3(uv, vLayer)) * vColor * cover;
}
)";

// The normal goes in with w = 0, and only xyz of the product is kept, so the model's translation
// has no effect on it. The attribute locations 0, 1 and 2 have to match the layout CreateMesh sets
// up.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModelViewProjection;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
  vNormal = (uNormalMatrix * vec4(aNormal, 0.0)).xyz;
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vUv = aUv;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

// One light, an ambient that is brighter from above, and a soft highlight, so shapes read as solid. Faces seen
// from behind are lit as their front, so open and one-sided meshes do not go black.
constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uHasCamera;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
out vec4 outColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    float highlight = 0.0;
    if (uHasCamera == 1) {
      vec3 toEye = normalize(uCamera - vWorld);
      if (dot(n, toEye) < 0.0) n = -n;
      highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 32.0) * 0.25;
    }
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    base.rgb = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight * base.a;
  }
  outColor = base;
}
)";

// A triangle over the whole target, looking up each pixel's direction in the cube map.
constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverse;
out vec3 vDirection;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverse * vec4(p, 1.0, 1.0);
  vDirection = far.xyz / far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Writes alpha 1, so under the premultiplied blending a sky covers what was drawn before it. The
// interpolated direction is not of unit length, hence the normalize.
constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
uniform samplerCube uSky;
uniform float uExposure;
in vec3 vDirection;
out vec4 outColor;
void main() {
  vec3 c = texture(uSky, normalize(vDirection)).rgb * uExposure;
  outColor = vec4(c, 1.0);
}
)";

// What drawing and updating need to know of a texture without asking GL. The entry is a plain
// value that frees nothing itself: whoever drops or replaces it deletes `name` first.
struct TextureEntry {
  GLuint name = 0;
  int width = 0, height = 0;
  TextureFilter filter = TextureFilter::Smooth;
  int layers = 0;         // a layered texture's; 0 for a plain one
  bool coverage = false;  // one channel, read as premultiplied white
};

// One indexed mesh in buffers of its own. Copies share the same GL names, so ReleaseMesh is called
// once, on the entry held in the map.
struct MeshEntry {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
};

// The failure is logged even when the caller passes no `error`; logging comes first because the
// text is then moved away.
void SetError(std::string* error, std::string text) {
  Log::Error(text);
  if (error) *error = std::move(text);
}

// libepoxy aborts when a GL library is missing, so ask the loader first.
bool LibraryPresent(const char* name) {
  // Loading it is the test: the handle is closed at once, and only whether the loader found the
  // library matters.
  void* handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

// Shader and program logs are read by GL functions of the same shape, so the getter is passed in.
// The buffer starts zeroed, so an empty log gives an empty string; a long one is cut at 2046
// characters plus the terminator.
template <typename Getter>
std::string InfoLog(GLuint object, Getter getter) {
  char text[2048] = {0};
  getter(object, sizeof text - 1, nullptr, text);
  return text;
}

// Returns a shader the caller must delete, or 0 with the compiler's message in `log`, which must
// not be null.
GLuint CompileShader(GLenum type, const char* source, std::string* log) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  *log = InfoLog(shader, glGetShaderInfoLog);
  glDeleteShader(shader);
  return 0;
}

// Returns a linked program the caller owns, or 0 with the reason in `log`. Each failure path
// deletes what was made before it.
GLuint LinkProgram(const char* vertex, const char* fragment, std::string* log) {
  GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, log);
  if (!vs) return 0;
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment, log);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader still attached to a program is only marked for deletion, and goes when the program
  // does. Deleting here therefore leaves the program whole and spares keeping the shader names.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  *log = InfoLog(program, glGetProgramInfoLog);
  glDeleteProgram(program);
  return 0;
}

// Element (r, c) moves to (c, r): what was at index 1 of the array lands at index 4. DrawMesh uses
// it to build the matrix for normals.
Mat4 Transpose(const Mat4& a) {
  Mat4 t;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) t.m[c * 4 + r] = a.m[r * 4 + c];
  return t;
}

// The picture's pixels premultiplied for upload: the picture itself when it already is, else a premultiplied copy
// made in `copy`. A large picture is not copied needlessly: its pixels are held three times over while uploading.
const Bitmap& PreparePixels(const Bitmap& image, bool premultiplied, Bitmap& copy) {
  // The result refers to one of the two arguments, so `copy` has to live until the upload has read
  // the pixels.
  if (premultiplied) return image;
  copy = image;
  PremultiplyAlpha(copy);
  return copy;
}

// Adds the processor time of one GPU call, on the calling thread, to a running total.
class BusyTimer {
 public:
  explicit BusyTimer(double& total) : total_(total), start_(ThreadCpuSeconds()) {}
  ~BusyTimer() { total_ += ThreadCpuSeconds() - start_; }
  // A copy would add the same span to the total a second time when it is destroyed.
  BusyTimer(const BusyTimer&) = delete;
  BusyTimer& operator=(const BusyTimer&) = delete;

 private:
  // Held by reference, so the total has to outlive the timer. Adding in the destructor counts
  // early returns too.
  double& total_;
  double start_;
};

}  // namespace

// Owns the context and everything made in it. Either display and context are set, or window and
// windowContext; the window itself stays the caller's. A State may be destroyed half built, when
// opening fails midway, so its destructor checks each handle before using it.
struct Gpu::State {
  // Headless
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  // Window
  SDL_Window* window = nullptr;
  SDL_GLContext windowContext = nullptr;

  // Size and sample count of the target in use. They outlast ReleaseTargets, which drops only the
  // buffers.
  int width = 0, height = 0, samples = 0;
  GLuint msaaFramebuffer = 0, msaaColor = 0, msaaDepth = 0;
  // A headless target's buffers of the size before the last resize: turning the screen back costs nothing.
  struct Targets {
    // A size of 0x0 marks an empty spare; Resize refuses such sizes before comparing, so it is not
    // taken for a match.
    int width = 0, height = 0, samples = 0;
    GLuint msaaFramebuffer = 0, msaaColor = 0, msaaDepth = 0, resolveFramebuffer = 0, resolveColor = 0;
  } spare;
  // Zero until a resolve target is needed. A headless target gets one at once, a window only on a
  // read back or an indirect present.
  GLuint resolveFramebuffer = 0, resolveColor = 0;
  // True while the resolve buffer holds the frame last rendered. Render, a new target and a swap
  // with the spare reset it.
  bool resolved = false;
  // The colour buffers' format: a window without alpha draws into one without alpha too, so that the multisampled
  // target resolves straight into the window's buffer, with no buffer of a frame's size between them.
  GLenum colorFormat = GL_RGBA8;
  // presentDirect turns false for good once the window refuses the direct blit. presentChecked
  // turns true once it accepts one, and later frames then skip asking GL for errors.
  bool presentDirect = true, presentChecked = false;

  // Uniform locations are looked up once, in Init. They start at -1, a location for which GL
  // silently ignores values, as it does for a uniform the linker dropped.
  GLuint spriteProgram = 0, meshProgram = 0, layeredProgram = 0;
  GLint spriteViewProjection = -1, spriteTexture = -1, layeredViewProjection = -1, layeredTexture = -1;
  GLuint copyFramebuffer = 0;  // reads a layer while a layered texture grows
  GLuint skyProgram = 0, skyVao = 0;
  GLint skyInverse = -1, skySampler = -1, skyExposure = -1, meshModel = -1, meshCamera = -1, meshHasCamera = -1;
  std::unordered_map<int, GLuint> cubeMaps;
  // Ids start at 1 and only count up, which leaves 0 to mean failure and keeps a destroyed map's
  // id from being handed out again.
  int nextCubeMap = 1;
  GLint meshMvp = -1, meshNormalMatrix = -1, meshTexture = -1, meshColor = -1, meshLit = -1, meshLightDirection = -1,
        meshLightColor = -1, meshAmbient = -1;
  GLuint spriteVao = 0, spriteVertexBuffer = 0, spriteIndexBuffer = 0;

  // Keyed by the id callers hold. AddLayers and RemakeLayers replace the GL texture behind an id,
  // so the id stays good while `name` changes.
  std::unordered_map<int, TextureEntry> textures;
  std::unordered_map<int, MeshEntry> meshes;
  int nextTexture = 1, nextMesh = 1;
  int drawCalls = 0;
  double busySeconds = 0;

  ~State() {
    // Another context may have been made current since, and deletes would then hit that context's
    // objects of the same names.
    if (window && windowContext) SDL_GL_MakeCurrent(window, windowContext);
    if (context != EGL_NO_CONTEXT) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    // Init links the sprite program before it makes any other object, so with neither program
    // present there is nothing in GL to free, and perhaps no context to free it with.
    if (spriteProgram || meshProgram) ReleaseGl();
    if (windowContext) SDL_GL_DeleteContext(windowContext);
    if (context != EGL_NO_CONTEXT) {
      // EGL puts off destroying a context for as long as it is current, so it is let go first.
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
    }
    // The display is left initialised: EGL keeps one per process, and terminating it unloads the driver, which
    // costs the next open and leaves the driver's own allocations unreachable.
  }

  // Needs the context current. GL ignores the name 0 in these deletes, so a state whose Init
  // stopped halfway goes through here as well.
  void ReleaseGl() {
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.name);
    for (auto& [id, m] : meshes) ReleaseMesh(m);
    for (auto& [id, c] : cubeMaps) glDeleteTextures(1, &c);
    cubeMaps.clear();
    glDeleteProgram(skyProgram);
    glDeleteVertexArrays(1, &skyVao);
    textures.clear();
    meshes.clear();
    ReleaseTargets();
    // ReleaseTargets frees the buffers in use, so the spare ones are swapped in and freed by a
    // second call.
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

  static void ReleaseMesh(MeshEntry& m) {
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
    glDeleteVertexArrays(1, &m.vao);
  }

  // Exchanges names and sizes without touching GL's bindings; Render binds the framebuffer anew.
  // The buffers that come in hold an older frame, so nothing counts as resolved.
  void SwapWithSpare() {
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

  void ReleaseTargets() {
    glDeleteFramebuffers(1, &msaaFramebuffer);
    glDeleteFramebuffers(1, &resolveFramebuffer);
    GLuint buffers[3] = {msaaColor, msaaDepth, resolveColor};
    glDeleteRenderbuffers(3, buffers);
    // Zero is what EnsureDepth and MakeResolveTarget take as "not made yet". With old names left
    // here they would skip making buffers for the new size.
    msaaFramebuffer = resolveFramebuffer = msaaColor = msaaDepth = resolveColor = 0;
  }

  // A depth buffer as large as the multisampled target, made the first time a layer draws meshes or a sky: a flat
  // scene never needs one, and at 1280x720 it would hold 14 MiB.
  void EnsureDepth() {
    // The depth buffer goes with its target, so this runs again after a change of size. The 14 MiB
    // come from 1280 * 720 pixels * 4 samples * 4 bytes = 14,745,600 bytes.
    if (msaaDepth) return;
    glGenRenderbuffers(1, &msaaDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
    // Size and sample count have to equal the colour buffer's: attachments with different sample
    // counts make the framebuffer incomplete, and nothing could be drawn into it.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
  }

  // Every frame draws into a multisampled framebuffer, resolved for reading and for the window.
  bool MakeTargets(int w, int h, std::string* error) {
    // The old buffers go before new ones are made, so two sizes are not held at once. Resize first
    // moves the ones it wants to keep into the spare.
    ReleaseTargets();
    width = w;
    height = h;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for more samples than the driver offers is a GL error that would leave the buffer
    // without storage.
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

  bool MakeResolveTarget() {
    // Safe to call for each resolve: ReleaseTargets clears the name, so a target that exists
    // already has the current size.
    if (resolveFramebuffer) return true;
    glGenRenderbuffers(1, &resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, colorFormat, width, height);
    glGenFramebuffers(1, &resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Callers go on with the multisampled framebuffer, so that binding is put back.
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
    return ok;
  }

  // Runs once, with the new context current. It ends by making the target, after the colour format
  // has been settled. On failure the State's destructor frees what was made so far.
  bool Init(int w, int h, std::string* error) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Desktop GL is refused even when newer, since the shaders are written in GLSL ES 3.00. The
    // version reads as major * 10 + minor, so 3.0 is 30.
    if (!version || epoxy_gl_version() < 30 || epoxy_is_desktop_gl()) {
      SetError(error, std::string("OpenGL ES 3.0 is not available (got ") + (version ? version : "nothing") + ")");
      return false;
    }
    std::string log;
    spriteProgram = LinkProgram(kSpriteVertex, kSpriteFragment, &log);
    // Each program is tried only if the one before it linked, so `log` keeps the message of the
    // first failure.
    if (spriteProgram) meshProgram = LinkProgram(kMeshVertex, kMeshFragment, &log);
    if (meshProgram) skyProgram = LinkProgram(kSkyVertex, kSkyFragment, &log);
    if (skyProgram) layeredProgram = LinkProgram(kSpriteVertex, kLayeredSpriteFragment, &log);
    if (!spriteProgram || !meshProgram || !skyProgram || !layeredProgram) {
      SetError(error, "shader build failed: " + log);
      return false;
    }
    spriteViewProjection = glGetUniformLocation(spriteProgram, "uViewProjection");
    spriteTexture = glGetUniformLocation(spriteProgram, "uTexture");
    layeredViewProjection = glGetUniformLocation(layeredProgram, "uViewProjection");
    layeredTexture = glGetUniformLocation(layeredProgram, "uTexture");
    meshMvp = glGetUniformLocation(meshProgram, "uModelViewProjection");
    meshNormalMatrix = glGetUniformLocation(meshProgram, "uNormalMatrix");
    meshTexture = glGetUniformLocation(meshProgram, "uTexture");
    meshColor = glGetUniformLocation(meshProgram, "uColor");
    meshLit = glGetUniformLocation(meshProgram, "uLit");
    meshLightDirection = glGetUniformLocation(meshProgram, "uLightDirection");
    meshLightColor = glGetUniformLocation(meshProgram, "uLightColor");
    meshAmbient = glGetUniformLocation(meshProgram, "uAmbient");
    meshModel = glGetUniformLocation(meshProgram, "uModel");
    meshCamera = glGetUniformLocation(meshProgram, "uCamera");
    meshHasCamera = glGetUniformLocation(meshProgram, "uHasCamera");
    skyInverse = glGetUniformLocation(skyProgram, "uInverse");
    skySampler = glGetUniformLocation(skyProgram, "uSky");
    skyExposure = glGetUniformLocation(skyProgram, "uExposure");
    // Holds no attributes: the sky's corners come from gl_VertexID alone.
    glGenVertexArrays(1, &skyVao);

    glGenVertexArrays(1, &spriteVao);
    // The vertex array records the attribute layout and the index buffer binding, so both are set
    // while it is bound. Render then only refills the two buffers. Each attribute takes its source
    // from the buffer bound to GL_ARRAY_BUFFER at the time of its glVertexAttribPointer call.
    glBindVertexArray(spriteVao);
    glGenBuffers(1, &spriteVertexBuffer);
    glGenBuffers(1, &spriteIndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIndexBuffer);
    constexpr GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, u)));
    glEnableVertexAttribArray(2);
    // Four bytes, normalised: 255 arrives in the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, edge)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, layer)));
    glEnableVertexAttribArray(5);
    // Reads four floats in a row starting at minU, so the fields of the limit rectangle have to
    // stay adjacent and in the order the shader clamps by: both lower bounds, then both upper
    // ones.
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, minU)));
    // Unbound so that an index buffer bound later is not recorded in the sprite array by mistake.
    glBindVertexArray(0);

    Bitmap white(1, 1, 0xFFFFFFFF);
    // Has to exist from here on: BindTexture falls back to it without checking, and UpdateTexture
    // and DestroyTexture refuse to touch it. White leaves the vertex or mesh colour as it is.
    textures[kWhiteTexture] = MakeTexture(white, TextureFilter::Nearest);
    if (window) {
      GLint alpha = 0;
      // The window's own framebuffer is asked before MakeTargets, which uses the format chosen
      // here. A headless target keeps its alpha channel.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
      if (alpha == 0) colorFormat = GL_RGB8;
    }
    return MakeTargets(w, h, error);
  }

  // `image` is premultiplied.
  TextureEntry MakeTexture(const Bitmap& image, TextureFilter filter) {
    return MakeTexture(image.width, image.height, filter, image.rgba.data());
  }
  // Null `pixels`: the texture is made without contents.
  TextureEntry MakeTexture(int width, int height, TextureFilter filter, const uint8_t* pixels) {
    TextureEntry t;
    t.width = width;
    t.height = height;
    t.filter = filter;
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    GLint mode = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint wrap = filter == TextureFilter::SmoothRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default minifying filter expects mipmaps. None are made, so without this the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return t;
  }

  TextureEntry MakeCoverageTexture(int width, int height, TextureFilter filter) {
    // Made as a single pixel to get the name, filter and wrapping set; that call leaves the
    // texture bound, and the glTexImage2D below replaces its storage with one byte per pixel.
    TextureEntry t = MakeTexture(1, 1, filter, nullptr);
    t.width = width;
    t.height = height;
    t.coverage = true;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Green, blue and alpha all read the red channel, so a stored 128 samples as about 0.5 in each
    // of the four: white at half coverage, premultiplied.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    return t;
  }

  // A layered texture makes empty layers: smooth, clamped at the edges, transparent.
  TextureEntry MakeLayeredTexture(int w, int h, int layers) {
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
    // Storage made without data has undefined contents, so transparency has to be written.
    // Clearing on the GPU avoids uploading a block of zeros.
    ClearLayers(t, 0, layers);
    return t;
  }

  // Clears layers `from` up to but not including `to`, by attaching them one at a time to the
  // helper framebuffer shared with CopyLayers.
  void ClearLayers(const TextureEntry& t, int from, int to) {
    if (!copyFramebuffer) glGenFramebuffers(1, &copyFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copyFramebuffer);
    // Clears obey the scissor box, and one left on would clear only part of a layer.
    glDisable(GL_SCISSOR_TEST);
    const GLfloat clear[4] = {0, 0, 0, 0};
    for (int layer = from; layer < to; ++layer) {
      glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, t.name, 0, layer);
      glClearBufferfv(GL_COLOR, 0, clear);
    }
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
  }

  // A deleted texture's storage lives on while the driver still has it bound for sampling, which it changes only at
  // the next draw. An empty draw (a triangle with all its corners on one point, scissored away) that samples unit 0
  // makes it let go now.
  void LetGoOfDeleted() {
    if (!msaaFramebuffer) return;  // nothing drawn yet, so nothing is bound
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    // With no attribute arrays in skyVao, each corner gets the same constant position, so the
    // triangle has no area. The layered program is used because it samples an array texture, the
    // kind that was just deleted.
    glUseProgram(layeredProgram);
    glUniform1i(layeredTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    // Sends the commands off now, so the release does not wait for the next frame's work.
    glFlush();
  }

  // Copies the layers of `from` into the same layers of `to`, on the GPU.
  void CopyLayers(const TextureEntry& from, const TextureEntry& to) {
    if (!copyFramebuffer) glGenFramebuffers(1, &copyFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFramebuffer);
    glBindTexture(GL_TEXTURE_2D_ARRAY, to.name);
    // Layers present in only one of the two are left alone. Both textures need the same width and
    // height, which AddLayers ensures by growing from the old size.
    for (int layer = 0; layer < std::min(from.layers, to.layers); ++layer) {
      glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from.name, 0, layer);
      glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, from.width, from.height);
    }
    // An attachment keeps its texture alive after the texture is deleted: the grown atlas would hold the one it
    // replaced until it next grew.
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer);
  }

  // Binds the texture for a program that samples a plain or a layered one; anything else draws as white.
  void BindTexture(int id, bool layered = false) {
    auto it = textures.find(id);
    // Unknown ids fall back to white, and so does a layered texture given to a mesh, because the
    // mesh program samples a plain one.
    if (it == textures.end() || (it->second.layers > 0) != layered) it = textures.find(kWhiteTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(it->second.layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, it->second.name);
  }

  bool IsLayered(int id) const {
    // An unknown id counts as plain, so Render picks the plain program for it and BindTexture
    // supplies white.
    auto it = textures.find(id);
    return it != textures.end() && it->second.layers > 0;
  }

  void SyncWindowSize() {
    if (!window) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    // A window that reports no area keeps its last target rather than asking for one of size 0.
    if (w > 0 && h > 0 && (w != width || h != height)) MakeTargets(w, h, nullptr);
  }

  void Resolve() {
    if (resolved) return;
    MakeResolveTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
    // GL requires equal source and destination rectangles when the source is multisampled, so
    // scaling has to wait for a second blit, as in Present.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved = true;
  }

  void DrawMesh(const DrawList::Layer& layer, const MeshDraw& draw) {
    // A draw naming an unknown mesh, such as the 0 a failed CreateMesh returns, is skipped.
    auto it = meshes.find(draw.mesh);
    if (it == meshes.end()) return;
    glUseProgram(meshProgram);
    Mat4 mvp = layer.viewProjection * draw.model;
    // Normals need the inverse transpose to stay at right angles to the surface: a model stretched
    // by 2 along x scales the x of its normals by 1/2. The shader normalises the result.
    Mat4 normalMatrix = Transpose(draw.model.Inverse());
    glUniformMatrix4fv(meshMvp, 1, GL_FALSE, mvp.m);
    glUniformMatrix4fv(meshNormalMatrix, 1, GL_FALSE, normalMatrix.m);
    glUniformMatrix4fv(meshModel, 1, GL_FALSE, draw.model.m);
    // The zero is a filler the shader does not use: without a camera position it skips both the
    // highlight and the turning of back faces.
    Vec3 eye = layer.cameraPosition.value_or(Vec3::Zero());
    glUniform3f(meshCamera, eye.x, eye.y, eye.z);
    glUniform1i(meshHasCamera, layer.cameraPosition ? 1 : 0);
    // Colour is sent premultiplied to match the blending: (1, 0.5, 0) at alpha 0.5 becomes (0.5,
    // 0.25, 0, 0.5).
    float a = Clamp01(draw.color.a);
    glUniform4f(meshColor, draw.color.r * a, draw.color.g * a, draw.color.b * a, a);
    glUniform1i(meshLit, draw.lit ? 1 : 0);
    // The shader takes this as a unit vector pointing away from the light, and negates it.
    Vec3 d = layer.light.direction.Normalized();
    glUniform3f(meshLightDirection, d.x, d.y, d.z);
    glUniform3f(meshLightColor, layer.light.color.r, layer.light.color.g, layer.light.color.b);
    glUniform3f(meshAmbient, layer.light.ambient.r, layer.light.ambient.g, layer.light.ambient.b);
    glUniform1i(meshTexture, 0);
    BindTexture(draw.texture);
    glEnable(GL_DEPTH_TEST);
    // A mesh at the same depth as an earlier one still draws, so later wins among equal surfaces.
    glDepthFunc(GL_LEQUAL);
    // Translucent meshes are hidden by what lies in front but write no depth, so they do not hide
    // what is drawn behind them afterwards.
    glDepthMask(draw.translucent ? GL_FALSE : GL_TRUE);
    glBindVertexArray(it->second.vao);
    glDrawElements(GL_TRIANGLES, it->second.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }

  void DrawSky(const SkyDraw& sky) {
    auto it = cubeMaps.find(sky.cubeMap);
    if (it == cubeMaps.end()) return;
    // The sky neither tests nor writes depth, so meshes drawn after it in the layer cover it
    // whatever their distance.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(skyProgram);
    glUniformMatrix4fv(skyInverse, 1, GL_FALSE, sky.inverseDirection.m);
    glUniform1f(skyExposure, sky.exposure);
    glUniform1i(skySampler, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, it->second);
    glBindVertexArray(skyVao);
    // Vertices 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3): one triangle that covers the whole
    // target and is clipped to it.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    ++drawCalls;
  }
};

Gpu::Gpu(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here, where State is a complete type, as unique_ptr needs to delete it.
Gpu::~Gpu() = default;

std::unique_ptr<Gpu> Gpu::OpenHeadless(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    SetError(error, "headless size out of range");
    return nullptr;
  }
  if (!LibraryPresent("libEGL.so.1") || !LibraryPresent("libGLESv2.so.2")) {
    SetError(error, "no EGL or OpenGL ES library on this machine");
    return nullptr;
  }
  // Client extensions are asked for without a display. A null answer means EGL cannot report them,
  // which is treated as having no surfaceless platform.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    SetError(error, "EGL has no surfaceless platform");
    return nullptr;
  }
  // From here on an early return destroys the State, which releases whatever has been opened by
  // then.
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
  state->context = eglCreateContext(state->display, config, EGL_NO_CONTEXT, contextAttributes);
  if (state->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(state->display, EGL_NO_SURFACE, EGL_NO_SURFACE, state->context)) {
    SetError(error, "cannot make an OpenGL ES 3.0 context current");
    return nullptr;
  }
  if (!state->Init(width, height, error)) return nullptr;
  return std::unique_ptr<Gpu>(new Gpu(std::move(state)));
}

// The window has to outlive the Gpu, whose destructor makes the context current on it once more.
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
  // Asks for swaps to wait for the display's refresh. The result is not checked, so a driver that
  // refuses does not stop the opening.
  SDL_GL_SetSwapInterval(1);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  // A window without a drawable area still gets a 1x1 target; SyncWindowSize replaces it when the
  // window has a size.
  if (!state->Init(std::max(w, 1), std::max(h, 1), error)) return nullptr;
  return std::unique_ptr<Gpu>(new Gpu(std::move(state)));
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
  // Going from 800x600 to 600x800 makes new buffers and keeps the old; going back finds 800x600 in
  // the spare and only swaps. The picture that comes back is an old one until the next Render.
  if (width == s.spare.width && height == s.spare.height) {
    s.SwapWithSpare();
    return true;
  }
  // The buffers in use become the spare ones, and the spare ones of another size go.
  s.SwapWithSpare();
  s.ReleaseTargets();
  // Checked before the old target is given up: on failure the lines below put it back, so the Gpu
  // keeps drawing at its former size.
  if (s.MakeTargets(width, height, error)) return true;
  s.ReleaseTargets();
  s.SwapWithSpare();
  // After the swap the spare has the size that failed but no buffers. Left so, a later Resize to
  // that size would match it and swap in an empty target.
  s.spare = {};
  return false;
}

int Gpu::Width() const { return state_->width; }
int Gpu::Height() const { return state_->height; }

int Gpu::CreateTexture(const Bitmap& image, TextureFilter filter, bool premultiplied) {
  BusyTimer busy(state_->busySeconds);
  // The byte count has to fit the size exactly, since GL reads width * height * 4 bytes from the
  // pointer. A picture that fails gets the white texture's id, which is valid to draw with, update
  // or destroy.
  if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return kWhiteTexture;
  int id = state_->nextTexture++;
  Bitmap copy;
  state_->textures[id] = state_->MakeTexture(PreparePixels(image, premultiplied, copy), filter);
  return id;
}

int Gpu::CreateTexture(int width, int height, TextureFilter filter) {
  BusyTimer busy(state_->busySeconds);
  if (width <= 0 || height <= 0) return kWhiteTexture;
  int id = state_->nextTexture++;
  // The contents are undefined until UpdateTexture writes them.
  state_->textures[id] = state_->MakeTexture(width, height, filter, nullptr);
  return id;
}

int Gpu::CreateCoverageTexture(int width, int height, TextureFilter filter) {
  BusyTimer busy(state_->busySeconds);
  if (width <= 0 || height <= 0) return kWhiteTexture;
  int id = state_->nextTexture++;
  state_->textures[id] = state_->MakeCoverageTexture(width, height, filter);
  return id;
}

int Gpu::CreateTexture(Bitmap&& image, TextureFilter filter, bool premultiplied) {
  // Works in the caller's own picture, so no second copy is made. Below, `image` is a named
  // variable and so picks the const reference overload, not this one again; that overload also
  // does the timing.
  if (!premultiplied) PremultiplyAlpha(image);
  return CreateTexture(image, filter, true);
}

int Gpu::CreateLayeredTexture(int width, int height, int layers) {
  BusyTimer busy(state_->busySeconds);
  if (width <= 0 || height <= 0 || layers <= 0) return kWhiteTexture;
  int id = state_->nextTexture++;
  state_->textures[id] = state_->MakeLayeredTexture(width, height, layers);
  return id;
}

int Gpu::LayerCount(int texture) const {
  auto it = state_->textures.find(texture);
  // Returns 0 for an unknown id and for a plain texture alike.
  return it == state_->textures.end() ? 0 : it->second.layers;
}

bool Gpu::AddLayers(int texture, int layers) {
  BusyTimer busy(state_->busySeconds);
  auto it = state_->textures.find(texture);
  if (it == state_->textures.end() || it->second.layers == 0 || layers <= 0) return false;
  TextureEntry& old = it->second;
  // Adding 1 layer to 2 makes a texture of 3, copies layers 0 and 1, and leaves layer 2
  // transparent. Old and new are both in memory until the copy is done.
  TextureEntry grown = state_->MakeLayeredTexture(old.width, old.height, old.layers + layers);
  state_->CopyLayers(old, grown);
  glDeleteTextures(1, &old.name);
  state_->LetGoOfDeleted();
  // `old` refers into the map, so this puts the new GL name behind the id callers already hold.
  old = grown;
  return true;
}

bool Gpu::RemakeLayers(int texture, int layers) {
  BusyTimer busy(state_->busySeconds);
  auto it = state_->textures.find(texture);
  if (it == state_->textures.end() || it->second.layers == 0 || layers <= 0) return false;
  TextureEntry& old = it->second;
  // Unlike AddLayers this drops the contents, so the old storage can go before the new is made and
  // both are not held at once.
  glDeleteTextures(1, &old.name);
  state_->LetGoOfDeleted();
  // The old width and height are read before the entry is overwritten.
  old = state_->MakeLayeredTexture(old.width, old.height, layers);
  return true;
}

bool Gpu::UpdateTexture(int texture, int x, int y, const Bitmap& pixels, bool premultiplied, int layer) {
  BusyTimer busy(state_->busySeconds);
  auto it = state_->textures.find(texture);
  if (texture == kWhiteTexture || it == state_->textures.end()) return false;
  const TextureEntry& t = it->second;
  // The whole rectangle has to lie inside the texture; nothing is clipped, and a partial fit is
  // refused.
  if (pixels.Empty() || x < 0 || y < 0 || x + pixels.width > t.width || y + pixels.height > t.height) return false;
  // A plain texture has `layers` 0 and accepts layer 0 alone.
  if (layer < 0 || layer >= std::max(t.layers, 1)) return false;
  if (t.coverage) {
    // Only the alpha byte of each pixel is kept, so `premultiplied` makes no difference here.
    std::vector<uint8_t> alpha(pixels.rgba.size() / 4);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels.rgba[i * 4 + 3];
    glBindTexture(GL_TEXTURE_2D, t.name);
    // GL assumes rows padded to 4 bytes. A coverage row 5 pixels wide is 5 bytes, and GL would
    // otherwise step 8 to the next. The 4 is restored because RGBA uploads count on it.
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

void Gpu::DestroyTexture(int texture) {
  BusyTimer busy(state_->busySeconds);
  auto it = state_->textures.find(texture);
  if (texture == kWhiteTexture || it == state_->textures.end()) return;
  glDeleteTextures(1, &it->second.name);
  // A draw that still names this id is shown with the white texture.
  state_->textures.erase(it);
}

int Gpu::CreateCubeMap(const std::array<const Bitmap*, 6>& faces) {
  BusyTimer busy(state_->busySeconds);
  // A null first face gives side 0, which the loop refuses. The checks come before any GL object
  // is made, so returning 0 leaves nothing behind.
  int side = faces[0] ? faces[0]->width : 0;
  for (const Bitmap* f : faces)
    if (!f || f->width != side || f->height != side || side <= 0 ||
        f->rgba.size() != static_cast<size_t>(side) * side * 4)
      return 0;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_CUBE_MAP, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL numbers the faces consecutively, so the array order is +X, -X, +Y, -Y, +Z, -Z. The pixels
  // go up as they are, since the sky shader ignores alpha.
  for (int i = 0; i < 6; ++i)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 faces[i]->rgba.data());
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  int id = state_->nextCubeMap++;
  state_->cubeMaps[id] = name;
  return id;
}

void Gpu::DestroyCubeMap(int cubeMap) {
  BusyTimer busy(state_->busySeconds);
  auto it = state_->cubeMaps.find(cubeMap);
  if (it == state_->cubeMaps.end()) return;
  glDeleteTextures(1, &it->second);
  state_->cubeMaps.erase(it);
}

// The built-in white texture is not counted.
int Gpu::TextureCount() const { return static_cast<int>(state_->textures.size()) - 1; }

int Gpu::CreateMesh(const MeshData& data) {
  BusyTimer busy(state_->busySeconds);
  const size_t count = data.positions.size();
  if (count == 0 || data.indices.empty()) return 0;
  // An index beyond the vertices would make the GPU read outside the buffer, so the whole mesh is
  // refused.
  for (uint32_t i : data.indices)
    if (i >= count) return 0;
  std::vector<float> interleaved;
  interleaved.reserve(count * 8);
  for (size_t i = 0; i < count; ++i) {
    Vec3 p = data.positions[i];
    // Normals and texture coordinates may be missing or shorter than the positions; the remaining
    // vertices get these defaults.
    Vec3 n = i < data.normals.size() ? data.normals[i] : Vec3{0, 0, -1};
    Vec2 uv = i < data.uvs.size() ? data.uvs[i] : Vec2{0, 0};
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  MeshEntry m;
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &m.indexBuffer);
  // Bound while the vertex array is, which records it; DrawMesh then needs to bind only the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // Eight floats, 32 bytes per vertex: position at 0, normal at 12, texture coordinates at 24.
  constexpr GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  int id = state_->nextMesh++;
  state_->meshes[id] = m;
  return id;
}

void Gpu::DestroyMesh(int mesh) {
  BusyTimer busy(state_->busySeconds);
  auto it = state_->meshes.find(mesh);
  if (it == state_->meshes.end()) return;
  State::ReleaseMesh(it->second);
  state_->meshes.erase(it);
}

void Gpu::Render(const DrawList& list, Color clear) {
  BusyTimer busy(state_->busySeconds);
  State& s = *state_;
  s.SyncWindowSize();
  s.drawCalls = 0;
  s.resolved = false;
  // Done before the drawing starts, because it changes the framebuffer's attachments.
  for (const DrawList::Layer& layer : list.Layers())
    if (layer.HasMeshes() || layer.sky) s.EnsureDepth();
  glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFramebuffer);
  glViewport(0, 0, s.width, s.height);
  glDisable(GL_SCISSOR_TEST);
  // Premultiplied like the rest of the target, as the blend function below expects of what is
  // already there.
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT);  // each layer with meshes clears the depth it uses
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);

  // Bound before the buffers, since the index buffer binding belongs to whichever vertex array is
  // current and could otherwise change a mesh's.
  glBindVertexArray(s.spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.spriteVertexBuffer);
  // All layers' sprites go up in one upload; each batch then draws its own range of the indices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(PackedVertex)),
               list.Vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.spriteIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
               list.Indices().data(), GL_STREAM_DRAW);

  for (const DrawList::Layer& layer : list.Layers()) {
    if (layer.scissor) {
      glEnable(GL_SCISSOR_TEST);
      // GL rejects a negative size and would keep the previous layer's box; 0 hides the layer
      // instead.
      glScissor(layer.scissor->x, layer.scissor->y, std::max(layer.scissor->width, 0),
                std::max(layer.scissor->height, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Each layer is its own camera: meshes in it never hide behind an earlier layer's.
    if (layer.HasMeshes() || layer.sky) {
      // Clearing obeys the depth mask, which a translucent mesh or a sky in an earlier layer
      // leaves off. Without this line their depth would survive.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (layer.sky) s.DrawSky(*layer.sky);
    for (const DrawList::Batch& batch : layer.batches) {
      if (batch.kind == DrawList::BatchKind::Mesh) {
        s.DrawMesh(layer, batch.mesh);
        continue;
      }
      // With the test off GL writes no depth either, so sprites lie over what came before them in
      // the layer and do not hide later meshes.
      glDisable(GL_DEPTH_TEST);
      bool layered = s.IsLayered(batch.texture);
      glUseProgram(layered ? s.layeredProgram : s.spriteProgram);
      glUniformMatrix4fv(layered ? s.layeredViewProjection : s.spriteViewProjection, 1, GL_FALSE,
                         layer.viewProjection.m);
      glUniform1i(layered ? s.layeredTexture : s.spriteTexture, 0);
      s.BindTexture(batch.texture, layered);
      glBindVertexArray(s.spriteVao);
      // With an index buffer bound, the last argument is a byte offset: firstIndex 6 starts at
      // byte 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
      ++s.drawCalls;
    }
  }
  glBindVertexArray(0);
  // Blits obey the scissor too, so a box left on would cut the resolve and the present.
  glDisable(GL_SCISSOR_TEST);
}

int Gpu::LastDrawCalls() const { return state_->drawCalls; }

void Gpu::Finish() {
  BusyTimer busy(state_->busySeconds);
  glFinish();
}

double Gpu::BusySeconds() const { return state_->busySeconds; }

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
  // GL's first row is the bottom one, the Bitmap's the top: at height 3, row 0 comes from row 2.
  for (int y = 0; y < s.height; ++y)
    std::memcpy(image.rgba.data() + y * row, bottomUp.data() + (s.height - 1 - y) * row, row);
  // The framebuffer holds premultiplied colour.
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // At 255 colour is already right, and at 0 there is nothing to divide by. A target without
    // alpha reads as 255 throughout.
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
  // The window may have changed size since Render. A multisampled blit cannot scale, so such a
  // frame takes the longer way below, and presentDirect stays on for the next.
  if (s.presentDirect && w == s.width && h == s.height) {
    // Resolved straight into the window. A window whose buffer's format differs refuses that once, and is then
    // resolved first, as a frame read back is.
    // Earlier errors are not this blit's (a bounded wait: a lost context repeats its error forever).
    for (int i = 0; !s.presentChecked && i < 16 && glGetError() != GL_NO_ERROR; ++i) continue;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A refused blit draws nothing, so the same frame can still go through the resolve buffer.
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
  // From the resolved buffer scaling is allowed, so a frame of the former size is stretched to
  // fill the window.
  glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  SDL_GL_SwapWindow(s.window);
}

}  // namespace explore
