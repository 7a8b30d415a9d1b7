/*
 * Reads a GLB or FBX model from memory through Assimp and turns it into ModelData. ImportModel
 * tells the format from the bytes, checks a GLB's structure, lets Assimp parse with file access
 * shut off, and gives the scene to a Reader. The Reader goes through textures, materials, nodes,
 * meshes and clips in a fixed order, because later steps look up what earlier ones stored.
 * Everything kept is copied into the Reader's `out`, as the scene dies with the importer.
 * ModelImport::Start gives this work to a WorkerPool together with a second step that reports the
 * result.
 */
#include "engine/model/model_import.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/IOStream.hpp>
#include <assimp/IOSystem.hpp>
#include <assimp/Importer.hpp>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/model/glb_check.h"
#include "engine/net/worker_pool.h"
#include "engine/render/image.h"

namespace explore {
namespace {

constexpr size_t kMaxNodes = 100'000;
// A total over all the clips of a model, not a limit for one.
constexpr size_t kMaxKeys = 1'000'000;
constexpr double kDefaultTicksPerSecond = 25;  // what the readers assume when a file names none

// Refuses every file: the model arrives in memory, and whatever else it names stays unopened.
class NoFiles : public Assimp::IOSystem {
 public:
  bool Exists(const char*) const override { return false; }
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char*, const char*) override { return nullptr; }
  void Close(Assimp::IOStream* stream) override { delete stream; }
};

enum class Format { Glb, FbxBinary, FbxText, Unknown };

Format Sniff(std::span<const uint8_t> bytes) {
  // The length is compared first, so that a file shorter than the mark is not read past its end.
  auto startsWith = [&](const char* text) {
    size_t n = std::strlen(text);
    return bytes.size() >= n && std::memcmp(bytes.data(), text, n) == 0;
  };
  if (startsWith("glTF")) return Format::Glb;
  if (startsWith("Kaydara FBX Binary")) return Format::FbxBinary;
  // Text FBX files open with comments and a header block.
  std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 4096));
  // Only the first 4096 bytes are searched; a text file that names its header block later counts
  // as unknown.
  if (head.find("FBXHeaderExtension") != std::string_view::npos) return Format::FbxText;
  return Format::Unknown;
}

bool Finite(float v) { return std::isfinite(v); }
bool Finite(const aiVector3D& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

bool Finite(const aiMatrix4x4& m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!std::isfinite(m[r][c])) return false;
  return true;
}

// The file's right-handed space to the engine's left-handed one: z turns round.
Vec3 ToEngine(const aiVector3D& v) { return {v.x, v.y, -v.z}; }
// Mirroring along z reverses turns about x and y and leaves those about z alone.
Quat ToEngine(const aiQuaternion& q) { return Quat(-q.x, -q.y, q.z, q.w).Normalized(); }

// S·m·S with S = diag(1, 1, -1, 1): the same transform seen in the engine's space.
aiMatrix4x4 Mirrored(aiMatrix4x4 m) {
  // The product changes the sign of the third row and the third column. c3 lies in both, is turned
  // twice and so is not listed. A translation of (1, 2, 3) becomes (1, 2, -3) through c4.
  m.a3 = -m.a3;
  m.b3 = -m.b3;
  m.c1 = -m.c1;
  m.c2 = -m.c2;
  m.c4 = -m.c4;
  m.d3 = -m.d3;
  return m;
}

Mat4 ToMat4(const aiMatrix4x4& m) {
  Mat4 out;
  // aiMatrix4x4 is row-major (a1..a4 the first row); Mat4 is column-major.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.m[c * 4 + r] = m[r][c];
  return out;
}

