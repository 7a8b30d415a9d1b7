// Objects in the world: making them, copying a template, finding them by name, path or tag, and destroying them
// at the end of a frame or after a delay.
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/scene/world_internal.h"

namespace explore {

// The child count is read again at each step, so children appended by visit are reached too.
void VisitObject(Object& o, const std::function<void(Object&)>& visit) {
  visit(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) VisitObject(o.Child(i), visit);
}

Object& World::CreateObject(std::string name, Object* parent) {
  // Ownership passes to the parent's children_ or to roots_. Growing those vectors moves only the
  // pointers, so the returned reference holds until the object is destroyed.
  auto owned = std::unique_ptr<Object>(new Object());
  Object& o = *owned;
  o.name_ = std::move(name);
  o.world_ = this;
  o.parent_ = parent;
  o.inScene_ = parent ? parent->inScene_ : true;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  return o;
}

namespace {
// Resolves the handles written by a copy: inside the original, to the copy's counterpart; outside, as they were.
class CopyContext : public LoadContext {
 public:
  explicit CopyContext(World& w) : world(w) {}
  Entity* Resolve(const Json& v) override {
    const Json& h = v["$handle"];
    // A handle is a pair of slot index and generation: [12, 3] means slot 12 in its generation 3.
    // Any other value resolves to null.
    if (!h.IsArray()) return nullptr;
    uint32_t index = static_cast<uint32_t>(h[0].AsNumber()), gen = static_cast<uint32_t>(h[1].AsNumber());
    Entity* original = handles::Lookup(index, gen);
    // A dead handle looks up as null, is not in remap and so stays null.
    if (auto it = remap.find(original); it != remap.end()) return it->second;
    return original;
  }
  SpriteRef FindSprite(const std::string& name) override { return world.Assets().FindSprite(name); }
  SoundRef FindSound(const std::string& name) override { return world.Assets().FindSound(name); }
  DataRef FindData(const std::string& name) override { return world.Assets().FindData(name); }
  VideoRef FindVideo(const std::string& name) override { return world.Assets().FindVideo(name); }
  void Problem(const std::string& message) override { Log::Error("Copy: " + message); }
  World& world;
  std::unordered_map<Entity*, Entity*> remap;
};

// Builds only the tree and fills remap and pairs. Component fields wait for CopyOf, because a
// field can refer to something further on in the tree that has no counterpart until the whole walk
// is done.
Object& CloneTree(World& w, const Object& from, Object* parent, CopyContext& ctx,
                  std::vector<std::pair<const Component*, Component*>>& pairs) {
  Object& to = w.CreateObject(from.Name(), parent);
  ctx.remap[const_cast<Object*>(&from)] = &to;
  to.SetTag(from.Tag());
  to.SetActive(from.ActiveSelf());  // hidden children stay hidden in the copy (the holder is hidden: no lifecycle runs)
  to.SetLayer(from.Layer());
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalEuler(from.LocalEuler());
  to.SetLocalScale(from.LocalScale());
  for (auto& c : from.Components()) {
    const ComponentType* t = c->Type();
    // A component skipped here gets no entry in remap either, so a copied field that refers to it
    // keeps pointing at the original.
    if (!t || !t->create) {
      Log::Error("Cannot copy component " + c->TypeName() + " of " + from.Name());
      continue;
    }
    auto made = t->create();
    // Kept because made is moved into the object below; the component itself stays at the same
    // address.
    Component* raw = made.get();
    made->SetEnabled(c->Enabled());
    ctx.remap[c.get()] = raw;
    pairs.push_back({c.get(), raw});
    to.AddComponent(std::move(made));
  }
  for (size_t i = 0; i < from.ChildCount(); ++i) CloneTree(w, from.Child(i), &to, ctx, pairs);
  return to;
}
}  // namespace

Object& World::Instantiate(const Object& original, Object* parent) { return CopyOf(original, parent, nullptr); }

Object& World::Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  // CopyOf runs this after attaching the copy and before enabling it, so OnCreate and OnEnable
  // already see the final position and rotation.
  return CopyOf(original, parent, [&](Object& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Object& World::CopyOf(const Object& original, Object* parent, const std::function<void(Object&)>& place) {
  // Build the copy detached (hidden) so no lifecycle runs until every field is in place.
  Object& holder = CreateObject("(copy)", nullptr);
  holder.activeSelf_ = false;
  CopyContext ctx(*this);
  std::vector<std::pair<const Component*, Component*>> pairs;
  Object& copy = CloneTree(*this, original, &holder, ctx, pairs);
  copy.activeSelf_ = original.ActiveSelf();
  for (auto& [from, to] : pairs) {
    // Not null: CloneTree adds a pair only after checking the type.
    const ComponentType* t = from->Type();
    for (auto& f : t->fields) {
      ctx.where = copy.Name() + ": " + f.name;
      // The value is written out from the original and read back into the copy through ctx, which
      // swaps handles for their counterparts on the way.
      f.read(*to, f.write(*from), ctx);
    }
  }
  ctx.RunDeferred();
  // While this is on, ActivationChanged returns at once. Moving the copy from the hidden holder to
  // a shown parent would otherwise start its calls before place has run.
  attaching_ = true;
  copy.SetParent(parent, false);
  attaching_ = false;
  // Must follow SetParent: the holder owns its children, so destroying it earlier would take the
  // copy along.
  DestroyObjectNow(holder);
  if (place) place(copy);
  // A copy that is hidden, by itself or by its parent, gets its first calls only when it is shown.
  if (copy.Active()) Enable(copy);
  return copy;
}

void World::Destroy(Object& o, float delay) {
  if (delay > 0) {
    // A delayed destruction belongs to no component; it is kept as a scheduled call with the object as owner.
    Ref<Object> target(&o);
    // Due in game time. The interval of -1 makes RunScheduled run it once, and the Ref turns the
    // call into nothing if the object has gone by then.
    scheduled_.push_back(std::make_unique<Scheduled>(Scheduled{
        o.HandleIndex(), o.HandleGeneration(), clock_.now + delay, -1, false, scheduleCounter_++, [this, target] {
          if (auto* t = target.Get()) Destroy(*t);
        }}));
    return;
  }
  // Keeps the object from being queued twice. It stays alive and usable until RunDestruction.
  if (o.doomed_) return;
  o.doomed_ = true;
  doomed_.push_back(Ref<Object>(&o));
}

// A component queued twice does no harm: its second Ref reads null in RunDestruction, because the
// first has already freed it.
void World::Destroy(Component& c) { doomedComponents_.push_back(Ref<Component>(&c)); }

void World::DestroyNow(Object& o) { DestroyObjectNow(o); }

// Keeping works on whole trees, so passing a grandchild keeps its root and everything under that
// root.
void World::KeepAcrossScenes(Object& o) {
  Object* root = &o;
  while (root->Parent()) root = root->Parent();
  keptRoots_.push_back(Ref<Object>(root));
}

// Disables first, then calls OnDestroy through the whole subtree, hidden children included, and
// only then frees it. The tree is thus still in place while the handlers run. The reference o is
// dead on return.
void World::DestroyObjectNow(Object& o) {
  if (o.Active() && o.inScene_) Disable(o);
  std::vector<Component*> all;
  VisitObject(o, [&](Object& x) {
    for (auto& c : x.Components()) all.push_back(c.get());
  });
  for (Component* c : all) {
    // A component that was never shown had no OnCreate and so gets no OnDestroy.
    if (c->created_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->StopListening();
    StopRoutines(*c);
    CancelCalls(*c);
  }
  auto remove = [&](std::vector<std::unique_ptr<Object>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
    if (it == list.end()) return;
    // Taken out of the list before it is freed, so the list no longer holds the object while its
    // destructor runs.
    std::unique_ptr<Object> doomed = std::move(*it);
    list.erase(it);
    doomed.reset();
  };
  if (o.parent_) {
    remove(o.parent_->children_);
  } else {
    remove(roots_);
  }
}

// Only the first name is searched for through the whole world; the rest of the path is left to
// that object's own Find. For "Lamp/Bulb" the first matching Lamp decides, even if a second Lamp
// is the one with a Bulb.
Object* World::Find(std::string_view path, bool includeHidden) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  Object* found = nullptr;
  Visit([&](Object& o) {
    // Visit cannot be stopped early, so testing found is what keeps the first match.
    if (!found && o.Name() == first && (includeHidden || o.Active())) found = &o;
  });
  if (!found || slash == std::string_view::npos) return found;
  return found->Find(path.substr(slash + 1));
}

Object* World::FindWithTag(std::string_view tag) const {
  Object* found = nullptr;
  Visit([&](Object& o) {
    if (!found && o.Tag() == tag && o.Active()) found = &o;
  });
  return found;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  Visit([&](Object& o) {
    if (o.Tag() == tag && o.Active()) out.push_back(&o);
  });
  return out;
}

// Hidden objects are visited too; callers that want only shown ones test Active themselves.
void World::Visit(const std::function<void(Object&)>& visit) const {
  for (size_t i = 0; i < roots_.size(); ++i) VisitObject(*roots_[i], visit);
}

void World::RunDestruction() {
  // The queue is moved out first, so a component destroyed by one of these handlers waits for the
  // next run. Objects are taken only after this loop, so an object destroyed by the same handlers
  // still goes in this run.
  auto components = std::move(doomedComponents_);
  doomedComponents_.clear();
  for (auto& r : components) {
    Component* c = r.Get();
    if (!c) continue;
    // The object itself is not being hidden, so the disabling steps are repeated here for the
    // single component.
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      NoteStructureChange();
      for (System* s : systems_) s->Disabling(*c);
      Guard(c, "OnDisable", [&] { c->CallDisable(); });
    }
    if (c->created_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    StopRoutines(*c);
    CancelCalls(*c);
    auto& list = c->owner_->components_;
    // Erasing the owning pointer frees the component; c must not be used after this.
    std::erase_if(list, [&](auto& p) { return p.get() == c; });
  }
  auto objects = std::move(doomed_);
  doomed_.clear();
  // If a parent and its child are both queued and the parent goes first, it takes the child along
  // and the child's Ref reads null.
  for (auto& r : objects)
    if (Object* o = r.Get()) DestroyObjectNow(*o);
}

}  // namespace explore
