#pragma once
// Writes ModelData as a GLB file (glTF 2.0, one binary buffer): nodes, meshes with their materials, and clips.
// The engine's left-handed space is turned back to the file's right-handed one. Skins and pictures are not
// written; the build uses this for the models it makes from data.
#include <cstdint>
#include <vector>

#include "engine/model/model_data.h"

namespace explore {

std::vector<uint8_t> WriteGlb(const ModelData& model);

}  // namespace explore
