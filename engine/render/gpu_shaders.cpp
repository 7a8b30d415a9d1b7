// The shader programs: sprites (from a plain or a layered texture), lit meshes and the sky, and the vertex layout
// that sprites are drawn from.
#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "engine/render/gpu.h"
#include "engine/render/gpu_state.h"

namespace explore {

namespace {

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

// The normal goes in with w = 0, so no translation reaches it, and is normalised per pixel in the
// fragment shader because interpolation shortens it. Texture coordinates are scaled and then
// shifted: with tiling 2 and offset 0.5, a coordinate of 1 becomes 2.5.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModelViewProjection;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec4 uUvTransform;  // tiling in xy, offset in zw
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
  vNormal = (uNormalMatrix * vec4(aNormal, 0.0)).xyz;
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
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

// Alpha is 1, so under the premultiplied blend the sky fully replaces the colour beneath it.
// Exposure scales the colour alone.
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

// Shaders and programs have separate log functions of the same shape, so the one to call is passed
// in.
template <typename Getter>
std::string InfoLog(GLuint object, Getter getter) {
  // Zero-filled, and the getter is told one byte less than its size, so the text is terminated
  // even if nothing is written. A longer log is cut off.
  char text[2048] = {0};
  getter(object, sizeof text - 1, nullptr, text);
  return text;
}

// Returns the shader, which the caller must delete, or 0 with the compiler's message in the log.
GLuint CompileShader(GLenum type, const char* source, std::string* log) {
  GLuint shader = glCreateShader(type);
  // A null length array means the source ends at its zero byte. Each source opens with its version
  // directive right after the raw string's bracket, as ES 3.0 demands it on the very first line.
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  // Starts as failure, so a query that writes nothing is not taken for success.
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  *log = InfoLog(shader, glGetShaderInfoLog);
  // The log has to be read before this, since it goes with the shader.
  glDeleteShader(shader);
  return 0;
}

// Returns a program the caller owns, or 0 with the reason in the log and nothing left behind.
// Attribute locations are written in the vertex sources, so none need binding before the link.
GLuint LinkProgram(const char* vertex, const char* fragment, std::string* log) {
  GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, log);
  if (!vs) return 0;
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment, log);
  if (!fs) {
    // The vertex shader has compiled by now and would leak if the fragment shader's failure just
    // returned.
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; it goes when the program does. From here the
  // program is the one thing left to release, whether or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  *log = InfoLog(program, glGetProgramInfoLog);
  glDeleteProgram(program);
  return 0;
}

}  // namespace

// Needs a current context. On failure the programs already built stay in the State for its
// destructor to release.
bool Gpu::State::MakePrograms(std::string* error) {
  std::string log;
  spriteProgram = LinkProgram(kSpriteVertex, kSpriteFragment, &log);
  // Each program is tried only if the one before it was built, so the log holds the first failure.
  // If the mesh program fails, the sky and layered ones are not attempted and stay 0.
  if (spriteProgram) meshProgram = LinkProgram(kMeshVertex, kMeshFragment, &log);
  if (meshProgram) skyProgram = LinkProgram(kSkyVertex, kSkyFragment, &log);
  // Shares the sprite vertex shader, so both programs read the same vertex layout. The plain
  // fragment shader simply does not take in the layer and limit outputs.
  if (skyProgram) layeredProgram = LinkProgram(kSpriteVertex, kLayeredSpriteFragment, &log);
  if (!spriteProgram || !meshProgram || !skyProgram || !layeredProgram) {
    SetError(error, "shader build failed: " + log);
    return false;
  }
  // Locations belong to one program, so the same uniform name is looked up again for each. A name
  // that is not found gives -1, which GL ignores when a value is set.
  spriteViewProjection = glGetUniformLocation(spriteProgram, "uViewProjection");
  spriteTexture = glGetUniformLocation(spriteProgram, "uTexture");
  layeredViewProjection = glGetUniformLocation(layeredProgram, "uViewProjection");
  layeredTexture = glGetUniformLocation(layeredProgram, "uTexture");
  meshMvp = glGetUniformLocation(meshProgram, "uModelViewProjection");
  meshNormalMatrix = glGetUniformLocation(meshProgram, "uNormalMatrix");
  meshTexture = glGetUniformLocation(meshProgram, "uTexture");
  // The colour arrives premultiplied and the texture is too, so their product is as well. The
  // shader also multiplies the highlight by alpha to keep it that way.
  meshColor = glGetUniformLocation(meshProgram, "uColor");
  meshUvTransform = glGetUniformLocation(meshProgram, "uUvTransform");
  meshLit = glGetUniformLocation(meshProgram, "uLit");
  meshLightDirection = glGetUniformLocation(meshProgram, "uLightDirection");
  meshLightColor = glGetUniformLocation(meshProgram, "uLightColor");
  // The shader weighs ambient by the normal's height: a face pointing straight up gets all of it,
  // a sideways one 0.75 and one facing down 0.5.
  meshAmbient = glGetUniformLocation(meshProgram, "uAmbient");
  meshModel = glGetUniformLocation(meshProgram, "uModel");
  meshCamera = glGetUniformLocation(meshProgram, "uCamera");
  meshHasCamera = glGetUniformLocation(meshProgram, "uHasCamera");
  skyInverse = glGetUniformLocation(skyProgram, "uInverse");
  skySampler = glGetUniformLocation(skyProgram, "uSky");
  skyExposure = glGetUniformLocation(skyProgram, "uExposure");
  // Stays without attributes, as the sky's vertex shader works from the vertex number alone: 0, 1
  // and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole target.
  glGenVertexArrays(1, &skyVao);

  // This vertex array records the layout and the index buffer once. Render refills the same two
  // buffers, so the recorded bindings stay valid from frame to frame.
  glGenVertexArrays(1, &spriteVao);
  glBindVertexArray(spriteVao);
  glGenBuffers(1, &spriteVertexBuffer);
  glGenBuffers(1, &spriteIndexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIndexBuffer);
  constexpr GLsizei stride = sizeof(PackedVertex);
  glEnableVertexAttribArray(0);
  // Offsets come from the struct itself, but the component counts and types here and the locations
  // in kSpriteVertex must be kept in step with PackedVertex by hand.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, u)));
  glEnableVertexAttribArray(2);
  // Reads four bytes in a row starting at r and scales them to 0..1, so 255 becomes 1.0 and 51
  // becomes 0.2.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, edge)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, layer)));
  glEnableVertexAttribArray(5);
  // Four floats from minU on: the shader clamps to the first two as the low corner and the last
  // two as the high corner, which keeps neighbouring pictures in an atlas from bleeding in.
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, minU)));
  // Unbound so that a later index buffer binding cannot replace the one recorded here.
  glBindVertexArray(0);
  return true;
}

}  // namespace explore
