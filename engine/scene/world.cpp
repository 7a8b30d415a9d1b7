#include "engine/scene/world.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/worker_pool.h"
#include "engine/scene/schema.h"

namespace explore {

namespace {
World* current = nullptr;
constexpr int kMaxStepsPerFrame = 8;  // a slow frame does not spiral into ever more physics steps
constexpr double kTimeEpsilon = 1e-9;

void VisitObject(Object& o, const std::function<void(Object&)>& visit) {
  visit(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) VisitObject(o.Child(i), visit);
}

// Components of a subtree that are shown, in scene order.
// The subtree's own root counts as shown: it is the object being shown or hidden.
void CollectShown(Object& o, std::vector<Component*>& out, bool isRoot = true) {
  if (!isRoot && !o.ActiveSelf()) return;
  for (auto& c : o.Components()) out.push_back(c.get());
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectShown(o.Child(i), out, false);
}
// Lifecycle calls go by class order first (ORDER in a component's schema), then scene order.
int OrderOf(const Component* c) {
  const ComponentType* t = c->Type();
  return t ? t->order : 0;
}
// Most scenes give no class an order of its own, and their lists are in order already: that is checked first.
void SortByOrder(std::vector<Component*>& components) {
  auto inOrder = [](const Component* a, const Component* b) { return OrderOf(a) <= OrderOf(b); };
  if (std::adjacent_find(components.begin(), components.end(), std::not_fn(inOrder)) == components.end()) return;
  std::vector<std::pair<int, Component*>> keyed;
  keyed.reserve(components.size());
  for (Component* c : components) keyed.push_back({OrderOf(c), c});
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}
}  // namespace

struct World::Scheduled {
  uint32_t ownerIndex, ownerGeneration;
  double due;
  float interval;  // < 0: once
  bool realTime;
  uint64_t order;
  std::function<void()> call;
  bool cancelled = false;
};

SceneJson::SceneJson() {
  static const auto empty = std::make_shared<const Json>();
  json_ = empty;
}

World::World() : assets_(std::make_shared<AssetStore>()), kitAssets_(std::make_shared<AssetStore>()) {
  previous_ = current;
  current = this;
  assets_->SetFallback(kitAssets_.get());
}

World::~World() {
  quit_ = true;
  for (auto& r : roots_)
    if (r->Active()) Disable(*r);
  tasks_.clear();
  scheduled_.clear();
  roots_.clear();
  current = previous_;
}

World& World::Current() {
  if (!current) throw std::runtime_error("no world is running");
  return *current;
}

SceneMessages& CurrentSceneMessages() { return World::Current().Messages(); }

void World::Guard(Component* c, const char* what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Exception((c ? c->TypeName() : std::string("?")) + "." + what, e.what());
  } catch (...) {
    Log::Exception((c ? c->TypeName() : std::string("?")) + "." + what, "unknown exception");
  }
}

// ---- objects ----

Object& World::CreateObject(std::string name, Object* parent) {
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
    if (!h.IsArray()) return nullptr;
    uint32_t index = static_cast<uint32_t>(h[0].AsNumber()), gen = static_cast<uint32_t>(h[1].AsNumber());
    Entity* original = handles::Lookup(index, gen);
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
    if (!t || !t->create) {
      Log::Error("Cannot copy component " + c->TypeName() + " of " + from.Name());
      continue;
    }
    auto made = t->create();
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
    const ComponentType* t = from->Type();
    for (auto& f : t->fields) {
      ctx.where = copy.Name() + ": " + f.name;
      f.read(*to, f.write(*from), ctx);
    }
  }
  ctx.RunDeferred();
  attaching_ = true;
  copy.SetParent(parent, false);
  attaching_ = false;
  DestroyObjectNow(holder);
  if (place) place(copy);
  if (copy.Active()) Enable(copy);
  return copy;
}

void World::Destroy(Object& o, float delay) {
  if (delay > 0) {
    // A delayed destruction belongs to no component; it is kept as a scheduled call with the object as owner.
    Ref<Object> target(&o);
    scheduled_.push_back(std::make_unique<Scheduled>(Scheduled{
        o.HandleIndex(), o.HandleGeneration(), clock_.now + delay, -1, false, scheduleCounter_++, [this, target] {
          if (auto* t = target.Get()) Destroy(*t);
        }}));
    return;
  }
  if (o.doomed_) return;
  o.doomed_ = true;
  doomed_.push_back(Ref<Object>(&o));
}

