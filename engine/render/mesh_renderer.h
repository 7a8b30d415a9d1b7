#pragma once
// A lit (or flat) mesh built at run time, with at most one deformation shape. The shape holds an offset for every
// vertex; its weight runs from 0 (the base mesh) to 100 (base plus the whole offset). The scene renderer uploads the
// blended mesh again whenever the mesh or the weight changes.
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace explore {

class MeshRenderer : public Component {
 public:
  Color color = Color::White();
  bool lit = true;
  int sortingOrder = 0;

  MeshRenderer();
  void SetMesh(MeshData mesh);
  const MeshData& Mesh() const { return mesh_; }
  // The deformation shape: a target mesh with the same vertices, stored as offsets from the base. A shape of another
  // vertex count is refused and clears the shape.
  bool SetShape(const MeshData& target);
  bool HasShape() const { return !shapePositions_.empty(); }
  float ShapeWeight() const { return weight_; }
  // Clamped to 0..100.
  void SetShapeWeight(float weight);
  // The mesh as drawn at the present weight, normals renormalised.
  MeshData Blended() const;
  // Changes whenever the drawn geometry does.
  uint64_t Version() const { return version_; }
  uint64_t Id() const { return id_; }

 private:
  MeshData mesh_;
  std::vector<Vec3> shapePositions_, shapeNormals_;
  float weight_ = 0;
  uint64_t version_ = 1;
  uint64_t id_ = 0;
};

}  // namespace explore
