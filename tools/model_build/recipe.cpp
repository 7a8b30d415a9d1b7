/*
 * Turns evaluated recipe JSON into a ModelData in three steps: nodes with their meshes and
 * materials, then the resting place of the rods, then the clips. A node's index in model.nodes
 * ties the steps together, since parents, bonds and channels refer to it, and the name map
 * translates recipe names into it. The list of bonds outlives the node loop because each clip
 * needs it again to key the rods. Faults leave through Fail as exceptions that name their place,
 * so no partly built model is returned.
 */
#include "tools/model_build/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/model/model_scene.h"
#include "engine/render/shapes.h"

namespace explore::modelbuild {
namespace {

constexpr int kRodSegments = 20;

// Callers extend the place as they go down, so a short position reads "node H1: position: expected
// three numbers".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

Vec3 ReadVec3(const Json& j, Vec3 fallback, const std::string& where) {
  // Only an absent value takes the fallback; one that is present but malformed throws.
  if (j.IsNull()) return fallback;
  if (!j.IsArray() || j.Size() != 3) Fail(where, "expected three numbers");
  return {static_cast<float>(j[0].AsNumber()), static_cast<float>(j[1].AsNumber()),
          static_cast<float>(j[2].AsNumber())};
}

Color ReadColor(const Json& j, const std::string& where) {
  Color c;
  if (!Color::Parse(j.AsString().c_str(), c)) Fail(where, "colour must be \"#RRGGBB\" or \"#RRGGBBAA\"");
  return c;
}

// A rod of unit length along +y, open at both ends: the spheres it joins close it.
MeshData MakeRod(float radius) {
  MeshData m;
  // One column more than there are segments: the last lies on the first but carries u = 1 instead
  // of 0, so the texture doesn't run backwards across the seam. That makes 21 columns of two
  // vertices, 42 in all.
  for (int i = 0; i <= kRodSegments; ++i) {
    float a = 2 * 3.1415927f * static_cast<float>(i) / kRodSegments;
    Vec3 n{std::cos(a), 0, std::sin(a)};
    for (float y : {0.0f, 1.0f}) {
      m.positions.push_back({n.x * radius, y, n.z * radius});
      m.normals.push_back(n);
      m.uvs.push_back({static_cast<float>(i) / kRodSegments, y});
    }
  }
  for (uint32_t i = 0; i < kRodSegments; ++i) {
    // Even vertices lie at y = 0 and odd ones at y = 1. Segment 0 joins 0, 1, 2, 3 into triangles
    // 0-1-2 and 2-1-3; segment 19 ends at vertex 41.
    uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    // Outward faces, seen from outside, turn clockwise in the engine's left-handed space.
    m.indices.insert(m.indices.end(), {a, b, c, c, b, d});
  }
  return m;
}

// Indices into ModelData::nodes: the rod's own node and the two it joins.
struct Bond {
  int node, from, to;
};

// Position, turn and stretch of a rod from a to b.
void PlaceRod(Vec3 a, Vec3 b, Vec3& position, Quat& rotation, Vec3& scale) {
  Vec3 d = b - a;
  position = a;
  // Ends that coincide have no direction to normalise, so the rod stays upright with a length of
  // 0.
  rotation = Quat::FromTo(Vec3::Up(), d.Length() > 0 ? d.Normalized() : Vec3::Up());
  // Only y stretches, so the radius stays as built: ends 3 apart give a scale of (1, 3, 1).
  scale = {1, d.Length(), 1};
}

}  // namespace

ModelData ModelFromRecipe(const std::string& text) {
  std::string error;
  auto root = Json::Parse(text, &error);
  if (!root || !root->IsObject()) Fail("recipe", "not a JSON object: " + error);
  ModelData model;
  std::map<std::string, int> nodes;
  std::map<std::string, int> materials;
  std::vector<Bond> bonds;
  // Shapes share a material when their colour text and translucent flag agree. The "+" keeps an
  // opaque and a translucent shape of one colour apart, and the first shape to use a key names the
  // material.
  auto material = [&](const Json& shape, const std::string& where) {
    std::string key = shape["color"].AsString() + (shape["translucent"].AsBool() ? "+" : "");
    auto it = materials.find(key);
    if (it != materials.end()) return it->second;
    ModelMaterial m;
    m.name = shape["material"].AsString(key);
    m.baseColor = ReadColor(shape["color"], where);
    // A colour with alpha below 1 is translucent even without the flag.
    m.translucent = shape["translucent"].AsBool() || m.baseColor.a < 1;
    model.materials.push_back(m);
    return materials[key] = static_cast<int>(model.materials.size()) - 1;
  };
  // A node may hold a sphere, a box and a bond together; each becomes a mesh of its own.
  auto addMesh = [&](ModelNode& node, MeshData data, int materialIndex) {
    ModelMesh mesh;
    mesh.data = std::move(data);
    mesh.material = materialIndex;
    model.meshes.push_back(std::move(mesh));
    node.meshes.push_back(static_cast<int>(model.meshes.size()) - 1);
  };

  const Json& list = (*root)["nodes"];
  if (!list.IsArray() || list.Size() == 0) Fail("recipe", "nodes: expected a list of nodes, the first the root");
  for (size_t i = 0; i < list.Size(); ++i) {
    const Json& j = list[i];
    std::string name = j["name"].AsString();
    std::string where = "node " + (name.empty() ? std::to_string(i) : name);
    if (name.empty() || nodes.count(name)) Fail(where, "every node needs a name of its own");
    ModelNode node;
    node.name = name;
    if (i > 0) {
      // A node enters the map only at the end of its turn, so it can't be its own parent, and a
      // parent's index is lower than its child's.
      auto parent = nodes.find(j["parent"].AsString());
      if (parent == nodes.end()) Fail(where, "parent: no earlier node named \"" + j["parent"].AsString() + "\"");
      node.parent = parent->second;
    } else if (!j["parent"].IsNull()) {
      Fail(where, "the first node is the root and has no parent");
    }
    node.position = ReadVec3(j["position"], Vec3::Zero(), where + ": position");
    node.rotation = Quat::Euler(ReadVec3(j["rotation"], Vec3::Zero(), where + ": rotation"));
    node.scale = ReadVec3(j["scale"], Vec3::One(), where + ": scale");
    if (j.Has("sphere")) {
      const Json& s = j["sphere"];
      addMesh(node, MakeSphere(static_cast<float>(s["radius"].AsNumber(0.5)), 24, 48), material(s, where));
    }
    if (j.Has("box")) {
      const Json& b = j["box"];
      addMesh(node, MakeBox(ReadVec3(b["size"], Vec3::One(), where + ": box size")), material(b, where));
    }
    if (j.Has("bond")) {
      const Json& b = j["bond"];
      auto from = nodes.find(b["from"].AsString()), to = nodes.find(b["to"].AsString());
      if (from == nodes.end() || to == nodes.end()) Fail(where, "bond: from and to must name earlier nodes");
      // Positions are relative to the parent, so the two ends can be subtracted only when both are
      // measured in the same space as the rod.
      if (model.nodes[from->second].parent != node.parent || model.nodes[to->second].parent != node.parent)
        Fail(where, "bond: its ends must share its parent");
      addMesh(node, MakeRod(static_cast<float>(b["radius"].AsNumber(0.05))), material(b, where));
      // The rod's node isn't in the list yet; the current size is the index it gets below.
      bonds.push_back({static_cast<int>(model.nodes.size()), from->second, to->second});
    }
    nodes[name] = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
  }
  // Placing a rod overwrites any position, rotation or scale the recipe gave its node.
  for (const Bond& b : bonds) {
    ModelNode& n = model.nodes[b.node];
    PlaceRod(model.nodes[b.from].position, model.nodes[b.to].position, n.position, n.rotation, n.scale);
  }

  const Json& clips = (*root)["clips"];
  for (size_t c = 0; c < clips.Size(); ++c) {
    const Json& j = clips[c];
    ModelClip clip;
    clip.name = j["name"].AsString();
    clip.length = static_cast<float>(j["length"].AsNumber());
    std::string where = "clip " + clip.name;
    if (clip.name.empty() || !(clip.length > 0)) Fail(where, "a clip needs a name and a length above 0");
    // Keyed by node index, so several entries for one node gather into one channel.
    std::map<int, ModelChannel> channels;
    for (const Json& ch : j["channels"].ElementsRef()) {
      auto node = nodes.find(ch["node"].AsString());
      if (node == nodes.end()) Fail(where, "channel: no node named \"" + ch["node"].AsString() + "\"");
      ModelChannel& out = channels[node->second];
      out.node = node->second;
      // Both ends of the clip are allowed: with length 1, a key at 1 passes and one at 1.2 throws.
      auto keyTime = [&](const Json& key) {
        float t = static_cast<float>(key[0].AsNumber());
        if (!key.IsArray() || key.Size() != 4 || t < 0 || t > clip.length) Fail(where, "keys are [time, x, y, z]");
        return t;
      };
      // Braced values are evaluated left to right, so keyTime has checked that there are four
      // numbers before the last three are read.
      for (const Json& k : ch["positions"].ElementsRef())
        out.positions.push_back({keyTime(k), ReadVec3(Json::MakeArray({k[1], k[2], k[3]}), {}, where)});
      for (const Json& k : ch["rotations"].ElementsRef())
        out.rotations.push_back({keyTime(k), Quat::Euler(ReadVec3(Json::MakeArray({k[1], k[2], k[3]}), {}, where))});
    }
    // Bonds follow their ends: a key wherever either end has one.
    for (const Bond& b : bonds) {
      auto from = channels.find(b.from), to = channels.find(b.to);
      // With neither end in the clip, the rod gets no keys from here.
      if (from == channels.end() && to == channels.end()) continue;
      // The set sorts the times and drops repeats: ends keyed at 0, 1 and at 0, 0.5, 1 give the
      // rod keys at 0, 0.5 and 1.
      std::set<float> times;
      for (auto* ch : {from == channels.end() ? nullptr : &from->second, to == channels.end() ? nullptr : &to->second})
        if (ch)
          for (auto& k : ch->positions) times.insert(k.time);
      ModelChannel rod;
      rod.node = b.node;
      for (float t : times) {
        // An end without a channel in this clip stands at its resting position.
        auto at = [&](int node, decltype(from) ch) {
          return ch == channels.end() ? model.nodes[node].position
                                      : SampleKeys(ch->second.positions, t, model.nodes[node].position);
        };
        Vec3 p, s;
        Quat q;
        PlaceRod(at(b.from, from), at(b.to, to), p, q, s);
        rod.positions.push_back({t, p});
        rod.rotations.push_back({t, q});
        rod.scales.push_back({t, s});
      }
      // Replaces any channel the recipe itself gave the rod's node.
      channels[b.node] = std::move(rod);
    }
    for (auto& [node, channel] : channels) clip.channels.push_back(std::move(channel));
    model.clips.push_back(std::move(clip));
  }
  return model;
}

}  // namespace explore::modelbuild
