/*
 * Checks ImportModel on sample files from disk, on copies of them damaged in memory, on a model
 * that Tower builds and WriteGlb encodes, and on one GLB put together by hand. SampleFiles and
 * ReadFile supply the samples, and AllFinite is the shared test of a result. The tests keep no
 * changing state between them, so their order does not matter. Without the samples installed, the
 * first three fail.
 */
#include "engine/model/model_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/json.h"
#include "engine/model/glb_writer.h"
#include "engine/model/skinning.h"

namespace explore {
namespace {

// Debian's sample models, installed by the test set-up and read where they lie.
const std::filesystem::path kSamples = "/usr/share/assimp/models";

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The empty braces are the end-of-stream iterator. A path that cannot be opened gives an empty
  // vector here, not an exception.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> SampleFiles() {
  std::vector<std::filesystem::path> files;
  // The directory iterator would throw on a missing folder. An empty list lets the first test stop
  // with its own message instead.
  if (!std::filesystem::exists(kSamples)) return files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(kSamples)) {
    std::string ext = entry.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (entry.is_regular_file() && (ext == ".glb" || ext == ".fbx")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool AllFinite(const ModelData& m) {
  Bounds b = m.RestBounds();
  for (float v : {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z})
    if (!std::isfinite(v)) return false;
  for (auto& mesh : m.meshes) {
    for (uint32_t i : mesh.data.indices)
      if (i >= mesh.data.positions.size()) return false;
    // InstantiateModel indexes the materials with this number, so a mesh must come out of the
    // import with a valid one.
    if (mesh.material < 0 || static_cast<size_t>(mesh.material) >= m.materials.size()) return false;
  }
  // The address difference is the node's own index, so a parent must stand earlier in the list:
  // node 1 may have parent 0 or -1, but not 1 or 2. InstantiateModel needs this order to find the
  // parent already made.
  for (auto& n : m.nodes)
    if (n.parent >= static_cast<int>(&n - m.nodes.data())) return false;
  return true;
}

// A model the build could make: a tall thin box above the origin, one step along +z, and a clip that lifts it.
ModelData Tower() {
  ModelData m;
  m.materials.push_back({"Red", Color(0.8f, 0.1f, 0.1f, 1), -1, false});
  ModelMesh mesh;
  Vec3 corners[8];
  // The bits of i choose the corner: bit 0 the side in x, bit 1 the height, bit 2 the depth.
  // Corner 5 (binary 101) is {0.5, 0, 1.5}.
  for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? 0.5f : -0.5f, i & 2 ? 4.0f : 0.0f, i & 4 ? 1.5f : 0.5f};
  for (Vec3 c : corners) mesh.data.positions.push_back(c), mesh.data.normals.push_back(Vec3::Up());
  // Eight triangles, two each for the near, far, bottom and top faces; the two sides in x stay
  // open. Tests below depend on this list: vertex 7 is in two triangles, and the first triangle is
  // 0, 2, 1.
  mesh.data.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7};
  m.meshes.push_back(mesh);
  m.nodes.push_back({"Root", -1, {}, {}, Vec3::One(), {}});
  m.nodes.push_back({"Tower", 0, {0, 0, 2}, Quat::AngleAxis(30, Vec3::Up()), Vec3::One(), {0}});
  ModelClip lift{"Lift up", 2, {}};
  lift.channels.push_back({1, {{0, {0, 0, 2}}, {2, {0, 3, 2}}}, {}, {}});
  m.clips.push_back(lift);
  return m;
}

TEST(ImportModel, EverySampleEitherReadsSoundOrFailsWithAReason) {
  auto files = SampleFiles();
  ASSERT_GE(files.size(), 20u) << "assimp-testmodels is not installed";
  int read = 0;
  for (auto& file : files) {
    SCOPED_TRACE(file.string());
    auto bytes = ReadFile(file);
    std::string error;
    auto model = ImportModel(bytes, file.extension().string().substr(1), &error);
    if (model) {
      ++read;
      EXPECT_TRUE(AllFinite(*model));
      EXPECT_FALSE(model->RestBounds().empty);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  // Most samples are sound; a reader that refused them all would pass the loop above.
  EXPECT_GE(read, 15);
}

TEST(ImportModel, SkinnedAndTexturedSamplesKeepTheirParts) {
  auto skinned = ImportModel(ReadFile(kSamples / "FBX/animation_with_skeleton.fbx"), "fbx", nullptr);
  ASSERT_TRUE(skinned);
  bool anySkin = false;
  for (auto& mesh : skinned->meshes) anySkin |= mesh.Skinned();
  EXPECT_TRUE(anySkin);
  EXPECT_FALSE(skinned->clips.empty());

  auto textured = ImportModel(ReadFile(kSamples / "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb"), "glb", nullptr);
  ASSERT_TRUE(textured);
  ASSERT_FALSE(textured->textures.empty());
  ASSERT_TRUE(textured->textures[0]);
  EXPECT_GT(textured->textures[0]->width, 0);
  EXPECT_EQ(textured->materials[textured->meshes[0].material].texture, 0);
}

TEST(ImportModel, DamagedFilesFailWithAReason) {
  auto box = ReadFile(kSamples / "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb");
  auto fbx = ReadFile(kSamples / "FBX/box.fbx");
  ASSERT_FALSE(box.empty());
  ASSERT_FALSE(fbx.empty());
  auto cut = [](std::vector<uint8_t> b, size_t n) { return std::vector<uint8_t>(b.begin(), b.begin() + n); };
  auto corrupt = [](std::vector<uint8_t> b, size_t from) {
    for (size_t i = from; i < b.size(); i += 7) b[i] ^= 0x5A;
    return b;
  };
  // A GLB starts with twelve bytes of magic, version and total length. Eight more give the JSON
  // chunk's length and type, so the scene's text starts at byte 20, where the corrupt scene case
  // begins its damage.
  std::vector<uint8_t> headerOnly(box.begin(), box.begin() + 12);
  std::vector<uint8_t> hugeLength = box;
  // Bytes 8 to 11 hold the total length, lowest byte first, so this declares 0x7FFFFFFF, or
  // 2147483647 bytes.
  hugeLength[8] = 0xFF, hugeLength[9] = 0xFF, hugeLength[10] = 0xFF, hugeLength[11] = 0x7F;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"not a model", {'<', 'h', 't', 'm', 'l', '>'}},
      {"GLB cut in half", cut(box, box.size() / 2)},
      {"GLB header only", headerOnly},
      {"GLB declaring more than it holds", hugeLength},
      {"GLB with a corrupt scene", corrupt(box, 20)},
      {"FBX cut in half", cut(fbx, fbx.size() / 2)},
      {"oversized", std::vector<uint8_t>(kMaxModelBytes + 1, 'g')},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ImportModel(c.bytes, "glb", &error));
    EXPECT_FALSE(error.empty());
  }
  // A damaged binary part (past the scene's JSON) may still read; if it does, all of it is finite.
  auto damagedBinary = corrupt(box, box.size() - 200);
  if (auto model = ImportModel(damagedBinary, "glb", nullptr)) {
    EXPECT_TRUE(AllFinite(*model));
  }
}

