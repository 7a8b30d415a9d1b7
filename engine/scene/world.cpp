// The world itself: which one is current, calls into components guarded against exceptions, the systems and the
// frame loop that runs every phase in turn.
#include "engine/scene/world.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world_internal.h"

namespace explore {

namespace {
World* current = nullptr;
// Physics catches up at most this much real time in one frame, however short its step: at 1/3000 s a frame of
// 1/60 s takes 50 steps (150 at time scale 3), yet a stall of seconds does not spiral into ever more steps.
constexpr float kMaxPhysicsCatchUp = 1.0f / 3;
}  // namespace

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

void World::AddSystem(System* system) { systems_.push_back(system); }
void World::RemoveSystem(System* system) { std::erase(systems_, system); }

void World::Frame(float realDt) {
  if (closed_) return;
  ++frameDepth_;
  RunFrame(realDt);
  --frameDepth_;
  if (quit_) Close();
}

void World::RunFrame(float realDt) {
  ApplyPendingLoad();
  clock_.unscaledDelta = realDt;
  clock_.delta = realDt * clock_.scale;
  clock_.now += clock_.delta;
  clock_.realNow += realDt;
  ++clock_.frame;

  RunPendingStarts();

  clock_.stepAccumulator += std::min(realDt, kMaxPhysicsCatchUp) * clock_.scale;
  // The components to step stay the same from one step to the next until something is made, destroyed, shown,
  // hidden, enabled, disabled or moved: with 50 or more short steps a frame, collecting them again at every step
  // would cost more than the steps themselves.
  std::vector<Component*> stepping;
  std::optional<uint64_t> collectedAt;
  while (clock_.stepAccumulator + kTimeEpsilon >= clock_.step) {
    clock_.stepAccumulator -= clock_.step;
    if (collectedAt != StructureVersion()) {
      stepping = CollectActive();
      collectedAt = StructureVersion();
    }
    for (Component* c : stepping) {
      Ref<Component> r(c);
      Guard(c, "OnStep", [&] { c->OnStep(); });
    }
    for (System* s : systems_) s->Physics(clock_.step);
  }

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

}  // namespace explore
