#pragma once
// Scene pieces that build their meshes when created: a plain box, and the soft block with its one deformation shape.
#include "engine/render/blend_shape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace STRESS_LAB {

// Gives its object's mesh renderer a unit box; the object's scale sizes it.
class BoxMesh : public explore::Component {
 public:
  void OnCreate() override;
};

// The block pressed by one orientation of the boxes. Its shape moves the top between flat and a trough `travel`
// deep under a face `contactWidth` wide; `deepAtZero` puts the trough in the base mesh, so the shape lifts it out.
class ElasticBlock : public explore::Component {
 public:
  float width = 8;
  float height = 3;
  float depth = 1;
  float contactWidth = 2;
  float rim = 0.8f;
  float travel = 1;
  bool deepAtZero = false;
  void OnCreate() override;
};

}  // namespace STRESS_LAB
