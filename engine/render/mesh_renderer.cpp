#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/schema.h"

namespace explore {

COMPONENT(MeshRenderer, FIELDS(color, lit, sortingOrder));

namespace {
uint64_t nextId = 1;
}

MeshRenderer::MeshRenderer() : id_(nextId++) {}

void MeshRenderer::SetMesh(MeshData mesh) {
  mesh_ = std::move(mesh);
  shapePositions_.clear();
  shapeNormals_.clear();
  ++version_;
}

bool MeshRenderer::SetShape(const MeshData& target) {
  shapePositions_.clear();
  shapeNormals_.clear();
  ++version_;
  if (target.positions.size() != mesh_.positions.size()) return false;
  for (size_t i = 0; i < target.positions.size(); ++i)
    shapePositions_.push_back(target.positions[i] - mesh_.positions[i]);
  if (target.normals.size() == mesh_.normals.size())
    for (size_t i = 0; i < target.normals.size(); ++i) shapeNormals_.push_back(target.normals[i] - mesh_.normals[i]);
  return true;
}

void MeshRenderer::SetShapeWeight(float weight) {
  weight = std::clamp(weight, 0.0f, 100.0f);
  if (weight == weight_) return;
  weight_ = weight;
  if (HasShape()) ++version_;
}

MeshData MeshRenderer::Blended() const {
  MeshData out = mesh_;
  if (!HasShape() || weight_ == 0) return out;
  float t = weight_ / 100;
  for (size_t i = 0; i < out.positions.size(); ++i) out.positions[i] = out.positions[i] + shapePositions_[i] * t;
  for (size_t i = 0; i < shapeNormals_.size(); ++i)
    out.normals[i] = (out.normals[i] + shapeNormals_[i] * t).Normalized();
  return out;
}

}  // namespace explore