// Some FBX files keep z or x up; their settings say which, and this turns them to y up.
aiMatrix4x4 AxisCorrection(const aiScene& scene) {
  aiMatrix4x4 identity;
  if (!scene.mMetaData) return identity;
  // These defaults are y up, z to the front and x across, which give the identity. Only a missing
  // UpAxis ends the work; the other settings keep their default when absent.
  int up = 1, upSign = 1, front = 2, frontSign = 1, coord = 0, coordSign = 1;
  bool found = scene.mMetaData->Get("UpAxis", up);
  scene.mMetaData->Get("UpAxisSign", upSign);
  scene.mMetaData->Get("FrontAxis", front);
  scene.mMetaData->Get("FrontAxisSign", frontSign);
  scene.mMetaData->Get("CoordAxis", coord);
  scene.mMetaData->Get("CoordAxisSign", coordSign);
  // The range test guards v[index] below. The next test wants three different axes, since a
  // repeated one would flatten the model.
  if (!found || up < 0 || up > 2 || front < 0 || front > 2 || coord < 0 || coord > 2) return identity;
  if (up == front || up == coord || front == coord) return identity;
  auto axis = [](int index, int sign) {
    aiVector3D v(0, 0, 0);
    v[index] = sign < 0 ? -1.0f : 1.0f;
    return v;
  };
  // For a file with z up, front 1 with sign -1 and coord 0, the rows are (1, 0, 0), (0, 0, 1) and
  // (0, -1, 0). The point (0, 0, 5) then goes to (0, 5, 0), upright.
  aiVector3D x = axis(coord, coordSign), y = axis(up, upSign), z = axis(front, frontSign);
  // Rows take the file's axes onto x, y and z.
  aiMatrix4x4 m(x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, 0, 0, 0, 1);
  // A left-handed axis set in the file would mirror the model: keep its handedness as it is.
  if (m.Determinant() < 0) m.c1 = -m.c1, m.c2 = -m.c2, m.c3 = -m.c3;
  return m;
}

void SetNodePose(ModelNode& node, const aiMatrix4x4& local) {
  if (!Finite(local)) return;  // identity
  aiVector3D scale, position;
  aiQuaternion rotation;
  // Mirrored before it is taken apart, so the parts are already in the engine's space and need no
  // change of sign.
  Mirrored(local).Decompose(scale, rotation, position);
  // Finite entries can still give parts that are not, as when the squares of huge values overflow
  // in a column's length. The node then keeps its default pose.
  if (!Finite(scale) || !Finite(position) || !std::isfinite(rotation.w) || !std::isfinite(rotation.x) ||
      !std::isfinite(rotation.y) || !std::isfinite(rotation.z))
    return;
  node.position = {position.x, position.y, position.z};
  node.scale = {scale.x, scale.y, scale.z};
  Quat q(rotation.x, rotation.y, rotation.z, rotation.w);
  node.rotation = q.Normalized();
}

// Converts one scene. Read is the entry point; after it returns false, `error` holds the reason
// and `out` is incomplete.
struct Reader {
  const aiScene& scene;
  ModelData out;
  // Bones and animation channels name their node by text. Where several nodes share a name, the
  // first one read holds it.
  std::map<std::string, int> nodeByName;
  // Keyed by the scene's mesh, because skipped meshes make the scene's numbering differ from that
  // of out.meshes.
  std::map<const aiMesh*, int> meshIndex;
  std::string error;
  // Running total over the meshes, so that many small ones cannot pass the limit together.
  size_t vertexCount = 0;

