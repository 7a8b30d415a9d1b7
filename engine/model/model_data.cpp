/*
 * Works out the rest pose of a model's nodes in world space and, from it, the box around what its
 * triangles draw.
 */
#include "engine/model/model_data.h"

#include <algorithm>

#include "engine/model/skinning.h"

namespace explore {

std::vector<Mat4> ModelData::NodeWorldMatrices() const {
  std::vector<Mat4> world(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const ModelNode& n = nodes[i];
    Mat4 local = Mat4::Trs(n.position, n.rotation, n.scale);
    // Reads a parent's matrix only if it comes earlier and is thus finished; a node with a later
    // parent is treated as a root.
    world[i] = n.parent >= 0 && static_cast<size_t>(n.parent) < i ? world[n.parent] * local : local;
  }
  return world;
}

Bounds ModelData::RestBounds() const {
  Bounds b;
  std::vector<Mat4> world = NodeWorldMatrices();
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (int m : nodes[i].meshes) {
      const ModelMesh& mesh = meshes[m];
      // Only vertices named by a triangle count. The importer leaves a damaged vertex at the
      // origin unnamed, and it would stretch the box.
      std::vector<bool> used(mesh.data.positions.size(), false);
      for (uint32_t index : mesh.data.indices) used[index] = true;
      if (mesh.Skinned()) {
        // A skinned mesh follows its bones, wherever its node is.
        MeshData posed = SkinnedMesh(mesh, world);
        for (size_t v = 0; v < posed.positions.size(); ++v)
          if (used[v]) b.Add(posed.positions[v]);
        continue;
      }
      for (size_t v = 0; v < mesh.data.positions.size(); ++v)
        if (used[v]) b.Add(world[i].TransformPoint(mesh.data.positions[v]));
    }
  }
  return b;
}

}  // namespace explore