TEST(ImportModel, NonFiniteVerticesAreLeftOutWithTheirTriangles) {
  ModelData tower = Tower();
  tower.meshes[0].data.positions[7] = {NAN, INFINITY, 0};
  auto model = ImportModel(WriteGlb(tower), "glb", nullptr);
  ASSERT_TRUE(model);
  EXPECT_TRUE(AllFinite(*model));
  // The two triangles that used vertex 7 are gone.
  size_t triangles = 0;
  for (auto& mesh : model->meshes) triangles += mesh.data.indices.size() / 3;
  // Tower has eight triangles; {5, 7, 6} and {3, 6, 7} are the two that go.
  EXPECT_EQ(triangles, 6u);

  auto sample =
      ImportModel(ReadFile(kSamples / "glTF2/BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb"), "glb", nullptr);
  if (sample) {
    EXPECT_TRUE(AllFinite(*sample));
  }
}

TEST(ImportModel, IndicesBeyondTheVerticesFailWithAReason) {
  // The tower's eight corners, with triangles that name a ninth and a far one: the file is damaged, not a smaller
  // model, and must not open as one.
  for (uint32_t beyond : {8u, 1000u, 0xFFFFFFu}) {
    SCOPED_TRACE(beyond);
    ModelData tower = Tower();
    // Entry 4 is the 2 in the second triangle, {1, 2, 3}. Valid indices run from 0 to 7, so 8 is
    // the first one out of range.
    tower.meshes[0].data.indices[4] = beyond;
    std::string error;
    EXPECT_FALSE(ImportModel(WriteGlb(tower), "glb", &error));
    // The fragment matches both "vertex" and "vertices", yet a failure for some unrelated reason
    // would still show.
    EXPECT_NE(error.find("vert"), std::string::npos) << error;
  }
}

