#pragma once
// Simple meshes built at run time, centred on the origin, with outward normals and uvs.
#include "engine/render/draw_list.h"

namespace explore {

MeshData MakeBox(Vec3 size);
MeshData MakeSphere(float radius, int rings = 24, int segments = 48);

}  // namespace explore
