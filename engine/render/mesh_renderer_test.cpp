/*
 * Checks how a mesh renderer blends its base mesh with a second shape by a weight from 0 to 100,
 * and when its version number moves.
 */
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/shapes.h"

namespace explore {
namespace {

TEST(MeshRenderer, TheShapeWeightBlendsEveryVertexAndClamps) {
  MeshRenderer r;
  MeshData base = MakeBox({2, 2, 2});
  r.SetMesh(base);
  MeshData squashed = base;
  // The box reaches up to y = 1 and the shape to 0.5, so weight 50 gives 1 + (0.5 - 1) * 0.5 =
  // 0.75. Weights of 250 and -5 must act as 100 and 0.
  for (Vec3& p : squashed.positions) p.y *= 0.5f;
  ASSERT_TRUE(r.SetShape(squashed));

  struct Case {
    float weight, expectTopY, expectWeight;
  };
  for (Case c : {Case{0, 1, 0}, Case{50, 0.75f, 50}, Case{100, 0.5f, 100}, Case{250, 0.5f, 100}, Case{-5, 1, 0}}) {
    r.SetShapeWeight(c.weight);
    EXPECT_EQ(r.ShapeWeight(), c.expectWeight);
    MeshData m = r.Blended();
    float top = -10;
    for (Vec3 p : m.positions) top = std::max(top, p.y);
    EXPECT_NEAR(top, c.expectTopY, 1e-6f) << "weight " << c.weight;
  }
}

TEST(MeshRenderer, TheVersionTracksTheDrawnGeometryAndAMismatchedShapeIsRefused) {
  MeshRenderer r;
  r.SetMesh(MakeBox({1, 1, 1}));
  uint64_t v = r.Version();
  r.SetShapeWeight(40);
  EXPECT_EQ(r.Version(), v) << "without a shape the weight changes nothing drawn";

  // The sphere's vertices do not pair up with the box's, so there is nothing to blend between.
  MeshData other = MakeSphere(1, 4, 6);
  EXPECT_FALSE(r.SetShape(other));
  EXPECT_FALSE(r.HasShape());

  ASSERT_TRUE(r.SetShape(MakeBox({1, 3, 1})));
  v = r.Version();
  // The 40 set before there was a shape has been kept, so setting it again changes nothing.
  r.SetShapeWeight(40);
  EXPECT_EQ(r.Version(), v) << "the same weight again";
  r.SetShapeWeight(60);
  EXPECT_GT(r.Version(), v);
  MeshRenderer s;
  EXPECT_NE(s.Id(), r.Id());
}

}  // namespace
}  // namespace explore
