/*
 * Checks a scene document against the component schemas without building the scene, and returns
 * what it finds as text. One pass turns the objects into a tree of nodes with their component
 * types looked up. A second pass walks that tree, checks each field's value, and resolves
 * references and calls by name within the tree. Two passes are needed because a reference may name
 * an object that comes later in the document. Problems are collected as the walk goes on; only
 * text that does not parse or a missing object list ends the check early.
 */
#include "engine/scene/validate.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/layers.h"
#include "engine/scene/object_handlers.h"
#include "engine/scene/schema.h"

namespace explore {

namespace {

struct Node {
  std::string name;
  std::string path;
  // Points into the parsed document, which must therefore outlive the node.
  const Json* spec;
  std::vector<std::unique_ptr<Node>> children;
  // Runs parallel to the spec's components, so index i means the same component in both. An
  // unknown type is kept as null to hold its place; Check reports it and the other loops skip it.
  std::vector<const ComponentType*> types;
};

class Validator {
 public:
  Validator(std::string file, const std::function<bool(const std::string&)>& assetExists)
      : file_(std::move(file)), assetExists_(assetExists) {}

  void Run(const Json& doc) {
    // Set before any node is built, because BuildNode passes it to the type lookup.
    ns_ = doc["namespace"].AsString();
    // The packer checks one scene at a time: its names stand in for whatever was set before.
    std::string layerProblems;
    // Must come before Check, which looks up each object's layer among these names.
    Layers::SetSceneNames(doc["layers"], &layerProblems);
    if (!layerProblems.empty()) problems.push_back(file_ + ": " + layerProblems);
    if (!doc["objects"].IsArray()) {
      problems.push_back(file_ + ": the scene has no list of objects");
      return;
    }
    for (auto& spec : doc["objects"].ElementsRef()) roots_.push_back(BuildNode(spec, ""));
    for (auto& r : roots_) Check(*r);
  }

  std::vector<std::string> problems;

 private:
  std::unique_ptr<Node> BuildNode(const Json& spec, const std::string& parentPath) {
    auto n = std::make_unique<Node>();
    n->name = spec["name"].AsString();
    // A child "Lamp" under a root "Room" gets the path "Room/Lamp", which is how problems name it.
    n->path = parentPath.empty() ? n->name : parentPath + "/" + n->name;
    n->spec = &spec;
    if (!spec["name"].IsString()) Problem(n->path, "name", "every object needs a name");
    for (auto& c : spec["components"].ElementsRef()) n->types.push_back(schema::Find(c["type"].AsString(), ns_));
    for (auto& child : spec["children"].ElementsRef()) n->children.push_back(BuildNode(child, n->path));
    return n;
  }

  void Problem(const std::string& where, const std::string& field, const std::string& message) {
    problems.push_back(file_ + ": " + where + ": " + field + ": " + message);
  }

  // Tests a node before its children, depth first, so of several objects with one name the first
  // in document order is found.
  const Node* FindByName(const Node& n, const std::string& name) const {
    if (n.name == name) return &n;
    for (auto& c : n.children)
      if (auto* f = FindByName(*c, name)) return f;
    return nullptr;
  }

  // The first part of a path may match an object at any depth; each later part must be a direct
  // child of the one before. The search does not go back to try another object with the first name
  // if a later part is not found.
  const Node* Resolve(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    const Node* at = nullptr;
    for (auto& r : roots_)
      if (!at) at = FindByName(*r, first);
    while (at && slash != std::string::npos) {
      size_t next = path.find('/', slash + 1);
      // For "A/B/C" the first round has slash 1 and next 3, giving "B". The second finds no
      // further slash, takes the rest, "C", and ends the loop.
      std::string part = path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
      const Node* child = nullptr;
      for (auto& c : at->children)
        if (c->name == part) child = c.get();
      at = child;
      slash = next;
    }
    return at;
  }