TEST(ImportModel, OpensNoFileTheModelNames) {
  // A glTF whose buffer lies in a file beside it: the file exists, and must not be read.
  auto dir = std::filesystem::temp_directory_path() / "explore_model_import_test";
  std::filesystem::create_directories(dir);
  std::vector<float> triangle = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  {
    std::ofstream out(dir / "outside.bin", std::ios::binary);
    out.write(reinterpret_cast<const char*>(triangle.data()), sizeof(float) * triangle.size());
  }
  // Apart from where its buffer lies the scene is complete, so an importer that followed the uri
  // would return a triangle and fail the test.
  std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],
    "buffers":[{"byteLength":36,"uri":")" +
                     (dir / "outside.bin").string() + R"("}],
    "bufferViews":[{"buffer":0,"byteLength":36}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]}]})";
  while (json.size() % 4) json.push_back(' ');
  std::vector<uint8_t> glb = {'g', 'l', 'T', 'F', 2, 0, 0, 0};
  // The header's twelve bytes and the chunk header's eight make the 20. GLB chunks are aligned to
  // four bytes, so the text is padded before this and both lengths count the padding.
  uint32_t total = static_cast<uint32_t>(20 + json.size()), length = static_cast<uint32_t>(json.size());
  glb.insert(glb.end(), reinterpret_cast<uint8_t*>(&total), reinterpret_cast<uint8_t*>(&total) + 4);
  glb.insert(glb.end(), reinterpret_cast<uint8_t*>(&length), reinterpret_cast<uint8_t*>(&length) + 4);
  glb.insert(glb.end(), {'J', 'S', 'O', 'N'});
  glb.insert(glb.end(), json.begin(), json.end());
  std::string error;
  EXPECT_FALSE(ImportModel(glb, "glb", &error));
  std::filesystem::remove_all(dir);
}

TEST(ImportModel, KeepsTheModelsHandednessAndClips) {
  ModelData tower = Tower();
  std::vector<uint8_t> glb = WriteGlb(tower);
  // In the file, whose z points at the viewer, the tower's node stands at z = -2.
  uint32_t jsonLength;
  // Byte 12 holds the JSON chunk's length; memcpy reads it without needing the address to be
  // aligned.
  std::memcpy(&jsonLength, glb.data() + 12, 4);
  auto json = Json::Parse(std::string(reinterpret_cast<char*>(glb.data()) + 20, jsonLength));
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["nodes"][1]["translation"][2].AsNumber(), -2);

  auto model = ImportModel(glb, "glb", nullptr);
  ASSERT_TRUE(model);
  ASSERT_EQ(model->nodes.size(), 2u);
  EXPECT_EQ(model->nodes[1].name, "Tower");
  EXPECT_NEAR(model->nodes[1].position.z, 2, 1e-5);
  EXPECT_NEAR(Angle(model->nodes[1].rotation, Quat::AngleAxis(30, Vec3::Up())), 0, 0.01f);
  Bounds b = model->RestBounds();
  EXPECT_NEAR(b.max.y, 4, 1e-4);
  // With the node at z = 2 and turned by 30 degrees, the nearest corner lies at about 2 + 0.43 -
  // 0.25 = 2.18.
  EXPECT_GT(b.min.z, 1.5f);  // the box lies further away, not mirrored towards the viewer
  // Front faces keep their winding: the first triangle turns the same way as before, seen from the same side.
  auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
  auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  const MeshData& d = model->meshes[0].data;
  const MeshData& o = tower.meshes[0].data;
  Vec3 turned = cross(d.positions[d.indices[1]] - d.positions[d.indices[0]],
                      d.positions[d.indices[2]] - d.positions[d.indices[0]]);
  Vec3 original = cross(o.positions[o.indices[1]] - o.positions[o.indices[0]],
                        o.positions[o.indices[2]] - o.positions[o.indices[0]]);
  // The original edges {0, 4, 0} and {1, 0, 0} give the normal {0, 0, -4}. An unchanged triangle
  // makes the product 16, a reversed one -16.
  EXPECT_GT(dot(turned, original), 0);

  ASSERT_EQ(model->clips.size(), 1u);
  EXPECT_EQ(model->clips[0].name, "Lift up");
  EXPECT_NEAR(model->clips[0].length, 2, 1e-4);
  ASSERT_EQ(model->clips[0].channels.size(), 1u);
  EXPECT_NEAR(model->clips[0].channels[0].positions.back().value.y, 3, 1e-5);
  // The lift holds z at 2 throughout, so keys that missed the change of sign applied to nodes
  // would show -2.
  EXPECT_NEAR(model->clips[0].channels[0].positions.back().value.z, 2, 1e-5);
}

}  // namespace
}  // namespace explore
