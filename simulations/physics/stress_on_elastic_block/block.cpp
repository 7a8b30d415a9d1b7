/*
 * Builds the meshes once, when each object is created, and does nothing if the object lacks the
 * renderer component it looks up.
 */
#include "simulations/physics/stress_on_elastic_block/block.h"

#include <memory>

#include "engine/render/blend_shape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/physics/stress_on_elastic_block/block_mesh.h"

namespace STRESS_LAB {

COMPONENT(BoxMesh);
COMPONENT(ElasticBlock, FIELDS(width, height, depth, contactWidth, rim, travel, deepAtZero));

void BoxMesh::OnCreate() {
  if (auto* r = Owner().Get<explore::MeshRenderer>())
    r->mesh = std::make_shared<const explore::MeshData>(explore::MakeBox({1, 1, 1}));
}

void ElasticBlock::OnCreate() {
  auto* r = Owner().Get<explore::BlendShape>();
  if (!r) return;
  BlockSize size{width, height, depth};
  // Both meshes use the same size and column count, so vertex i is the same point of the block in
  // each, and only heights along the top edge and the top's normals differ.
  explore::MeshData flat = BuildBlock(size, contactWidth, rim, 0);
  explore::MeshData dented = BuildBlock(size, contactWidth, rim, travel);
  r->SetMesh(deepAtZero ? dented : flat);
  r->SetShape(deepAtZero ? flat : dented);
}

}  // namespace STRESS_LAB
