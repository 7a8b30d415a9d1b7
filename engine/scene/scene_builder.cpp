// Building objects from a scene description: every object is made hidden first, then every field and reference
// is read, and only then does the lifecycle run, for the whole description at once.
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore {

namespace {
// Depth first, as scene order: the first object of a name is kept.
void IndexByName(Object& o, std::unordered_map<std::string_view, Object*>& byName) {
  byName.emplace(o.Name(), &o);
  for (size_t i = 0; i < o.ChildCount(); ++i) IndexByName(o.Child(i), byName);
}

class SceneContext : public LoadContext {
 public:
  SceneContext(World& w, std::vector<Object*>& built) : world(w), built(built) {}
  Entity* Resolve(const Json& v) override {
    if (v["$handle"].IsArray()) {
      const Json& h = v["$handle"];
      return handles::Lookup(static_cast<uint32_t>(h[0].AsNumber()), static_cast<uint32_t>(h[1].AsNumber()));
    }
    const std::string& path = v.IsString() ? v.StringRef() : v["$ref"].StringRef();
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view first = std::string_view(path).substr(0, slash);
    Object* found = FirstBuilt(first);
    if (!found) found = world.Find(first, true);
    if (found && slash != std::string::npos) found = found->Find(std::string_view(path).substr(slash + 1));
    return found;
  }
  // The first built object of that name in scene order. Every object is built before any field is read, so the
  // index is made once, at the first reference, instead of walking the scene for each one.
  Object* FirstBuilt(std::string_view name) {
    if (!indexed) {
      indexed = true;
      for (Object* root : built) IndexByName(*root, byName);
    }
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }
  SpriteRef FindSprite(const std::string& name) override { return world.Assets().FindSprite(name); }
  SoundRef FindSound(const std::string& name) override { return world.Assets().FindSound(name); }
  DataRef FindData(const std::string& name) override { return world.Assets().FindData(name); }
  VideoRef FindVideo(const std::string& name) override { return world.Assets().FindVideo(name); }
  void Problem(const std::string& message) override { problems.push_back(message); }
  World& world;
  std::vector<Object*>& built;
  std::vector<std::string> problems;
  std::unordered_map<std::string_view, Object*> byName;
  bool indexed = false;
};

struct PendingFields {
  Component* component;
  const ComponentType* type;
  const Json* json;
  const std::string* where;  // the object's path, kept in BuildState::paths
};

// What building one scene description gathers: the fields to read once every object exists, and what it has found.
struct BuildState {
  const std::string& ns;
  std::vector<std::string>& problems;
  std::vector<PendingFields> fields;
  std::deque<std::string> paths;  // stable, for PendingFields::where
  // Component types by the names the description uses; a scene names few types many times.
  std::unordered_map<std::string_view, const ComponentType*> types;

  const ComponentType* Type(const std::string& name) {
    auto [it, added] = types.try_emplace(name, nullptr);
    if (added) it->second = schema::Find(name, ns);
    return it->second;
  }
};

// The members of one object's description, found in one pass over them instead of one search a member. As with a
// search, the first of a repeated key counts.
struct ObjectSpec {
  const Json *name = nullptr, *tag = nullptr, *layer = nullptr, *position = nullptr, *rotation = nullptr,
             *scale = nullptr, *active = nullptr, *components = nullptr, *children = nullptr;

  explicit ObjectSpec(const Json& spec) {
    for (auto& [key, value] : spec.MembersRef())
      if (const Json** slot = Slot(key); slot && !*slot) *slot = &value;
  }
  static const Json& Or(const Json* member) {
    static const Json absent;
    return member ? *member : absent;
  }

 private:
  const Json** Slot(std::string_view key) {
    static constexpr std::pair<std::string_view, const Json * ObjectSpec::*> kSlots[] = {
        {"name", &ObjectSpec::name},         {"tag", &ObjectSpec::tag},
        {"layer", &ObjectSpec::layer},       {"position", &ObjectSpec::position},
        {"rotation", &ObjectSpec::rotation}, {"scale", &ObjectSpec::scale},
        {"active", &ObjectSpec::active},     {"components", &ObjectSpec::components},
        {"children", &ObjectSpec::children}};
    for (auto& [name, member] : kSlots)
      if (key == name) return &(this->*member);
    return nullptr;
  }
};

Object& BuildObject(World& w, const Json& spec, Object* parent, const std::string& path, BuildState& state) {
  ObjectSpec m(spec);
  Object& o = w.CreateObject(ObjectSpec::Or(m.name).AsString("Object"), parent);
  const std::string& here = state.paths.emplace_back(path.empty() ? o.Name() : path + "/" + o.Name());
  o.SetTag(ObjectSpec::Or(m.tag).AsString());
  if (const Json& layer = ObjectSpec::Or(m.layer); layer.IsString()) {
    int named = Layers::Named(layer.StringRef());
    if (named < 0) state.problems.push_back(here + ": no layer is named \"" + layer.StringRef() + "\"");
    o.SetLayer(std::max(named, 0));
  } else {
    o.SetLayer(static_cast<int>(layer.AsNumber(0)));
  }
  auto vec = [](const Json& v, Vec3 fallback) {
    if (!v.IsArray()) return fallback;
    return Vec3{static_cast<float>(v[0].AsNumber(fallback.x)), static_cast<float>(v[1].AsNumber(fallback.y)),
                static_cast<float>(v[2].AsNumber(fallback.z))};
  };
  o.SetLocalPosition(vec(ObjectSpec::Or(m.position), {}));
  if (ObjectSpec::Or(m.rotation).IsArray()) o.SetLocalEuler(vec(*m.rotation, {}));
  o.SetLocalScale(vec(ObjectSpec::Or(m.scale), Vec3::One()));
  if (m.active) o.SetActive(m.active->AsBool(true));  // under the hidden holder: no lifecycle yet
  for (auto& cspec : ObjectSpec::Or(m.components).ElementsRef()) {
    const std::string& typeName = cspec["type"].StringRef();
    const ComponentType* t = state.Type(typeName);
    if (!t || !t->create) {
      state.problems.push_back(here + ": unknown component " + typeName);
      continue;
    }
    auto c = t->create();
    Component* raw = c.get();
    if (cspec.Has("enabled")) raw->SetEnabled(cspec["enabled"].AsBool(true));
    o.AddComponent(std::move(c));
    state.fields.push_back({raw, t, &cspec, &here});
  }
  for (auto& child : ObjectSpec::Or(m.children).ElementsRef()) BuildObject(w, child, &o, here, state);
  return o;
}
}  // namespace

std::vector<Object*> World::Build(const Json& objects, const std::string& ns, Object* parent, std::string* error) {
  // Built hidden under a holder, so creation and enabling run only once every field and reference is set.
  Object& holder = CreateObject("(loading)", nullptr);
  holder.activeSelf_ = false;
  std::vector<Object*> built;
  SceneContext ctx(*this, built);
  BuildState state{ns, ctx.problems};
  for (auto& spec : objects.ElementsRef()) {
    Object& o = BuildObject(*this, spec, &holder, "", state);
    // Hidden children as well as hidden roots: a closed dialog inside a canvas, a mark inside a row.
    std::function<void(const Json&, Object&)> applyActive = [&](const Json& at, Object& obj) {
      if (at.Has("active")) obj.activeSelf_ = at["active"].AsBool(true);
      const auto& children = at["children"].ElementsRef();
      for (size_t i = 0; i < children.size() && i < obj.ChildCount(); ++i) applyActive(children[i], obj.Child(i));
    };
    applyActive(spec, o);
    built.push_back(&o);
  }
  for (auto& pf : state.fields) {
    for (auto& [key, value] : pf.json->MembersRef()) {
      if (key == "type" || key == "enabled") continue;
      const FieldInfo* f = pf.type->FindField(key);
      if (!f) {
        ctx.problems.push_back(*pf.where + ": " + pf.type->name + " has no field " + key);
        continue;
      }
      // Written into the one buffer, which keeps its room from field to field.
      ctx.where.assign(*pf.where).append(": ").append(pf.type->name).append(".").append(key);
      f->read(*pf.component, value, ctx);
    }
  }
  ctx.RunDeferred();
  attaching_ = true;
  for (Object* o : built) o->SetParent(parent, false);
  attaching_ = false;
  DestroyObjectNow(holder);
  Enable(built);
  if (!ctx.problems.empty()) {
    std::string all;
    for (auto& p : ctx.problems) {
      Log::Error(p);
      all += p + "\n";
    }
    if (error) *error = all;
  }
  return built;
}

}  // namespace explore
