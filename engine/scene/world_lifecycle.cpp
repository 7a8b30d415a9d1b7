// The lifecycle calls: creation, enabling and disabling as objects are shown and hidden, first-frame calls, and
// the calls on quitting. They go by class order first, then scene order.
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/scene/world_internal.h"

namespace explore {

// Walks depth first, so a parent's components come before its children's, and one hidden child
// cuts off its whole subtree. isRoot lets the walk start at an object whose own flag is already
// off, as when Close clears the flags before disabling.
void CollectShown(Object& o, std::vector<Component*>& out, bool isRoot) {
  if (!isRoot && !o.ActiveSelf()) return;
  for (auto& c : o.Components()) out.push_back(c.get());
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectShown(o.Child(i), out, false);
}

// A component without a type counts as order 0.
int OrderOf(const Component* c) {
  const ComponentType* t = c->Type();
  return t ? t->order : 0;
}
// Most scenes give no class an order of its own, and their lists are in order already: that is checked first.
void SortByOrder(std::vector<Component*>& components) {
  // Equal neighbours count as in order. Orders 0, 0, 5 return untouched, while 0, 5, 0 goes on to
  // the sort.
  auto inOrder = [](const Component* a, const Component* b) { return OrderOf(a) <= OrderOf(b); };
  if (std::adjacent_find(components.begin(), components.end(), std::not_fn(inOrder)) == components.end()) return;
  std::vector<std::pair<int, Component*>> keyed;
  keyed.reserve(components.size());
  for (Component* c : components) keyed.push_back({OrderOf(c), c});
  // Stability is what keeps scene order within one class order: A, B, C, D with orders 5, 0, 5, 0
  // become B, D, A, C.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

void World::ActivationChanged(Object& o, bool nowActive) {
  if (attaching_) return;  // a built or copied tree is enabled as a whole once attached
  if (nowActive) {
    Enable(o);
  } else {
    Disable(o);
  }
}

void World::Enable(Object& o) { Enable(std::vector<Object*>{&o}); }

// Runs in two passes over all the objects together: the OnCreate calls are finished before the
// first OnEnable of this batch, so an OnEnable can use its neighbours as already created.
void World::Enable(const std::vector<Object*>& objects) {
  std::vector<Component*> shown;
  for (Object* o : objects)
    if (o->Active()) CollectShown(*o, shown);
  SortByOrder(shown);
  // The calls below can destroy components later in the list, so each one is looked up again
  // through its Ref just before use.
  std::vector<Ref<Component>> refs(shown.begin(), shown.end());
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c || c->created_) continue;
    // Set before the call, so that a nested Enable reached from inside OnCreate does not create
    // the component a second time.
    c->created_ = true;
    Guard(c, "OnCreate", [&] { c->OnCreate(); });
  }
  for (auto& r : refs) {
    Component* c = r.Get();
    // Checked here and not while collecting, because an earlier call may have switched this
    // component off, hidden its object or already enabled it.
    if (!c || !c->enabled_ || c->enableCalled_ || !c->owner_->Active()) continue;
    c->enableCalled_ = true;
    NoteStructureChange();
    Guard(c, "OnEnable", [&] { c->CallEnable(); });
    // startPending_ stops a component that is disabled and enabled again before its start from
    // being queued twice; started_ keeps it from being queued once it has started.
    if (!c->started_ && !c->startPending_) {
      c->startPending_ = true;
      pendingStarts_.push_back(r);
    }
  }
}

// Goes in scene order, without the class sort that Enable does. created_ and started_ stay as they
// are, so showing the object again brings OnEnable but no second OnCreate or OnStart.
void World::Disable(Object& o) {
  std::vector<Component*> shown;
  CollectShown(o, shown);
  std::vector<Ref<Component>> refs(shown.begin(), shown.end());
  for (auto& r : refs) {
    Component* c = r.Get();
    if (!c) continue;
    StopRoutines(*c);  // hiding ends routines for good
    // Only a component that had its OnEnable gets an OnDisable, which keeps the two calls paired.
    if (!c->enableCalled_) continue;
    c->enableCalled_ = false;
    NoteStructureChange();
    for (System* s : systems_) s->Disabling(*c);
    Guard(c, "OnDisable", [&] { c->CallDisable(); });
  }
}