  std::shared_ptr<const Bitmap> EmbeddedPicture(const aiTexture& t) {
    // A height of 0 is Assimp's mark for a picture still in its compressed form, with mWidth as
    // its length in bytes.
    if (t.mHeight == 0) {
      std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(t.pcData), t.mWidth);
      // The sides are read before decoding, so a small file that claims a huge picture is turned
      // away before its pixels are unpacked.
      auto size = PeekImageSize(bytes);
      if (!size || size->first > kMaxModelTextureSide || size->second > kMaxModelTextureSide) return nullptr;
      auto image = DecodeImage(bytes);
      if (!image) return nullptr;
      return std::make_shared<Bitmap>(std::move(*image));
    }
    if (t.mWidth > static_cast<unsigned>(kMaxModelTextureSide) ||
        t.mHeight > static_cast<unsigned>(kMaxModelTextureSide))
      return nullptr;
    auto image = std::make_shared<Bitmap>(static_cast<int>(t.mWidth), static_cast<int>(t.mHeight));
    for (unsigned i = 0; i < t.mWidth * t.mHeight; ++i) {
      const aiTexel& texel = t.pcData[i];
      uint8_t* p = image->rgba.data() + static_cast<size_t>(i) * 4;
      // Copied by name, as aiTexel keeps blue first in memory and the bitmap wants red first.
      p[0] = texel.r, p[1] = texel.g, p[2] = texel.b, p[3] = texel.a;
    }
    return image;
  }

  void ReadTextures() {
    for (unsigned i = 0; i < scene.mNumTextures; ++i) {
      const aiTexture* t = scene.mTextures[i];
      // A picture that fails keeps its place as null, so that index i means the same picture here
      // and in the scene. TextureOf relies on that.
      out.textures.push_back(t ? EmbeddedPicture(*t) : nullptr);
    }
  }

  int TextureOf(const aiMaterial& m) {
    aiString path;
    // The diffuse slot is looked at only when there is no base colour picture. A base colour
    // picture that is not embedded ends the search with -1.
    for (aiTextureType type : {aiTextureType_BASE_COLOR, aiTextureType_DIFFUSE}) {
      if (m.GetTexture(type, 0, &path) != AI_SUCCESS) continue;
      // Only pictures inside the file: "*N" or the name of an embedded picture. A path to a file is not opened.
      const aiTexture* embedded = scene.GetEmbeddedTexture(path.C_Str());
      if (!embedded) return -1;
      for (unsigned i = 0; i < scene.mNumTextures; ++i)
        if (scene.mTextures[i] == embedded) return out.textures[i] ? static_cast<int>(i) : -1;
      return -1;
    }
    return -1;
  }

  void ReadMaterials() {
    for (unsigned i = 0; i < scene.mNumMaterials; ++i) {
      const aiMaterial& m = *scene.mMaterials[i];
      ModelMaterial material;
      material.name = m.GetName().C_Str();
      aiColor4D color(1, 1, 1, 1);
      // Falls back to the diffuse colour, and to white when the file names neither.
      if (m.Get(AI_MATKEY_BASE_COLOR, color) != AI_SUCCESS) m.Get(AI_MATKEY_COLOR_DIFFUSE, color);
      float opacity = 1;
      // Opacity can only lower the alpha: 0.8 with an opacity of 0.5 gives 0.5, while 0.3 stays
      // 0.3.
      if (m.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && std::isfinite(opacity) && opacity < 1)
        color.a = std::min(color.a, std::max(opacity, 0.0f));
      auto unit = [](float v) { return std::isfinite(v) ? Clamp01(v) : 1.0f; };
      material.baseColor = {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
      aiString alphaMode;
      bool blend =
          m.Get("$mat.gltf.alphaMode", 0, 0, alphaMode) == AI_SUCCESS && std::strcmp(alphaMode.C_Str(), "BLEND") == 0;
      // Either sign is enough. The margin below 1 keeps an alpha such as 0.9995 from making a
      // material translucent by rounding.
      material.translucent = blend || material.baseColor.a < 0.999f;
      material.texture = TextureOf(m);
      out.materials.push_back(material);
    }
    // Ensures that index 0, the fallback in ReadMesh, names a material.
    if (out.materials.empty()) out.materials.push_back({});
  }

  // Converts one mesh; false (with `error`) when the model passes its size limit or a triangle names a vertex
  // beyond the mesh's.
  bool ReadMesh(const aiMesh& mesh) {
    ModelMesh result;
    result.material = mesh.mMaterialIndex < out.materials.size() ? static_cast<int>(mesh.mMaterialIndex) : 0;
    vertexCount += mesh.mNumVertices;
    // Tested before the arrays are reserved, so an oversized mesh costs no memory here.
    if (vertexCount > kMaxModelVertices) {
      error = "the model has more than " + std::to_string(kMaxModelVertices) + " vertices";
      return false;
    }
    // Marks the vertices with a finite position. The others stay in the list at the origin,
    // because removing them would shift the indices of all that follow.
    std::vector<bool> sound(mesh.mNumVertices, true);
    MeshData& d = result.data;
    d.positions.reserve(mesh.mNumVertices);
    for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
      // A vertex that is not a number is left out with every triangle that uses it.
      sound[v] = Finite(mesh.mVertices[v]);
      d.positions.push_back(sound[v] ? ToEngine(mesh.mVertices[v]) : Vec3::Zero());
      Vec3 n = mesh.mNormals && Finite(mesh.mNormals[v]) ? ToEngine(mesh.mNormals[v]) : Vec3::Up();
      d.normals.push_back(n);
      // The uvs are either empty or one for each vertex, since this test has the same answer for
      // the whole mesh.
      if (mesh.mTextureCoords[0]) {
        const aiVector3D& uv = mesh.mTextureCoords[0][v];
        d.uvs.push_back(Finite(uv) ? Vec2{uv.x, uv.y} : Vec2{0, 0});
      }
    }
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      if (face.mNumIndices != 3) continue;
      unsigned a = face.mIndices[0], b = face.mIndices[1], c = face.mIndices[2];
      // Also covers FBX files, which do not pass through CheckGlbIndices. It must come before
      // sound[] is read with these indices.
      if (a >= mesh.mNumVertices || b >= mesh.mNumVertices || c >= mesh.mNumVertices) {
        // A damaged file, not a smaller model: it is refused whole.
        error = "the model's triangles name vertices it does not have";
        return false;
      }
      if (!sound[a] || !sound[b] || !sound[c]) continue;
      // Turning z round turns the winding too.
      d.indices.insert(d.indices.end(), {a, c, b});
    }
    // Bones are found by node name, so ReadNodes must have run before this.
    if (mesh.mNumBones > 0) ReadSkin(mesh, result);
    meshIndex[&mesh] = static_cast<int>(out.meshes.size());
    out.meshes.push_back(std::move(result));
    return true;
  }

  // Gives a vertex up to four bones with their weights. A joint number is a place in result.bones,
  // not in mesh.mBones, as a bone without a known node or with a damaged matrix is skipped: if the
  // second of three is skipped, the third gets slot 1.
  void ReadSkin(const aiMesh& mesh, ModelMesh& result) {
    result.joints.assign(mesh.mNumVertices, {0, 0, 0, 0});
    result.weights.assign(mesh.mNumVertices, {0, 0, 0, 0});
    std::vector<int> used(mesh.mNumVertices, 0);
    // The cap keeps the slot within uint16_t.
    for (unsigned b = 0; b < mesh.mNumBones && b < 65535; ++b) {
      const aiBone& bone = *mesh.mBones[b];
      auto node = nodeByName.find(bone.mName.C_Str());
      if (node == nodeByName.end() || !Finite(bone.mOffsetMatrix)) continue;
      uint16_t slot = static_cast<uint16_t>(result.bones.size());
      result.bones.push_back({node->second, ToMat4(Mirrored(bone.mOffsetMatrix))});
      for (unsigned w = 0; w < bone.mNumWeights; ++w) {
        const aiVertexWeight& vw = bone.mWeights[w];
        if (vw.mVertexId >= mesh.mNumVertices || !std::isfinite(vw.mWeight) || vw.mWeight <= 0) continue;
        int& n = used[vw.mVertexId];
        // Four places are full; further weights are dropped in the order they come, not by size.
        // Assimp has already been asked for at most four.
        if (n >= 4) continue;
        result.joints[vw.mVertexId][n] = slot;
        result.weights[vw.mVertexId][n] = vw.mWeight;
        ++n;
      }
    }
    // No bone was usable. Emptying both lists makes this a plain mesh, which is then placed by its
    // node.
    if (result.bones.empty()) {
      result.joints.clear();
      result.weights.clear();
      return;
    }
    // Skipped bones leave a sum below 1, which would pull the vertex towards the origin. Weights
    // of 0.5 and 0.3 become 0.625 and 0.375. A sum of 0 is left alone, as dividing by it would
    // give NaN.
    for (auto& w : result.weights) {
      float sum = w[0] + w[1] + w[2] + w[3];
      if (sum > 0)
        for (float& x : w) x /= sum;
    }
  }

  // Goes depth first and adds a node before its children, so a parent has the lower index. It
  // passes the index down, not a reference, because out.nodes may move as it grows.
  bool ReadNodes(const aiNode* node, int parent) {
    if (!node) return true;
    if (out.nodes.size() >= kMaxNodes) {
      error = "the model has too many nodes";
      return false;
    }
    int index = static_cast<int>(out.nodes.size());
    ModelNode n;
    n.name = node->mName.C_Str();
    n.parent = parent;
    aiMatrix4x4 local = node->mTransformation;
    // Only the root is corrected; its children inherit the turn. As the left factor it acts after
    // the root's own transform.
    if (parent < 0) local = AxisCorrection(scene) * local;
    SetNodePose(n, local);
    out.nodes.push_back(n);
    // emplace does not overwrite, so a later node of the same name leaves the entry as it is.
    nodeByName.emplace(out.nodes.back().name, index);
    for (unsigned c = 0; c < node->mNumChildren; ++c)
      if (!ReadNodes(node->mChildren[c], index)) return false;
    return true;
  }

  // Walks the tree a second time in the order of ReadNodes, so that counting `index` up meets the
  // same nodes; a null node takes no number in either. It is a pass of its own because the meshes
  // need the node names first and the nodes need the mesh numbers afterwards.
  void AttachMeshes(const aiNode* node, int& index) {
    if (!node) return;
    ModelNode& n = out.nodes[index++];
    for (unsigned m = 0; m < node->mNumMeshes; ++m) {
      if (node->mMeshes[m] >= scene.mNumMeshes) continue;
      auto found = meshIndex.find(scene.mMeshes[node->mMeshes[m]]);
      // Meshes without triangles were not converted and have no entry, so the node goes without
      // them.
      if (found != meshIndex.end()) n.meshes.push_back(found->second);
    }
    for (unsigned c = 0; c < node->mNumChildren; ++c) AttachMeshes(node->mChildren[c], index);
  }

  void ReadClips() {
    size_t keys = 0;
    for (unsigned a = 0; a < scene.mNumAnimations; ++a) {
      const aiAnimation& anim = *scene.mAnimations[a];
      // A rate that is zero, negative or not finite would spoil every division below. At 25 ticks
      // a second, a duration of 50 ticks becomes 2 seconds.
      double tps = anim.mTicksPerSecond > 0 && std::isfinite(anim.mTicksPerSecond) ? anim.mTicksPerSecond
                                                                                   : kDefaultTicksPerSecond;
      ModelClip clip;
      clip.name = anim.mName.length > 0 ? anim.mName.C_Str() : "Take " + std::to_string(a + 1);
      double length = anim.mDuration / tps;
      clip.length = std::isfinite(length) && length > 0 ? static_cast<float>(length) : 0;
      auto seconds = [&](double ticks) { return static_cast<float>(ticks / tps); };
      for (unsigned c = 0; c < anim.mNumChannels; ++c) {
        const aiNodeAnim& channel = *anim.mChannels[c];
        auto node = nodeByName.find(channel.mNodeName.C_Str());
        if (node == nodeByName.end()) continue;
        // Hides the member of the same name until the end of this loop's body; the finished clip
        // below therefore goes to this->out.
        ModelChannel out;
        out.node = node->second;
        keys += channel.mNumPositionKeys + channel.mNumRotationKeys + channel.mNumScalingKeys;
        // Past the limit, the clip being read is dropped and reading stops; the clips finished
        // before it stay, and the import still succeeds.
        if (keys > kMaxKeys) return;
        for (unsigned k = 0; k < channel.mNumPositionKeys; ++k) {
          const aiVectorKey& key = channel.mPositionKeys[k];
          if (Finite(key.mValue) && std::isfinite(key.mTime))
            out.positions.push_back({seconds(key.mTime), ToEngine(key.mValue)});
        }
        for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
          const aiQuatKey& key = channel.mRotationKeys[k];
          const aiQuaternion& q = key.mValue;
          if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
              std::isfinite(key.mTime))
            out.rotations.push_back({seconds(key.mTime), ToEngine(q)});
        }
        for (unsigned k = 0; k < channel.mNumScalingKeys; ++k) {
          const aiVectorKey& key = channel.mScalingKeys[k];
          if (Finite(key.mValue) && std::isfinite(key.mTime))
            out.scales.push_back({seconds(key.mTime), {key.mValue.x, key.mValue.y, key.mValue.z}});
        }
        // The root's axis correction belongs to its rest pose; a clip that moves the root would undo it.
        if (out.node == 0) out.positions.clear(), out.rotations.clear(), out.scales.clear();
        // Pushed even when no key is left in it, so a channel may hold three empty tracks.
        clip.channels.push_back(std::move(out));
      }
      this->out.clips.push_back(std::move(clip));
    }
  }

  // The order matters: materials look up textures, meshes look up materials and the bones' nodes,
  // attaching needs the converted meshes, and clips look up nodes.
  bool Read() {
    ReadTextures();
    ReadMaterials();
    if (!ReadNodes(scene.mRootNode, -1)) return false;
    for (unsigned m = 0; m < scene.mNumMeshes; ++m) {
      const aiMesh* mesh = scene.mMeshes[m];
      if (!mesh || !(mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE)) continue;
      if (!ReadMesh(*mesh)) return false;
    }
    int index = 0;
    AttachMeshes(scene.mRootNode, index);
    ReadClips();
    // Empty when no triangle is left, or when no node holds a mesh that has one. The bounds index
    // the vertices unchecked, which ReadMesh allows by refusing indices out of range.
    if (out.RestBounds().empty) {
      error = "the model has nothing to draw";
      return false;
    }
    return true;
  }
};

}  // namespace

