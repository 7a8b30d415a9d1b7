#pragma once
// One deformation shape for a mesh built at run time: the shape holds an offset for every vertex, and its weight
// runs from 0 (the base mesh) to 100 (base plus the whole offset). It hands the blended mesh to the object's
// MeshRenderer whenever the mesh or the weight changes, so the drawing layer uploads it again only then.
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace explore {

class BlendShape : public Component {
 public:
  void SetMesh(MeshData mesh);
  const MeshData& Mesh() const { return mesh_; }
  // A target mesh with the same vertices, stored as offsets from the base. A shape of another vertex count is
  // refused and clears the shape.
  bool SetShape(const MeshData& target);
  bool HasShape() const { return !shapePositions_.empty(); }
  float ShapeWeight() const { return weight_; }
  // Clamped to 0..100.
  void SetShapeWeight(float weight);
  // The mesh as drawn at the present weight, normals renormalised.
  MeshData Blended() const;

 private:
  void Publish();
  MeshData mesh_;
  std::vector<Vec3> shapePositions_, shapeNormals_;
  float weight_ = 0;
};

}  // namespace explore
