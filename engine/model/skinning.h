#pragma once
// Skinned meshes are posed on the processor: few models, few vertices, and one drawing path for all.
#include <vector>

#include "engine/model/model_data.h"

namespace explore {

// The mesh with each vertex moved by its bones, in the model's space, given every node's pose in that space.
MeshData SkinnedMesh(const ModelMesh& mesh, const std::vector<Mat4>& nodeMatrices);

}  // namespace explore