void World::Destroy(Component& c) { doomedComponents_.push_back(Ref<Component>(&c)); }

void World::DestroyNow(Object& o) { DestroyObjectNow(o); }

void World::KeepAcrossScenes(Object& o) {
  Object* root = &o;
  while (root->Parent()) root = root->Parent();
  keptRoots_.push_back(Ref<Object>(root));
}

void World::DestroyObjectNow(Object& o) {
  if (o.Active() && o.inScene_) Disable(o);
  std::vector<Component*> all;
  VisitObject(o, [&](Object& x) {
    for (auto& c : x.Components()) all.push_back(c.get());
  });
  for (Component* c : all) {
    if (c->created_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->StopListening();
    StopRoutines(*c);
    CancelCalls(*c);
  }
  auto remove = [&](std::vector<std::unique_ptr<Object>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
    if (it == list.end()) return;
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

Object* World::Find(std::string_view path, bool includeHidden) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  Object* found = nullptr;
  Visit([&](Object& o) {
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

void World::Visit(const std::function<void(Object&)>& visit) const {
  for (size_t i = 0; i < roots_.size(); ++i) VisitObject(*roots_[i], visit);
}

// ---- lifecycle ----

void World::ActivationChanged(Object& o, bool nowActive) {
  if (attaching_) return;  // a built or copied tree is enabled as a whole once attached
  if (nowActive) {
    Enable(o);
  } else {
    Disable(o);
  }
}

void World::Enable(Object& o) { Enable(std::vector<Object*>{&o}); }

void World::Enable(const std::vector<Object*>& objects) {
  std::vector<Component*> shown;
  for (Object* o : objects)
    if (o->Active()) CollectShown(*o, shown);
  SortByOrder(shown);
  std::vector<Ref<Component>> refs(shown.begin(), shown.end());
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c || c->created_) continue;
    c->created_ = true;
    Guard(c, "OnCreate", [&] { c->OnCreate(); });
  }
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c || !c->enabled_ || c->enableCalled_ || !c->owner_->Active()) continue;
    c->enableCalled_ = true;
    NoteStructureChange();
    Guard(c, "OnEnable", [&] { c->CallEnable(); });
    if (!c->started_ && !c->startPending_) {
      c->startPending_ = true;
      pendingStarts_.push_back(r);
    }
  }
}

void World::Disable(Object& o) {
  std::vector<Component*> shown;
  CollectShown(o, shown);
  std::vector<Ref<Component>> refs(shown.begin(), shown.end());
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c) continue;
    StopRoutines(*c);  // hiding ends routines for good
    if (!c->enableCalled_) continue;
    c->enableCalled_ = false;
    NoteStructureChange();
    for (System* s : systems_) s->Disabling(*c);
    Guard(c, "OnDisable", [&] { c->CallDisable(); });
  }
}

void World::ComponentAdded(Component& c) {
  if (!c.owner_->Active()) return;
  Ref<Component> r(&c);
  c.created_ = true;
  Guard(&c, "OnCreate", [&] { c.OnCreate(); });
  if (!r || !c.enabled_ || !c.owner_->Active() || c.enableCalled_) return;
  c.enableCalled_ = true;
  NoteStructureChange();
  Guard(&c, "OnEnable", [&] { c.CallEnable(); });
  if (!c.started_ && !c.startPending_) {
    c.startPending_ = true;
    pendingStarts_.push_back(r);
  }
}

void World::EnabledChanged(Component& c) {
  if (!c.owner_->Active()) return;
  if (c.enabled_) {
    if (!c.created_) {
      c.created_ = true;
      Guard(&c, "OnCreate", [&] { c.OnCreate(); });
    }
    if (c.enableCalled_ || !c.enabled_) return;
    c.enableCalled_ = true;
    NoteStructureChange();
    Guard(&c, "OnEnable", [&] { c.CallEnable(); });
    if (!c.started_ && !c.startPending_) {
      c.startPending_ = true;
      pendingStarts_.push_back(Ref<Component>(&c));
    }
  } else if (c.enableCalled_) {
    c.enableCalled_ = false;
    NoteStructureChange();
    for (System* s : systems_) s->Disabling(c);
    Guard(&c, "OnDisable", [&] { c.CallDisable(); });
  }
}

