/*
 * Checks BlendShape through the mesh its MeshRenderer holds: first by vertex heights, then by
 * whether the mesh pointer changes, which works because each publish makes a new object.
 */
#include "engine/render/blend_shape.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/world.h"

namespace explore {
namespace {

TEST(BlendShape, TheShapeWeightBlendsEveryVertexAndClamps) {
  World world;
  Object& o = world.CreateObject("Block");
  auto& renderer = o.Add<MeshRenderer>();
  auto& shape = o.Add<BlendShape>();
  MeshData base = MakeBox({2, 2, 2});
  shape.SetMesh(base);
  MeshData squashed = base;
  // The box's top stands at y = 1, so the full shape brings it to 0.5.
  for (Vec3& p : squashed.positions) p.y *= 0.5f;
  ASSERT_TRUE(shape.SetShape(squashed));

  struct Case {
    float weight, expectTopY, expectWeight;
  };
  // The cases run in order on one shape: 250 clamps to the weight already set, and -5 must bring
  // the base back.
  for (Case c : {Case{0, 1, 0}, Case{50, 0.75f, 50}, Case{100, 0.5f, 100}, Case{250, 0.5f, 100}, Case{-5, 1, 0}}) {
    shape.SetShapeWeight(c.weight);
    EXPECT_EQ(shape.ShapeWeight(), c.expectWeight);
    // What the renderer draws is the blend.
    ASSERT_TRUE(renderer.mesh);
    float top = -10;
    for (Vec3 p : renderer.mesh->positions) top = std::max(top, p.y);
    EXPECT_NEAR(top, c.expectTopY, 1e-6f) << "weight " << c.weight;
  }
}

TEST(BlendShape, TheRendererGetsANewMeshOnlyWhenTheDrawnGeometryChanges) {
  World world;
  Object& o = world.CreateObject("Block");
  auto& renderer = o.Add<MeshRenderer>();
  auto& shape = o.Add<BlendShape>();
  shape.SetMesh(MakeBox({1, 1, 1}));
  // Holding the old mesh keeps its address from being reused, so equal pointers mean the same
  // mesh.
  auto drawn = renderer.mesh;
  shape.SetShapeWeight(40);
  EXPECT_EQ(renderer.mesh, drawn) << "without a shape the weight changes nothing drawn";

  EXPECT_FALSE(shape.SetShape(MakeSphere(1, 4, 6)));
  EXPECT_FALSE(shape.HasShape());

  // Another box has the same vertex count, so it fits. The weight of 40 outlived the refused
  // sphere, and this mesh is already blended at it.
  ASSERT_TRUE(shape.SetShape(MakeBox({1, 3, 1})));
  drawn = renderer.mesh;
  shape.SetShapeWeight(40);
  EXPECT_EQ(renderer.mesh, drawn) << "the same weight again";
  shape.SetShapeWeight(60);
  EXPECT_NE(renderer.mesh, drawn);
}

}  // namespace
}  // namespace explore
