/*
 * Keeps a base mesh and per-vertex offsets, and gives the MeshRenderer on the same object the base
 * plus the weighted offsets. SetMesh comes before SetShape, because offsets are measured from the
 * base held at that moment and a new base drops them. The weight survives both calls.
 */
#include "engine/render/blend_shape.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

COMPONENT(BlendShape, REQUIRED(MeshRenderer));

void BlendShape::SetMesh(MeshData mesh) {
  mesh_ = std::move(mesh);
  shapePositions_.clear();
  shapeNormals_.clear();
  Publish();
}

bool BlendShape::SetShape(const MeshData& target) {
  shapePositions_.clear();
  shapeNormals_.clear();
  bool fits = target.positions.size() == mesh_.positions.size();
  if (fits) {
    // A base y of 1 and a target y of 0.5 store -0.5; weight 50 then gives 1 - 0.5 × 0.5 = 0.75.
    for (size_t i = 0; i < target.positions.size(); ++i)
      shapePositions_.push_back(target.positions[i] - mesh_.positions[i]);
    if (target.normals.size() == mesh_.normals.size())
      for (size_t i = 0; i < target.normals.size(); ++i) shapeNormals_.push_back(target.normals[i] - mesh_.normals[i]);
  }
  // Published after a refusal too, since the old shape is already cleared.
  Publish();
  return fits;
}

void BlendShape::SetShapeWeight(float weight) {
  weight = std::clamp(weight, 0.0f, 100.0f);
  // Compared after clamping, so 250 on top of 100 publishes nothing.
  if (weight == weight_) return;
  weight_ = weight;
  if (HasShape()) Publish();
}

MeshData BlendShape::Blended() const {
  MeshData out = mesh_;
  if (!HasShape() || weight_ == 0) return out;
  float t = weight_ / 100;
  for (size_t i = 0; i < out.positions.size(); ++i) out.positions[i] = out.positions[i] + shapePositions_[i] * t;
  for (size_t i = 0; i < shapeNormals_.size(); ++i)
    out.normals[i] = (out.normals[i] + shapeNormals_[i] * t).Normalized();
  return out;
}

void BlendShape::Publish() {
  // A new mesh object: the old upload goes with its last holder.
  if (auto* r = Owner().Get<MeshRenderer>()) r->mesh = std::make_shared<const MeshData>(Blended());
}

}  // namespace explore