std::vector<Component*> World::CollectActive() const {
  std::vector<Component*> out;
  for (auto& r : roots_)
    if (r->ActiveSelf()) CollectShown(*r, out);
  std::erase_if(out, [](Component* c) { return !c->enableCalled_ || !c->started_; });
  SortByOrder(out);
  return out;
}

void World::RunPendingStarts() {
  std::erase_if(pendingStarts_, [](const Ref<Component>& r) { return !r; });
  std::stable_sort(pendingStarts_.begin(), pendingStarts_.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return OrderOf(a.Get()) < OrderOf(b.Get());
  });
  // Starts queued while starting (an object shown by a first-frame call) run in the same phase.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Ref<Component> r = pendingStarts_[i];
    Component* c = r.Get();
    if (!c) continue;
    c->startPending_ = false;
    if (c->started_ || !c->enableCalled_) continue;
    c->started_ = true;
    Guard(c, "OnStart", [&] { c->OnStart(); });
  }
  pendingStarts_.clear();
}

// ---- routines and delayed calls ----

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.handle()) return {};
  auto task = std::make_shared<RoutineTask>();
  task->ownerIndex = owner.HandleIndex();
  task->ownerGeneration = owner.HandleGeneration();
  task->root = std::move(routine);
  task->leaf = task->root.handle();
  task->root.handle().promise().task = task.get();
  if (!owner.owner_ || !owner.owner_->Active()) {
    // A hidden object starts no routine.
    return RoutineHandle(task);
  }
  tasks_.push_back(task);
  ResumeTask(task);
  return RoutineHandle(task);
}

void World::ResumeTask(const std::shared_ptr<RoutineTask>& task) {
  task->running = true;
  task->wait = WaitKind::None;
  Component* owner = static_cast<Component*>(handles::Lookup(task->ownerIndex, task->ownerGeneration));
  Guard(owner, "routine", [&] {
    task->leaf.resume();
    if (task->done && task->root.handle().promise().error) std::rethrow_exception(task->root.handle().promise().error);
  });
  task->running = false;
  if (task->done) task->stopped = true;
}

void World::StopRoutines(Component& owner) {
  for (auto& t : tasks_)
    if (t->ownerIndex == owner.HandleIndex() && t->ownerGeneration == owner.HandleGeneration()) t->stopped = true;
  if (std::none_of(tasks_.begin(), tasks_.end(), [](auto& t) { return t->running; }))
    std::erase_if(tasks_, [](auto& t) { return t->stopped; });
}

void World::RunRoutines(WaitKind phase) {
  auto snapshot = tasks_;
  for (auto& t : snapshot) {
    if (t->stopped || t->done || t->running) continue;
    if (!handles::Lookup(t->ownerIndex, t->ownerGeneration)) {
      t->stopped = true;
      continue;
    }
    bool ready = false;
    switch (t->wait) {
      case WaitKind::EndOfFrame:
        ready = phase == WaitKind::EndOfFrame;
        break;
      case WaitKind::Frame:
        ready = phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame;
        break;
      case WaitKind::GameTime:
        ready = phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame && clock_.now + kTimeEpsilon >= t->wakeAt;
        break;
      case WaitKind::RealTime:
        ready =
            phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame && clock_.realNow + kTimeEpsilon >= t->wakeAt;
        break;
      case WaitKind::Condition:
        ready = phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame && (!t->condition || t->condition());
        break;
      case WaitKind::Task:
        ready = phase != WaitKind::EndOfFrame && (!t->waitTask || t->waitTask->done || t->waitTask->stopped);
        break;
      case WaitKind::None:
        break;
    }
    if (ready) ResumeTask(t);
  }
  std::erase_if(tasks_, [](auto& t) { return t->stopped && !t->running; });
}

void World::Schedule(Component& owner, float delay, float interval, bool realTime, std::function<void()> call) {
  double base = realTime ? clock_.realNow : clock_.now;
  scheduled_.push_back(
      std::make_unique<Scheduled>(Scheduled{owner.HandleIndex(), owner.HandleGeneration(), base + std::max(delay, 0.0f),
                                            interval, realTime, scheduleCounter_++, std::move(call)}));
}

