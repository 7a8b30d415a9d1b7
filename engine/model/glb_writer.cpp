/*
 * Turns ModelData into GLB bytes by growing a JSON tree and a binary buffer side by side. Writer
 * appends blocks to the buffer and returns accessor indices, which the meshes and animation
 * samplers then store. Materials, meshes, nodes and clips are written in turn, and the root object
 * comes last because the buffer's length is known only then. At the end the JSON text and the
 * buffer are framed as two chunks behind the file header. Positions, normals, rotations and their
 * keys are mirrored along z on the way.
 */
#include "engine/model/glb_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/json.h"

namespace explore {
namespace {

constexpr int kFloat = 5126, kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962, kElementArrayBuffer = 34963;

// The indices handed out are places in bufferViews and accessors. Both lists only grow, so an
// index holds until WriteGlb moves the lists into the root.
struct Writer {
  std::vector<uint8_t> bin;
  Json bufferViews = Json::MakeArray(), accessors = Json::MakeArray();

  // Appends a block and returns its view's index. glTF wants values aligned to their component
  // size, and floats and 32-bit indices take 4 bytes, so a buffer of 10 bytes is padded to 12
  // before the block starts. A target of 0 leaves the field out, as animation data has no vertex
  // or index target.
  int View(const void* data, size_t bytes, int target) {
    while (bin.size() % 4) bin.push_back(0);
    size_t offset = bin.size();
    bin.resize(offset + bytes);
    std::memcpy(bin.data() + offset, data, bytes);
    Json view = Json::MakeObject();
    view.Set("buffer", Json(0));
    view.Set("byteOffset", Json(static_cast<double>(offset)));
    view.Set("byteLength", Json(static_cast<double>(bytes)));
    if (target) view.Set("target", Json(target));
    bufferViews.Push(std::move(view));
    return static_cast<int>(bufferViews.Size()) - 1;
  }

  // Stores a flat list as elements of `components` floats: 12 floats with 3 components make a
  // count of 4. glTF demands min and max for positions and for animation times, so those callers
  // ask for bounds and the others do not.
  int Accessor(const std::vector<float>& values, int components, const char* type, int target, bool bounds) {
    int view = View(values.data(), values.size() * sizeof(float), target);
    Json a = Json::MakeObject();
    a.Set("bufferView", Json(view));
    a.Set("componentType", Json(kFloat));
    a.Set("count", Json(static_cast<double>(values.size() / components)));
    a.Set("type", Json(type));
    if (bounds && !values.empty()) {
      Json lo = Json::MakeArray(), hi = Json::MakeArray();
      for (int c = 0; c < components; ++c) {
        // Bounds of the finite values: a damaged vertex must not make the whole file unreadable.
        float mn = 0, mx = 0;
        // Without this flag the starting 0 would count as a value, and a range of 5 to 9 would be
        // written as 0 to 9. A component with no finite value keeps 0 and 0.
        bool first = true;
        // Visits one component of every element: for c = 1 and three components the places are 1,
        // 4, 7 and so on.
        for (size_t i = c; i < values.size(); i += components) {
          if (!std::isfinite(values[i])) continue;
          mn = first ? values[i] : std::min(mn, values[i]);
          mx = first ? values[i] : std::max(mx, values[i]);
          first = false;
        }
        lo.Push(Json(mn));
        hi.Push(Json(mx));
      }
      a.Set("min", std::move(lo));
      a.Set("max", std::move(hi));
    }
    accessors.Push(std::move(a));
    return static_cast<int>(accessors.Size()) - 1;
  }

