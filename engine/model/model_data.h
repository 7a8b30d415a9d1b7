#pragma once
// An imported model as plain records: a node tree in the engine's left-handed space (x right, y up, z away),
// meshes with their materials and pictures, skins and keyed clips. Everything is finite and every index is in
// range; the importer drops what is not.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace explore {

struct ModelMaterial {
  std::string name;
  Color baseColor = Color::White();
  int texture = -1;  // index into ModelData::textures, or -1
  bool translucent = false;
};

// One bone of a skin: the node that moves it and the matrix from the mesh's space into the bone's.
struct ModelBone {
  int node = 0;
  Mat4 offset;
};

struct ModelMesh {
  MeshData data;  // positions, normals, uvs and indices in the space of the node that holds it
  int material = 0;
  // Skinned meshes: up to four bones a vertex, weights summing to 1; empty otherwise.
  std::vector<ModelBone> bones;
  std::vector<std::array<uint16_t, 4>> joints;
  std::vector<std::array<float, 4>> weights;
  bool Skinned() const { return !bones.empty(); }
};

struct ModelNode {
  std::string name;
  int parent = -1;  // -1 for the root, which is node 0
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::One();
  std::vector<int> meshes;
};

template <class T>
struct ModelKey {
  float time = 0;  // seconds
  T value;
};

struct ModelChannel {
  int node = 0;
  std::vector<ModelKey<Vec3>> positions;
  std::vector<ModelKey<Quat>> rotations;
  std::vector<ModelKey<Vec3>> scales;
};

struct ModelClip {
  std::string name;
  float length = 0;  // seconds; may be 0
  std::vector<ModelChannel> channels;
};

struct ModelData {
  std::vector<ModelNode> nodes;  // parents come before their children
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;  // never empty when there are meshes
  std::vector<std::shared_ptr<const Bitmap>> textures;
  std::vector<ModelClip> clips;
  // The world pose of every node at rest, and the bounds of every mesh under it.
  std::vector<Mat4> NodeWorldMatrices() const;
  Bounds RestBounds() const;
};

}  // namespace explore