void World::CancelCalls(Component& owner) {
  for (auto& s : scheduled_)
    if (s->ownerIndex == owner.HandleIndex() && s->ownerGeneration == owner.HandleGeneration()) s->cancelled = true;
}

void World::RunScheduled() {
  std::vector<Scheduled*> due;
  for (auto& s : scheduled_) {
    if (s->cancelled) continue;
    if (!handles::Lookup(s->ownerIndex, s->ownerGeneration)) {
      s->cancelled = true;
      continue;
    }
    double now = s->realTime ? clock_.realNow : clock_.now;
    if (now + kTimeEpsilon >= s->due) due.push_back(s.get());
  }
  std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (Scheduled* s : due) {
    if (s->cancelled) continue;
    auto* owner = dynamic_cast<Component*>(handles::Lookup(s->ownerIndex, s->ownerGeneration));
    auto call = s->call;
    if (s->interval >= 0) {
      s->due += std::max(s->interval, 1e-4f);
      s->order = scheduleCounter_++;
    } else {
      s->cancelled = true;
    }
    Guard(owner, "delayed call", call);
  }
  std::erase_if(scheduled_, [](auto& s) { return s->cancelled; });
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->stopped; }));
}
size_t World::ScheduledCount() const {
  return static_cast<size_t>(
      std::count_if(scheduled_.begin(), scheduled_.end(), [](auto& s) { return !s->cancelled; }));
}

// ---- destruction ----

void World::RunDestruction() {
  auto components = std::move(doomedComponents_);
  doomedComponents_.clear();
  for (auto& r : components) {
    Component* c = r.Get();
    if (!c) continue;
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
    std::erase_if(list, [&](auto& p) { return p.get() == c; });
  }
  auto objects = std::move(doomed_);
  doomed_.clear();
  for (auto& r : objects)
    if (Object* o = r.Get()) DestroyObjectNow(*o);
}

// ---- systems and frames ----

void World::AddSystem(System* system) { systems_.push_back(system); }
void World::RemoveSystem(System* system) { std::erase(systems_, system); }

void World::Frame(float realDt) {
  ApplyPendingLoad();
  clock_.unscaledDelta = realDt;
  clock_.delta = realDt * clock_.scale;
  clock_.now += clock_.delta;
  clock_.realNow += realDt;
  ++clock_.frame;

  RunPendingStarts();

  clock_.stepAccumulator += clock_.delta;
  int steps = 0;
  while (clock_.stepAccumulator + kTimeEpsilon >= clock_.step && steps < kMaxStepsPerFrame) {
    clock_.stepAccumulator -= clock_.step;
    ++steps;
    for (Component* c : CollectActive()) {
      Ref<Component> r(c);
      Guard(c, "OnStep", [&] { c->OnStep(); });
    }
    for (System* s : systems_) s->Physics(clock_.step);
  }
  if (steps == kMaxStepsPerFrame) clock_.stepAccumulator = 0;

  for (System* s : systems_) s->Pointer();

  {
    auto active = CollectActive();
    std::vector<Ref<Component>> refs(active.begin(), active.end());
    for (auto& r : refs) {
      Component* c = r.Get();
      if (c && c->enableCalled_ && c->owner_->Active()) Guard(c, "OnFrame", [&] { c->OnFrame(); });
    }
  }
  RunRoutines(WaitKind::Frame);
  RunScheduled();
  for (System* s : systems_) s->Animate(clock_.delta, clock_.unscaledDelta);
  {
    auto active = CollectActive();
    std::vector<Ref<Component>> refs(active.begin(), active.end());
    for (auto& r : refs) {
      Component* c = r.Get();
      if (c && c->enableCalled_ && c->owner_->Active()) Guard(c, "OnLateFrame", [&] { c->OnLateFrame(); });
    }
  }
  for (System* s : systems_) s->Draw();
  RunRoutines(WaitKind::EndOfFrame);
  for (System* s : systems_) s->EndOfFrame();
  RunDestruction();
}

// ---- scenes ----

void World::SetFallbackAssets(std::shared_ptr<AssetStore> kit) {
  kitAssets_ = std::move(kit);
  assets_->SetFallback(kitAssets_.get());
}

void World::RequestLoad(SceneDocument doc) { pendingLoad_ = std::make_unique<SceneDocument>(std::move(doc)); }

