// Drawing a frame's list: sprite batches, lit meshes and the sky, layer by layer.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

#include "engine/render/gpu.h"
#include "engine/render/gpu_state.h"

namespace explore {

namespace {

// Element (column c, row r) sits at m[c * 4 + r], so for c = 0 and r = 1 the result's m[1] takes
// a.m[4].
Mat4 Transpose(const Mat4& a) {
  Mat4 t;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) t.m[c * 4 + r] = a.m[r * 4 + c];
  return t;
}

}  // namespace

// Sets every uniform and depth state it relies on, since sprites and other meshes may have been
// drawn in between. An unknown mesh id is skipped and not counted as a draw call.
void Gpu::State::DrawMesh(const DrawList::Layer& layer, const MeshDraw& draw) {
  const MeshEntry* mesh = meshes.Find(draw.mesh);
  if (!mesh) return;
  glUseProgram(meshProgram);
  Mat4 mvp = layer.viewProjection * draw.model;
  // The inverse transpose keeps normals perpendicular under uneven scaling. With x stretched by 2,
  // the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched surface
  // direction (2, -1, 0); the model matrix itself would give (2, 1, 0).
  Mat4 normalMatrix = Transpose(draw.model.Inverse());
  glUniformMatrix4fv(meshMvp, 1, GL_FALSE, mvp.m);
  glUniformMatrix4fv(meshNormalMatrix, 1, GL_FALSE, normalMatrix.m);
  glUniformMatrix4fv(meshModel, 1, GL_FALSE, draw.model.m);
  // Without a camera the zero is just a filler: meshHasCamera is 0 and the shader then leaves out
  // the highlight and the turning of back faces.
  Vec3 eye = layer.cameraPosition.value_or(Vec3::Zero());
  glUniform3f(meshCamera, eye.x, eye.y, eye.z);
  glUniform1i(meshHasCamera, layer.cameraPosition ? 1 : 0);
  // Premultiplied to suit the blend function set in Render: (1, 0.5, 0) at alpha 0.5 is sent as
  // (0.5, 0.25, 0, 0.5).
  float a = Clamp01(draw.color.a);
  glUniform4f(meshColor, draw.color.r * a, draw.color.g * a, draw.color.b * a, a);
  glUniform1i(meshLit, draw.lit ? 1 : 0);
  glUniform4f(meshUvTransform, draw.tiling.x, draw.tiling.y, draw.offset.x, draw.offset.y);
  // The shader uses the direction as it comes, so its length must be 1 or the diffuse light would
  // scale with it.
  Vec3 d = layer.light.direction.Normalized();
  glUniform3f(meshLightDirection, d.x, d.y, d.z);
  glUniform3f(meshLightColor, layer.light.color.r, layer.light.color.g, layer.light.color.b);
  glUniform3f(meshAmbient, layer.light.ambient.r, layer.light.ambient.g, layer.light.ambient.b);
  glUniform1i(meshTexture, 0);
  BindTexture(draw.texture);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // A translucent mesh is hidden by nearer solid ones but writes no depth, so what is drawn later
  // behind it still blends in.
  glDepthMask(draw.translucent ? GL_FALSE : GL_TRUE);
  glBindVertexArray(mesh->vao);
  glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawCalls;
}

// Drawn before the layer's batches with depth neither tested nor written, so everything after it
// lands on top.
void Gpu::State::DrawSky(const SkyDraw& sky) {
  const GLuint* cubeMap = cubeMaps.Find(sky.cubeMap);
  if (!cubeMap) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glUseProgram(skyProgram);
  glUniformMatrix4fv(skyInverse, 1, GL_FALSE, sky.inverseDirection.m);
  glUniform1f(skyExposure, sky.exposure);
  glUniform1i(skySampler, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_CUBE_MAP, *cubeMap);
  glBindVertexArray(skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  ++drawCalls;
}

void Gpu::Render(const DrawList& list, Color clear) {
  BusyTimer busy(state_->busySeconds);
  State& s = *state_;
  // Comes before anything reads the width and height, so the viewport fits the targets of this
  // frame.
  s.SyncWindowSize();
  s.drawCalls = 0;
  s.resolved = false;
  for (const DrawList::Layer& layer : list.Layers())
    if (layer.UsesDepth()) s.EnsureDepth();
  glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFramebuffer);
  glViewport(0, 0, s.width, s.height);
  // glClear obeys the scissor, so one left on would clear just part of the target.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT);  // each layer with meshes clears the depth it uses
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);

  // The index buffer binding belongs to the bound vertex array, so the sprite one must be bound
  // before the buffers are touched.
  glBindVertexArray(s.spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.spriteVertexBuffer);
  // All sprites of the frame go up in one upload; the batches below draw ranges of it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(PackedVertex)),
               list.Vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.spriteIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
               list.Indices().data(), GL_STREAM_DRAW);

  for (const DrawList::Layer& layer : list.Layers()) {
    if (layer.scissor) {
      // GL rejects a negative width or height and would keep the previous rectangle. Clamped to 0,
      // such a layer draws nothing.
      glEnable(GL_SCISSOR_TEST);
      glScissor(layer.scissor->x, layer.scissor->y, std::max(layer.scissor->width, 0),
                std::max(layer.scissor->height, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Each layer is its own camera: meshes in it never hide behind an earlier layer's.
    if (layer.UsesDepth()) {
      // Clearing depth obeys the depth mask, which a sprite batch, a translucent mesh or the sky
      // may have left off.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (layer.sky) s.DrawSky(*layer.sky);
    for (const DrawList::Batch& batch : layer.batches) {
      if (batch.kind == DrawList::BatchKind::Mesh) {
        s.DrawMesh(layer, batch.mesh);
        continue;
      }
      if (layer.depthTested) {
        // Hidden by the solid meshes in front, hiding nothing: see-through edges blend over what is behind.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
      // A layered texture needs the program with an array sampler; a plain one cannot be read
      // through it.
      bool layered = s.IsLayered(batch.texture);
      glUseProgram(layered ? s.layeredProgram : s.spriteProgram);
      glUniformMatrix4fv(layered ? s.layeredViewProjection : s.spriteViewProjection, 1, GL_FALSE,
                         layer.viewProjection.m);
      glUniform1i(layered ? s.layeredTexture : s.spriteTexture, 0);
      s.BindTexture(batch.texture, layered);
      // DrawMesh and DrawSky bind vertex arrays of their own, so the sprite one is bound again for
      // each batch.
      glBindVertexArray(s.spriteVao);
      // The offset is in bytes: a batch starting at index 6 begins at byte 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
      ++s.drawCalls;
    }
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
}

int Gpu::LastDrawCalls() const { return state_->drawCalls; }

}  // namespace explore