std::optional<ModelData> ImportModel(std::span<const uint8_t> bytes, const std::string& extension, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<ModelData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("the model file is empty");
  if (bytes.size() > kMaxModelBytes) return fail("the model file is larger than the limit");
  Format format = Sniff(bytes);
  std::string hint;
  switch (format) {
    case Format::Glb: {
      std::string why;
      // The container check goes first, because the index check lets through what it cannot read.
      // Either one leaves its reason in `why`.
      if (!CheckGlbContainer(bytes, &why) || !CheckGlbIndices(bytes, &why))
        return fail("the GLB file is damaged: " + why);
      hint = "glb";
      break;
    }
    case Format::FbxBinary:
    case Format::FbxText:
      hint = "fbx";
      break;
    case Format::Unknown:
      return fail("the file is neither GLB nor FBX");
  }
  (void)extension;  // the bytes decide; an address's extension may lie

  // Owns the file handler and the scene it returns, so it has to outlive the Reader, which holds a
  // reference to that scene.
  Assimp::Importer importer;
  importer.SetIOHandler(new NoFiles);
  // Otherwise Assimp splits an FBX node with pivots into a chain of helper nodes.
  importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
  importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_READ_CAMERAS, false);
  importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_READ_LIGHTS, false);
  // Together with SortByPType, this splits mixed meshes by kind and drops their points and lines.
  importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
  // Matches the four places a vertex has in ReadSkin.
  importer.SetPropertyInteger(AI_CONFIG_PP_LBW_MAX_WEIGHTS, 4);
  // Normals are generated only for meshes that have none. FlipUVs puts the texture origin at the
  // top left.
  const unsigned flags = aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_LimitBoneWeights |
                         aiProcess_SortByPType | aiProcess_FlipUVs | aiProcess_ValidateDataStructure;
  const aiScene* scene = nullptr;
  try {
    scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), flags, hint.c_str());
  } catch (const std::exception& e) {
    return fail(std::string("the model does not read: ") + e.what());
  }
  // An incomplete scene has a root or meshes that cannot be relied on, so it fails as a null one
  // does.
  if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
    return fail(std::string("the model does not read: ") + importer.GetErrorString());
  // The values follow the order of Reader's members, so a member added there has to be matched
  // here.
  Reader reader{*scene, {}, {}, {}, {}, 0};
  if (!reader.Read()) return fail(reader.error);
  // A member is not moved by itself on return; without std::move the whole model would be copied.
  return std::move(reader.out);
}

}  // namespace explore

