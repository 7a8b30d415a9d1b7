// Meshes uploaded to the GPU once, as interleaved vertex and index buffers.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/render/gpu.h"
#include "engine/render/gpu_state.h"

namespace explore {

// Frees the GL objects but leaves the table entry, which the caller must remove or clear.
void Gpu::State::ReleaseMesh(MeshEntry& m) {
  glDeleteBuffers(1, &m.vertexBuffer);
  glDeleteBuffers(1, &m.indexBuffer);
  glDeleteVertexArrays(1, &m.vao);
}

MeshId Gpu::CreateMesh(const MeshData& data) {
  BusyTimer busy(state_->busySeconds);
  const size_t count = data.positions.size();
  if (count == 0 || data.indices.empty()) return {};
  // An index at or past the vertex count would make the GPU read beyond the buffer: with 3
  // vertices, 2 passes and 3 refuses the whole mesh.
  for (uint32_t i : data.indices)
    if (i >= count) return {};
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
  // Bound while the mesh's vertex array is, which records it, so DrawMesh needs to bind nothing
  // but the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, texture coordinates at
  // 24. Locations 0, 1 and 2 must match kMeshVertex.
  constexpr GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  return state_->meshes.Add(m);
}

// The entry is found first because the GL names live in it, and removed last. An unknown id does
// nothing.
void Gpu::DestroyMesh(MeshId mesh) {
  BusyTimer busy(state_->busySeconds);
  MeshEntry* m = state_->meshes.Find(mesh);
  if (!m) return;
  State::ReleaseMesh(*m);
  state_->meshes.Remove(mesh);
}

}  // namespace explore