  bool TargetHas(const Node& target, const FieldKind& kind) const {
    if (!kind.accepts) return true;
    for (const ComponentType* t : target.types) {
      if (!t || !t->create) continue;
      // The kind's test takes a component instance, so a temporary one is made from each type and
      // discarded. Its constructor runs here with no scene built.
      auto probe = t->create();
      if (kind.accepts(*probe)) return true;
    }
    return false;
  }

  // Lists, structs and calls extend the field text as they descend, so a nested problem reads like
  // "entries[2].level".
  void CheckValue(const Node& n, const std::string& field, const FieldKind& kind, const Json& v) {
    auto expect = [&](bool ok) {
      if (!ok) Problem(n.path, field, "expected " + kind.Describe() + ", found " + v.Dump());
    };
    auto numbers = [&](size_t lo, size_t hi) {
      if (!v.IsArray() || v.Size() < lo || v.Size() > hi) return false;
      for (auto& e : v.ElementsRef())
        if (!e.IsNumber()) return false;
      return true;
    };
    switch (kind.base) {
      case FieldKind::Bool:
        expect(v.IsBool());
        break;
      case FieldKind::Int:
        // 3.0 passes as a whole number; 2.5 does not, since its floor is 2.
        expect(v.IsNumber() && std::floor(v.AsNumber()) == v.AsNumber());
        break;
      case FieldKind::Float:
        expect(v.IsNumber());
        break;
      case FieldKind::String:
        expect(v.IsString());
        break;
      case FieldKind::Vec2:
        expect(numbers(2, 2));
        break;
      case FieldKind::Vec3:
        // Two numbers are enough for a Vec3; the third may be left out.
        expect(numbers(2, 3));
        break;
      case FieldKind::Color: {
        Color c;
        expect((v.IsString() && Color::Parse(v.StringRef().c_str(), c)) || numbers(3, 4));
        break;
      }
      case FieldKind::Sprite:
      case FieldKind::Sound:
      case FieldKind::Data:
      case FieldKind::Video:
        // Null and the empty string both mean that no asset is chosen, so neither is looked up.
        if (v.IsNull() || (v.IsString() && v.StringRef().empty())) break;
        if (!v.IsString()) {
          expect(false);
        } else if (assetExists_ && !assetExists_(v.StringRef())) {
          Problem(n.path, field, "missing asset " + v.StringRef());
        }
        break;
      case FieldKind::Ref: {
        if (v.IsNull()) {
          if (kind.required) Problem(n.path, field, "required reference left unset");
          break;
        }
        if (!v["$ref"].IsString()) {
          expect(false);
          break;
        }
        const Node* target = Resolve(v["$ref"].StringRef());
        if (!target) {
          Problem(n.path, field, "reference to nothing: " + v["$ref"].StringRef());
        } else if (!TargetHas(*target, kind)) {
          Problem(n.path, field, target->path + " has no " + kind.refType);
        }
        break;
      }
      case FieldKind::List:
        if (!v.IsArray()) {
          expect(false);
          break;
        }
        for (size_t i = 0; i < v.Size(); ++i) CheckValue(n, field + "[" + std::to_string(i) + "]", *kind.element, v[i]);
        break;
      case FieldKind::Enum:
        if (v.IsString()) {
          bool known = false;
          // Names are compared exactly, including case.
          for (auto& name : kind.enumNames) known |= name == v.StringRef();
          if (!known) Problem(n.path, field, "unknown value " + v.StringRef());
        } else {
          expect(v.IsNumber());
        }
        break;
      case FieldKind::Listener:
        if (!v.IsArray()) {
          expect(false);
          break;
        }
        for (size_t i = 0; i < v.Size(); ++i) CheckCall(n, field + "[" + std::to_string(i) + "]", kind, v[i]);
        break;
      case FieldKind::Struct:
        if (!v.IsObject()) {
          // A null struct counts as unset and passes.
          if (!v.IsNull()) expect(false);
          break;
        }
        for (auto& [key, value] : v.MembersRef()) {
          auto at = std::find(kind.memberNames.begin(), kind.memberNames.end(), key);
          if (at == kind.memberNames.end()) {
            Problem(n.path, field + "." + key, "unknown field");
          } else {
            // memberNames and memberKinds run parallel, so the position of the name picks the
            // kind.
            CheckValue(n, field + "." + key, kind.memberKinds[at - kind.memberNames.begin()], value);
          }
        }
        break;
      case FieldKind::Any:
        break;
    }
  }

