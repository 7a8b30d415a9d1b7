// Replacing the scene: a requested load waits for the next frame, the old scene is taken down whole, and the
// engine's settings go back to their defaults before the new one is built.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/worker_pool.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/scene/world_internal.h"

namespace explore {

SceneJson::SceneJson() {
  static const auto empty = std::make_shared<const Json>();
  json_ = empty;
}

void World::SetFallbackAssets(std::shared_ptr<AssetStore> kit) {
  kitAssets_ = std::move(kit);
  assets_->SetFallback(kitAssets_.get());
}

void World::RequestLoad(SceneDocument doc) { pendingLoad_ = std::make_unique<SceneDocument>(std::move(doc)); }

void World::RequestReload() { RequestLoad(document_); }

bool World::RequestBuiltInScene(int number) {
  std::optional<SceneDocument> scene;
  if (builtInScenes_) scene = builtInScenes_(number);
  if (!scene) {
    Log::Error("The program has no built-in scene " + std::to_string(number));
    return false;
  }
  RequestLoad(std::move(*scene));
  return true;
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
  std::string layerProblems, problems;
  Layers::SetSceneNames(doc.json["layers"], &layerProblems);
  Build(doc.json["objects"], doc.json["namespace"].AsString(), nullptr, &problems);
  if (!layerProblems.empty()) problems = layerProblems + (problems.empty() ? "" : "\n" + problems);
  loadProblems_ = problems;
  sceneLoaded.Raise();
  if (!problems.empty()) {
    if (error) *error = problems;
    return false;
  }
  return true;
}

}  // namespace explore