  // Indices go out as 32-bit whatever the mesh's size, so no narrower type has to be chosen.
  int Indices(const std::vector<uint32_t>& indices) {
    int view = View(indices.data(), indices.size() * sizeof(uint32_t), kElementArrayBuffer);
    Json a = Json::MakeObject();
    a.Set("bufferView", Json(view));
    a.Set("componentType", Json(kUnsignedInt));
    a.Set("count", Json(static_cast<double>(indices.size())));
    a.Set("type", Json("SCALAR"));
    accessors.Push(std::move(a));
    return static_cast<int>(accessors.Size()) - 1;
  }
};

Json Numbers(std::initializer_list<float> values) {
  Json a = Json::MakeArray();
  for (float v : values) a.Push(Json(v));
  return a;
}

}  // namespace

std::vector<uint8_t> WriteGlb(const ModelData& model) {
  Writer w;
  Json materials = Json::MakeArray();
  for (const ModelMaterial& m : model.materials) {
    Json pbr = Json::MakeObject();
    pbr.Set("baseColorFactor", Numbers({m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a}));
    pbr.Set("metallicFactor", Json(0));
    pbr.Set("roughnessFactor", Json(0.6f));
    Json material = Json::MakeObject();
    material.Set("name", Json(m.name));
    material.Set("pbrMetallicRoughness", std::move(pbr));
    if (m.translucent) material.Set("alphaMode", Json("BLEND"));
    materials.Push(std::move(material));
  }
  Json meshes = Json::MakeArray();
  for (const ModelMesh& mesh : model.meshes) {
    std::vector<float> positions, normals;
    // The same mirror as the importer's ToEngine, which undoes itself: z = 3 is written as -3 and
    // reads back as 3.
    for (Vec3 p : mesh.data.positions) positions.insert(positions.end(), {p.x, p.y, -p.z});
    for (Vec3 n : mesh.data.normals) normals.insert(normals.end(), {n.x, n.y, -n.z});
    // Turning z round turns the winding too.
    std::vector<uint32_t> indices = mesh.data.indices;
    // The triangle 0, 1, 2 becomes 0, 2, 1, so its front stays its front. The bound i + 2 leaves
    // an incomplete triple at the end as it is.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    Json attributes = Json::MakeObject();
    attributes.Set("POSITION", Json(w.Accessor(positions, 3, "VEC3", kArrayBuffer, true)));
    if (!normals.empty()) attributes.Set("NORMAL", Json(w.Accessor(normals, 3, "VEC3", kArrayBuffer, false)));
    Json primitive = Json::MakeObject();
    primitive.Set("attributes", std::move(attributes));
    primitive.Set("indices", Json(w.Indices(indices)));
    // Materials were written one for one in the model's order, so the model's own index fits the
    // file.
    primitive.Set("material", Json(mesh.material));
    Json primitives = Json::MakeArray();
    primitives.Push(std::move(primitive));
    Json m = Json::MakeObject();
    m.Set("primitives", std::move(primitives));
    meshes.Push(std::move(m));
  }
  Json nodes = Json::MakeArray();
  // The model stores a node's parent, the file a node's children. The lists are gathered in a pass
  // of their own, because a node is written before the children that follow it.
  std::vector<Json> children(model.nodes.size(), Json::MakeArray());
  for (size_t i = 0; i < model.nodes.size(); ++i)
    if (model.nodes[i].parent >= 0) children[model.nodes[i].parent].Push(Json(static_cast<double>(i)));
  // One mesh a node in the file: a node with several gets a child for each after the first.
  std::vector<Json> extra;
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const ModelNode& n = model.nodes[i];
    Json node = Json::MakeObject();
    node.Set("name", Json(n.name));
    node.Set("translation", Numbers({n.position.x, n.position.y, -n.position.z}));
    // A mirror along z reverses turns about x and y and keeps those about z: (0.7, 0, 0, 0.7)
    // becomes (-0.7, 0, 0, 0.7).
    node.Set("rotation", Numbers({-n.rotation.x, -n.rotation.y, n.rotation.z, n.rotation.w}));
    // Scale is unchanged, since the mirror's two sign changes on z cancel out.
    node.Set("scale", Numbers({n.scale.x, n.scale.y, n.scale.z}));
    if (!n.meshes.empty()) node.Set("mesh", Json(n.meshes[0]));
    // The added nodes carry no pose of their own, so their meshes stand where the node itself
    // does.
    for (size_t k = 1; k < n.meshes.size(); ++k) {
      Json part = Json::MakeObject();
      part.Set("name", Json(n.name + " part " + std::to_string(k)));
      part.Set("mesh", Json(n.meshes[k]));
      // The added nodes follow all of the model's nodes: with 5 nodes and 2 parts so far, the next
      // part is node 7. This must be worked out before the push below.
      children[i].Push(Json(static_cast<double>(model.nodes.size() + extra.size())));
      extra.push_back(std::move(part));
    }
    // Comes after the parts were added, so that they are in the list too.
    if (children[i].Size() > 0) node.Set("children", children[i]);
    nodes.Push(std::move(node));
  }
  for (Json& e : extra) nodes.Push(std::move(e));