void World::RequestReload() { RequestLoad(document_); }

void World::Quit() {
  quit_ = true;
  for (auto& r : roots_) {
    if (!r->ActiveSelf()) continue;
    std::vector<Component*> all;
    CollectShown(*r, all);
    for (Component* c : all)
      if (c->enableCalled_) Guard(c, "OnQuit", [&] { c->OnQuit(); });
  }
}

void World::ApplyPendingLoad() {
  if (!pendingLoad_) return;
  auto doc = std::move(pendingLoad_);
  std::string error;
  if (!LoadNow(std::move(*doc), &error)) Log::Error("Scene failed to load: " + error);
}

void World::ResetSettings() {
  clock_.scale = 1;
  clock_.step = 0.02f;
  clock_.targetFrameRate = 60;
  clock_.stepAccumulator = 0;
  for (System* s : systems_) s->ResetSettings();
}

void World::UnloadScene() {
  sceneUnloaded.Raise();
  std::vector<Object*> leaving;
  for (auto& r : roots_) {
    bool kept = std::any_of(keptRoots_.begin(), keptRoots_.end(), [&](auto& k) { return k.Get() == r.get(); });
    if (!kept) leaving.push_back(r.get());
  }
  // Disabling calls run first, for the whole scene, then destruction.
  for (Object* o : leaving)
    if (o->Active()) Disable(*o);
  for (Object* o : leaving) {
    Ref<Object> r(o);
    if (r) DestroyObjectNow(*o);
  }
  std::erase_if(keptRoots_, [](auto& k) { return !k; });
  // Routines and calls of the leaving scene end with it; so do template edits.
  std::erase_if(tasks_, [](auto& t) { return !handles::Lookup(t->ownerIndex, t->ownerGeneration); });
  std::erase_if(scheduled_, [](auto& s) { return !handles::Lookup(s->ownerIndex, s->ownerGeneration); });
  doomed_.clear();
  pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), [](auto& r) { return !r; }),
                       pendingStarts_.end());
  messages_.Clear();
  for (System* s : systems_) s->SceneUnloaded();
}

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
  o.SetLayer(static_cast<int>(ObjectSpec::Or(m.layer).AsNumber(0)));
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

bool World::LoadNow(SceneDocument doc, std::string* error) {
  UnloadScene();
  ResetSettings();
  SceneJson left = std::exchange(document_.json, doc.json);  // shares the description: nothing is copied
  document_ = doc;
  // The left scene's description, when nothing else holds it, is thousands of small blocks: they are freed on a
  // worker, not in this frame.
  if (WorkerPool* pool = WorkerPool::Shared()) pool->Run([left = std::move(left)]() mutable { left = SceneJson(); });
  sceneName_ = doc.name;
  assets_ = doc.assets ? doc.assets : std::make_shared<AssetStore>();
  assets_->SetFallback(kitAssets_.get());
  std::string problems;
  Build(doc.json["objects"], doc.json["namespace"].AsString(), nullptr, &problems);
  loadProblems_ = problems;
  sceneLoaded.Raise();
  if (!problems.empty()) {
    if (error) *error = problems;
    return false;
  }
  return true;
}

// ---- assets ----

SpriteRef AssetStore::FindSprite(const std::string& name) const {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  return fallback_ ? fallback_->FindSprite(name) : nullptr;
}
std::vector<SpriteRef> AssetStore::Sprites() const {
  std::vector<SpriteRef> out;
  out.reserve(sprites_.size());
  for (auto& [name, sprite] : sprites_) out.push_back(sprite);
  return out;
}
SoundRef AssetStore::FindSound(const std::string& name) const {
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  return fallback_ ? fallback_->FindSound(name) : nullptr;
}
DataRef AssetStore::FindData(const std::string& name) const {
  if (auto it = data_.find(name); it != data_.end()) return it->second;
  return fallback_ ? fallback_->FindData(name) : nullptr;
}
VideoRef AssetStore::FindVideo(const std::string& name) const {
  if (auto it = videos_.find(name); it != videos_.end()) return it->second;
  return fallback_ ? fallback_->FindVideo(name) : nullptr;
}
void AssetStore::Clear() {
  sprites_.clear();
  sounds_.clear();
  data_.clear();
  videos_.clear();
}

}  // namespace explore
