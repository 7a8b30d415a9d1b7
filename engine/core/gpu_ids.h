#pragma once
// Handles of what is uploaded to the GPU: textures, meshes and cube maps. They are here, beside the other ids, so
// that assets and models can hold them without the drawing back end. An empty id names nothing.
#include "engine/core/slot_map.h"

namespace explore {

using TextureId = Id<struct TextureTag>;
using MeshId = Id<struct MeshTag>;
using CubeMapId = Id<struct CubeMapTag>;

}  // namespace explore