  Json animations = Json::MakeArray();
  for (const ModelClip& clip : model.clips) {
    Json samplers = Json::MakeArray(), channels = Json::MakeArray();
    // Adds one sampler and the channel that plays it. Both lists grow together, so the sampler
    // just pushed is the last one, at Size() - 1.
    auto addSampler = [&](const std::vector<float>& times, const std::vector<float>& values, int components,
                          const char* type, int node, const char* path) {
      Json sampler = Json::MakeObject();
      sampler.Set("input", Json(w.Accessor(times, 1, "SCALAR", 0, true)));
      sampler.Set("output", Json(w.Accessor(values, components, type, 0, false)));
      sampler.Set("interpolation", Json("LINEAR"));
      samplers.Push(std::move(sampler));
      Json target = Json::MakeObject();
      target.Set("node", Json(node));
      target.Set("path", Json(path));
      Json channel = Json::MakeObject();
      channel.Set("sampler", Json(static_cast<double>(samplers.Size() - 1)));
      channel.Set("target", std::move(target));
      channels.Push(std::move(channel));
    };
    for (const ModelChannel& c : clip.channels) {
      // A track without keys gets no sampler at all, and the node's rest pose stands for that
      // property.
      if (!c.positions.empty()) {
        std::vector<float> t, v;
        for (auto& k : c.positions) t.push_back(k.time), v.insert(v.end(), {k.value.x, k.value.y, -k.value.z});
        addSampler(t, v, 3, "VEC3", c.node, "translation");
      }
      if (!c.rotations.empty()) {
        std::vector<float> t, v;
        for (auto& k : c.rotations)
          t.push_back(k.time), v.insert(v.end(), {-k.value.x, -k.value.y, k.value.z, k.value.w});
        addSampler(t, v, 4, "VEC4", c.node, "rotation");
      }
      if (!c.scales.empty()) {
        std::vector<float> t, v;
        for (auto& k : c.scales) t.push_back(k.time), v.insert(v.end(), {k.value.x, k.value.y, k.value.z});
        addSampler(t, v, 3, "VEC3", c.node, "scale");
      }
    }
    Json animation = Json::MakeObject();
    animation.Set("name", Json(clip.name));
    animation.Set("samplers", std::move(samplers));
    animation.Set("channels", std::move(channels));
    animations.Push(std::move(animation));
  }

  while (w.bin.size() % 4) w.bin.push_back(0);
  Json buffer = Json::MakeObject();
  // Taken after the padding, so this length equals the binary chunk's length written below.
  buffer.Set("byteLength", Json(static_cast<double>(w.bin.size())));
  Json buffers = Json::MakeArray();
  buffers.Push(std::move(buffer));
  Json asset = Json::MakeObject();
  asset.Set("version", Json("2.0"));
  asset.Set("generator", Json("Explore"));
  Json scene = Json::MakeObject();
  // Node 0 is the root; the other nodes are reached through the children lists.
  scene.Set("nodes", Numbers({0}));
  Json scenes = Json::MakeArray();
  scenes.Push(std::move(scene));
  Json root = Json::MakeObject();
  root.Set("asset", std::move(asset));
  root.Set("scene", Json(0));
  root.Set("scenes", std::move(scenes));
  root.Set("nodes", std::move(nodes));
  root.Set("meshes", std::move(meshes));
  root.Set("materials", std::move(materials));
  if (animations.Size() > 0) root.Set("animations", std::move(animations));
  root.Set("buffers", std::move(buffers));
  root.Set("bufferViews", std::move(w.bufferViews));
  root.Set("accessors", std::move(w.accessors));

  // Chunks end on a multiple of 4. Blanks after the JSON do not disturb a parser: 101 bytes become
  // 104. The padding must be done before the lengths below are taken.
  std::string text = root.Dump();
  while (text.size() % 4) text.push_back(' ');
  std::vector<uint8_t> out;
  // Writes the machine's own byte order, which on a little-endian machine is the order GLB asks
  // for.
  auto u32 = [&](uint32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
  };
  out.insert(out.end(), {'g', 'l', 'T', 'F'});
  u32(2);
  // File header, then two chunks with an 8-byte header apiece: 104 bytes of JSON and 40 of binary
  // give 12 + 8 + 104 + 8 + 40 = 172.
  u32(static_cast<uint32_t>(12 + 8 + text.size() + 8 + w.bin.size()));
  u32(static_cast<uint32_t>(text.size()));
  u32(0x4E4F534A);
  out.insert(out.end(), text.begin(), text.end());
  u32(static_cast<uint32_t>(w.bin.size()));
  u32(0x004E4942);  // "BIN"
  out.insert(out.end(), w.bin.begin(), w.bin.end());
  return out;
}

}  // namespace explore