  // A call gets its argument from a constant in the document or, failing that, from the value the
  // event gives. kind.listenerArg names that value's type and is empty when the event gives none.
  void CheckCall(const Node& n, const std::string& field, const FieldKind& kind, const Json& v) {
    const Json& call = v["$call"];
    if (!call.IsObject()) {
      Problem(n.path, field, "expected a call");
      return;
    }
    const Node* target = call["target"]["$ref"].IsString() ? Resolve(call["target"]["$ref"].StringRef()) : nullptr;
    if (!target) {
      Problem(n.path, field, "call to nothing: " + call["target"].Dump());
      return;
    }
    std::string method = call["method"].AsString();
    // This handler needs no component on the target, so it is settled before the component types
    // are searched.
    if (method == kShowHandler) {
      if (call["arg"].IsNull() && kind.listenerArg != "bool")
        Problem(n.path, field, method + " needs a bool and this event gives none");
      return;
    }
    for (const ComponentType* t : target->types) {
      if (!t) continue;
      if (const HandlerInfo* h = t->FindHandler(method)) {
        bool hasConstant = !call["arg"].IsNull();
        if (!h->arg.empty() && !hasConstant && kind.listenerArg.empty())
          Problem(n.path, field, method + " needs a value and this event gives none");
        // These two types must match the event's exactly unless a constant is given. A float event
        // bound to a string handler is reported, while a float event bound to a bool handler
        // passes both tests.
        if ((h->arg == "string" || h->arg == "Object") && !hasConstant && kind.listenerArg != h->arg)
          Problem(n.path, field, method + " needs a " + h->arg + " argument");
        // The first component type with a handler of this name decides; later ones are not
        // consulted.
        return;
      }
    }
    Problem(n.path, field, "unknown handler " + method + " on " + target->path);
  }

  void Check(const Node& n) {
    if (const Json& layer = (*n.spec)["layer"]; layer.IsString() && Layers::Named(layer.StringRef()) < 0)
      Problem(n.path, "layer", "no layer is named \"" + layer.StringRef() + "\"");
    const Json& comps = (*n.spec)["components"];
    for (size_t i = 0; i < comps.Size(); ++i) {
      const Json& c = comps[i];
      std::string typeName = c["type"].AsString();
      const ComponentType* t = n.types[i];
      if (!t) {
        Problem(n.path, "type", "unknown component " + typeName);
        continue;
      }
      for (auto& [key, value] : c.MembersRef()) {
        // These keys belong to the component entry itself, not to its schema, and would otherwise
        // be reported as unknown fields.
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* f = t->FindField(key);
        if (!f) {
          Problem(n.path, t->name + "." + key, "unknown field");
          continue;
        }
        CheckValue(n, t->name + "." + key, f->kind, value);
      }
      // Catches a required reference whose key is absent. One present but null is reported by
      // CheckValue, so neither case is reported twice.
      for (auto& f : t->fields)
        if (f.kind.required && !c.Has(f.name)) Problem(n.path, t->name + "." + f.name, "required reference left unset");
    }
    for (auto& child : n.children) Check(*child);
  }

  std::string file_;
  // Held by reference, so the caller's function must outlive the validator. An empty function
  // turns off the missing-asset check.
  const std::function<bool(const std::string&)>& assetExists_;
  std::string ns_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace

std::vector<std::string> ValidateSceneDocument(const std::string& sceneJson, const std::string& fileName,
                                               const std::function<bool(const std::string&)>& assetExists) {
  std::string error;
  auto doc = Json::Parse(sceneJson, &error);
  // Without a parsed document there is nothing to walk, so the parse error is the only problem
  // returned.
  if (!doc) return {fileName + ": " + error};
  Validator v(fileName, assetExists);
  v.Run(*doc);
  return v.problems;
}

}  // namespace explore