// On a hidden object nothing happens yet: created_ stays false and Enable makes the first calls
// once the object is shown.
void World::ComponentAdded(Component& c) {
  if (!c.owner_->Active()) return;
  Ref<Component> r(&c);
  c.created_ = true;
  Guard(&c, "OnCreate", [&] { c.OnCreate(); });
  // OnCreate may have destroyed the component, so r is tested before c is touched again. It may
  // also have switched it off, hidden the object or caused it to be enabled already.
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
    // Another component's OnCreate may switch this one on before its own turn in Enable; creating
    // it here keeps OnCreate ahead of OnEnable.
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
    // Unlike Disable, this branch makes no call to StopRoutines: switching off a component is not
    // treated as hiding its object.
    c.enableCalled_ = false;
    NoteStructureChange();
    for (System* s : systems_) s->Disabling(c);
    Guard(&c, "OnDisable", [&] { c.CallDisable(); });
  }
}

// Leaves out components still waiting for OnStart. The result holds plain pointers, good only
// until one of the components is destroyed.
std::vector<Component*> World::CollectActive() const {
  std::vector<Component*> out;
  for (auto& r : roots_)
    if (r->ActiveSelf()) CollectShown(*r, out);
  std::erase_if(out, [](Component* c) { return !c->enableCalled_ || !c->started_; });
  SortByOrder(out);
  return out;
}

void World::RunPendingStarts() {
  // OrderOf reads through the pointer, so dead entries must be gone before the sort.
  std::erase_if(pendingStarts_, [](const Ref<Component>& r) { return !r; });
  std::stable_sort(pendingStarts_.begin(), pendingStarts_.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return OrderOf(a.Get()) < OrderOf(b.Get());
  });
  // Starts queued while starting (an object shown by a first-frame call) run in the same phase.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    // Copied out and reached by index, since OnStart can append to pendingStarts_ and move its
    // storage. Late entries run after the sorted ones, in the order they were queued.
    Ref<Component> r = pendingStarts_[i];
    Component* c = r.Get();
    if (!c) continue;
    // Cleared even if the start is skipped below, so a component disabled before its first frame
    // can be queued again when it is next enabled.
    c->startPending_ = false;
    if (c->started_ || !c->enableCalled_) continue;
    c->started_ = true;
    Guard(c, "OnStart", [&] { c->OnStart(); });
  }
  pendingStarts_.clear();
}

void World::SetPaused(bool paused) {
  if (paused_ == paused || closed_) return;
  paused_ = paused;
  // Enabled ones hear it, started or not yet.
  std::vector<Component*> active;
  for (auto& r : roots_)
    if (r->ActiveSelf()) CollectShown(*r, active);
  SortByOrder(active);
  std::vector<Ref<Component>> refs(active.begin(), active.end());
  for (auto& r : refs)
    if (Component* c = r.Get(); c && c->enableCalled_) Guard(c, "OnPause", [&] { c->OnPause(paused); });
}

void World::Quit() {
  quit_ = true;
  // Inside a frame only the flag is set, because Close destroys every object while the frame may
  // still be working on them.
  if (frameDepth_ == 0) Close();
}

void World::Close() {
  if (closed_) return;
  // Set before any call goes out, so a Quit made from OnQuit or OnDisable does not begin a second
  // closing.
  closed_ = true;
  // The listeners of all roots are gathered before the first OnQuit, so what a handler shows or
  // creates does not join the list.
  std::vector<Ref<Component>> hearing;
  for (auto& r : roots_) {
    if (!r->ActiveSelf()) continue;
    std::vector<Component*> all;
    CollectShown(*r, all);
    for (Component* c : all)
      if (c->enableCalled_) hearing.emplace_back(c);
  }
  for (auto& r : hearing)
    if (Component* c = r.Get()) Guard(c, "OnQuit", [&] { c->OnQuit(); });
  // Every object reads inactive in the disabling calls, as it does once they have run; then all of it goes.
  std::vector<Object*> shown;
  for (auto& r : roots_)
    if (r->ActiveSelf()) shown.push_back(r.get());
  for (Object* o : shown) o->activeSelf_ = false;
  NoteStructureChange();
  for (Object* o : shown) {
    Ref<Object> alive(o);
    if (alive) Disable(*o);
  }
  sceneUnloaded.Raise();
  while (!roots_.empty()) DestroyObjectNow(*roots_.front());
  // These lists are emptied after the destruction, since OnDestroy calls may still have added to
  // them.
  keptRoots_.clear();
  doomed_.clear();
  doomedComponents_.clear();
  pendingStarts_.clear();
  tasks_.clear();
  scheduled_.clear();
  pendingLoad_.reset();
  messages_.Clear();
  for (System* s : systems_) s->SceneUnloaded();
}

}  // namespace explore
