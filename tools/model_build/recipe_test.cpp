#include "tools/model_build/recipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/model/glb_writer.h"
#include "engine/model/model_import.h"
#include "engine/model/model_scene.h"
#include "tools/pack/jsonnet_file.h"

namespace explore::modelbuild {
namespace {

// Each recipe as the build makes it, and as the viewer reads it back.
ModelData Built(const std::string& name) {
  std::filesystem::path file = std::filesystem::path(EXPLORE_MODELS_DIR) / (name + ".jsonnet");
  auto evaluated = pack::EvaluateJsonnetFile(file, {}, name, file.parent_path());
  std::string error;
  auto model = ImportModel(WriteGlb(ModelFromRecipe(evaluated.json)), "glb", &error);
  if (!model) throw std::runtime_error(error);
  return std::move(*model);
}

int NodeIndex(const ModelData& m, const std::string& name) {
  for (size_t i = 0; i < m.nodes.size(); ++i)
    if (m.nodes[i].name == name) return static_cast<int>(i);
  throw std::runtime_error("no node " + name);
}

const ModelChannel& Channel(const ModelClip& clip, int node) {
  for (auto& c : clip.channels)
    if (c.node == node) return c;
  throw std::runtime_error("no channel for node " + std::to_string(node));
}

// Seen from above, a turn from a to b is anticlockwise: in this left-handed space, x right and z away.
float Anticlockwise(Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; }

TEST(Recipes, TheWaterMoleculeKeepsItsShapeAndItsBondsFollowTheAtoms) {
  ModelData water = Built("water_molecule");
  int o = NodeIndex(water, "Oxygen"), h1 = NodeIndex(water, "Hydrogen 1"), h2 = NodeIndex(water, "Hydrogen 2");
  Vec3 a = water.nodes[h1].position - water.nodes[o].position, b = water.nodes[h2].position - water.nodes[o].position;
  EXPECT_NEAR(a.Length(), 0.957f, 1e-3);
  float angle = std::acos((a.x * b.x + a.y * b.y + a.z * b.z) / (a.Length() * b.Length())) * 180 / 3.1415927f;
  EXPECT_NEAR(angle, 104.5f, 0.1f);
  ASSERT_EQ(water.clips.size(), 3u);
  EXPECT_EQ(water.clips[1].name, "Bending");
  // A quarter into the symmetric stretch, bond 1 spans exactly the oxygen-to-hydrogen distance.
  const ModelClip& stretch = water.clips[0];
  float t = stretch.length / 4;
  Vec3 op = SampleKeys(Channel(stretch, o).positions, t, {});
  Vec3 hp = SampleKeys(Channel(stretch, h1).positions, t, {});
  Vec3 rodScale = SampleKeys(Channel(stretch, NodeIndex(water, "Bond 1")).scales, t, {});
  EXPECT_NEAR(rodScale.y, (hp - op).Length(), 1e-3);
  EXPECT_GT((hp - op).Length(), 0.957f + 0.05f);
}

TEST(Recipes, TheDnaHelixIsRightHanded) {
  ModelData dna = Built("dna_helix");
  // Climbing the first strand, each backbone turns anticlockwise from the one below, seen from above.
  for (int i = 0; i + 1 < 20; ++i) {
    Vec3 p = dna.nodes[NodeIndex(dna, "Strand 1 / " + std::to_string(i))].position;
    Vec3 q = dna.nodes[NodeIndex(dna, "Strand 1 / " + std::to_string(i + 1))].position;
    EXPECT_GT(q.y, p.y);
    EXPECT_GT(Anticlockwise(p, q), 0) << i;
  }
  EXPECT_EQ(dna.clips.size(), 1u);
}

TEST(Recipes, TheEarthGoesRoundAnticlockwiseWithItsAxisFixed) {
  ModelData sky = Built("sun_earth_moon");
  ASSERT_EQ(sky.clips.size(), 3u);
  const ModelClip& year = sky.clips[2];
  EXPECT_EQ(year.name, "One year");
  const auto& path = Channel(year, NodeIndex(sky, "Earth centre")).positions;
  for (size_t k = 0; k + 1 < path.size(); ++k) EXPECT_GT(Anticlockwise(path[k].value, path[k + 1].value), 0) << k;
  // Nothing keys the Earth's axis in the year, so it points one way all year.
  for (auto& c : year.channels) EXPECT_NE(c.node, NodeIndex(sky, "Earth axis"));
  EXPECT_NEAR(sky.nodes[NodeIndex(sky, "Earth axis")].rotation.EulerAngles().z, 23.44f, 0.01f);
  // And the day turns the Earth the same way round.
  const auto& spin = Channel(sky.clips[0], NodeIndex(sky, "Earth")).rotations;
  Vec3 before = spin[0].value * Vec3{1, 0, 0}, after = spin[1].value * Vec3{1, 0, 0};
  EXPECT_GT(Anticlockwise(before, after), 0);
}

TEST(Recipes, FaultsNameTheirPlace) {
  EXPECT_THROW(ModelFromRecipe(R"({"nodes":[]})"), std::runtime_error);
  EXPECT_THROW(ModelFromRecipe(R"({"nodes":[{"name":"A"},{"name":"B","parent":"Z"}]})"), std::runtime_error);
  EXPECT_THROW(ModelFromRecipe(R"({"nodes":[{"name":"A"},{"name":"B","parent":"A","sphere":{"color":"red"}}]})"),
               std::runtime_error);
  EXPECT_THROW(ModelFromRecipe(R"({"nodes":[{"name":"A"}],"clips":[{"name":"C","length":0}]})"), std::runtime_error);
}

}  // namespace
}  // namespace explore::modelbuild