namespace explore {

// Returns at once with a handle to the running import. Both steps hold the handle too, so it lives
// on even when the caller lets go of it.
std::shared_ptr<ModelImport> ModelImport::Start(WorkerPool& pool, std::vector<uint8_t> bytes, std::string extension,
                                                Done done) {
  auto import = std::make_shared<ModelImport>();
  struct Outcome {
    std::shared_ptr<const ModelData> model;
    std::string error;
  };
  // Shared by the two steps: the first fills it and the second reads it.
  auto outcome = std::make_shared<Outcome>();
  pool.Run(
      [outcome, bytes = std::move(bytes), extension = std::move(extension), import] {
        // Cancelling before this point saves the whole import; once ImportModel runs, nothing here
        // interrupts it.
        if (import->cancelled_) return;
        std::string error;
        auto model = ImportModel(bytes, extension, &error);
        if (model) outcome->model = std::make_shared<const ModelData>(std::move(*model));
        outcome->error = error;
      },
      [outcome, import, done = std::move(done)] {
        // Asked again, since the cancel may have come during the import. `done` is then not called
        // at all.
        if (import->cancelled_) return;
        // A failure arrives as a null model with its reason, a success as a model with an empty
        // text.
        done(outcome->model, outcome->model ? std::string() : outcome->error);
      });
  return import;
}

}  // namespace explore
