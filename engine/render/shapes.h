#pragma once
// Simple meshes built at run time, centred on the origin, with outward normals and uvs.
#include <vector>

#include "engine/render/draw_list.h"

namespace explore {

MeshData MakeBox(Vec3 size);
MeshData MakeSphere(float radius, int rings = 24, int segments = 48);
// A solid of revolution about the y axis: `profile` lists (radius, y) points, usually from the bottom up, and is
// swept round once. Where two neighbouring pieces of the profile meet at more than `creaseDegrees`, the edge stays
// sharp (the rim of a cylinder's cap); gentler joints are shaded smooth (the side of an apple).
MeshData MakeLathe(const std::vector<Vec2>& profile, int segments = 48, float creaseDegrees = 40);

}  // namespace explore
