#include "engine/model/model_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/object.h"

namespace explore {
namespace {

// A bar of two bones along +y: the upper half follows the second bone, which a clip turns by 90° about z.
std::shared_ptr<ModelData> Arm() {
  auto m = std::make_shared<ModelData>();
  m->materials.push_back({});
  ModelMesh mesh;
  mesh.data.positions = {{-0.1f, 0, 0}, {0.1f, 0, 0}, {-0.1f, 2, 0}, {0.1f, 2, 0}};
  mesh.data.normals.assign(4, {0, 0, -1});
  mesh.data.indices = {0, 2, 1, 1, 2, 3};
  // The second bone sits at y = 1; its offset takes the mesh into its space.
  mesh.bones = {{1, Mat4::Identity()}, {2, Mat4::Trs({0, -1, 0}, Quat::Identity(), Vec3::One())}};
  mesh.joints = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
  mesh.weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
  m->meshes.push_back(mesh);
  m->nodes.push_back({"Root", -1, {}, {}, Vec3::One(), {0}});
  m->nodes.push_back({"Shoulder", 0, {}, {}, Vec3::One(), {}});
  m->nodes.push_back({"Elbow", 1, {0, 1, 0}, {}, Vec3::One(), {}});
  ModelClip bend{"Bend", 1, {}};
  bend.channels.push_back({2, {}, {{0, Quat::Identity()}, {1, Quat::AngleAxis(90, {0, 0, 1})}}, {}});
  m->clips.push_back(bend);
  ModelClip frozen{"Frozen", 0, {}};
  frozen.channels.push_back({1, {{0, {5, 0, 0}}}, {}, {}});
  m->clips.push_back(frozen);
  return m;
}

TEST(ModelScene, ClipsMoveNodesLoopAndRewind) {
  World world;
  Object& root = InstantiateModel(world, Arm());
  auto* anim = root.Get<ModelAnimation>();
  ASSERT_TRUE(anim);
  Object* elbow = root.Find("Root/Shoulder/Elbow");
  ASSERT_TRUE(elbow);
  EXPECT_FALSE(anim->Play("Nothing"));
  ASSERT_TRUE(anim->Play("Bend"));
  for (int i = 0; i < 30; ++i) world.Frame(1 / 60.0f);
  EXPECT_NEAR(Angle(elbow->LocalRotation(), Quat::AngleAxis(45, {0, 0, 1})), 0, 0.5f);
  // Twice as fast: another half second of frames covers the rest and wraps to the start.
  anim->speed = 2;
  for (int i = 0; i < 30; ++i) world.Frame(1 / 60.0f);
  EXPECT_NEAR(anim->Time(), 0.5f, 0.02f);
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_NEAR(Angle(elbow->LocalRotation(), Quat::Identity()), 0, 0.01f);

  // A clip of length 0 holds its pose and never produces a time that is not a number.
  ASSERT_TRUE(anim->Play("Frozen"));
  world.Frame(1 / 60.0f);
  EXPECT_EQ(anim->Time(), 0);
  EXPECT_EQ(root.Find("Root/Shoulder")->LocalPosition().x, 5);
}

TEST(ModelScene, SkinsFollowTheirBones) {
  World world;
  Object& root = InstantiateModel(world, Arm());
  auto* anim = root.Get<ModelAnimation>();
  MeshRenderer* skin = root.GetInChildren<MeshRenderer>();
  ASSERT_TRUE(skin);
  EXPECT_TRUE(skin->worldSpace);
  EXPECT_NEAR(skin->mesh->positions[3].y, 2, 1e-5);
  ASSERT_TRUE(anim->Play("Bend"));
  anim->speed = 0;
  anim->SetTime(0.5f);
  world.Frame(1 / 60.0f);
  // Half way, the tip (0.1, 2) has turned 45° about the elbow at (0, 1).
  Vec3 tip = skin->mesh->positions[3];
  EXPECT_NEAR(tip.x, -0.9f * std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(tip.y, 1 + 1.1f * std::sqrt(0.5f), 1e-4);
  // The lower half stays.
  EXPECT_NEAR(skin->mesh->positions[1].x, 0.1f, 1e-5);
}

TEST(ModelScene, SamplingHoldsTheEndsAndBlendsBetween) {
  std::vector<ModelKey<Vec3>> keys = {{1, {0, 0, 0}}, {3, {4, 0, 0}}};
  EXPECT_EQ(SampleKeys(keys, 0, {}).x, 0);
  EXPECT_EQ(SampleKeys(keys, 2, {}).x, 2);
  EXPECT_EQ(SampleKeys(keys, 9, {}).x, 4);
  EXPECT_EQ(SampleKeys(std::vector<ModelKey<Vec3>>{}, 1, {7, 0, 0}).x, 7);
}

}  // namespace
}  // namespace explore
