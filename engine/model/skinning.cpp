/*
 * Builds one matrix per bone from its node's pose and its offset, then replaces each weighted
 * vertex by the weighted sum of what its bones make of it.
 */
#include "engine/model/skinning.h"

namespace explore {

MeshData SkinnedMesh(const ModelMesh& mesh, const std::vector<Mat4>& nodeMatrices) {
  MeshData out = mesh.data;
  std::vector<Mat4> bones;
  bones.reserve(mesh.bones.size());
  // A negative node index turns into a huge size_t, so one comparison rejects both ends.
  for (const ModelBone& b : mesh.bones)
    bones.push_back(static_cast<size_t>(b.node) < nodeMatrices.size() ? nodeMatrices[b.node] * b.offset : b.offset);
  for (size_t v = 0; v < out.positions.size() && v < mesh.weights.size(); ++v) {
    const auto& w = mesh.weights[v];
    const auto& j = mesh.joints[v];
    // Without weights the sum would put the vertex at the origin, so it keeps its unposed place.
    if (w[0] + w[1] + w[2] + w[3] <= 0) continue;
    Vec3 p, n;
    for (int k = 0; k < 4; ++k) {
      if (w[k] <= 0 || j[k] >= bones.size()) continue;
      p += bones[j[k]].TransformPoint(mesh.data.positions[v]) * w[k];
      if (v < mesh.data.normals.size()) n += bones[j[k]].TransformVector(mesh.data.normals[v]) * w[k];
    }
    out.positions[v] = p;
    if (v < out.normals.size()) out.normals[v] = n.Normalized();
  }
  return out;
}

}  // namespace explore
