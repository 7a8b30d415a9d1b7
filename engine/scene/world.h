#pragma once
// The running scene and the frame loop. One World runs at a time; lessons reach it through World::Current().
//
// A frame runs: pending first-frame calls; physics steps; pointer events; per-frame calls; routines, delayed calls
// and the systems' animation step (tweens, clips); the late phase; drawing; end-of-frame routines; destruction.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_messages.h"

namespace explore {

// A service that takes part in the frame: physics, input, tweens, audio, drawing. Systems outlive scenes.
class System {
 public:
  virtual ~System() = default;
  virtual void Physics(float step) {}                  // once per physics step, after components' OnStep
  virtual void Pointer() {}                            // pointer events on controls, then on colliders
  virtual void Animate(float dt, float unscaledDt) {}  // after routines and delayed calls
  virtual void Draw() {}
  virtual void EndOfFrame() {}
  // Engine-wide settings go back to their defaults whenever a scene is replaced, before its first call.
  virtual void ResetSettings() {}
  virtual void SceneUnloaded() {}
  // An object or component is about to be hidden, disabled or destroyed.
  virtual void Disabling(Component& c) {}
};

// A packed scene's description, read once and then shared, never copied: a restart, a reload and every open of a
// lesson that was read build from the same one. It cannot change once made.
class SceneJson {
 public:
  SceneJson();
  SceneJson(Json json) : json_(std::make_shared<const Json>(std::move(json))) {}
  const Json& operator*() const { return *json_; }
  const Json* operator->() const { return json_.get(); }
  const Json& operator[](std::string_view key) const { return (*json_)[key]; }

 private:
  std::shared_ptr<const Json> json_;
};

struct SceneDocument {
  std::string name;
  SceneJson json;  // the packed scene: {objects: [...]} (and an optional namespace)
  std::shared_ptr<AssetStore> assets;
};

class World {
 public:
  World();
  ~World();
  static World& Current();

  // ---- objects ----
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // A copy of the template's present state, references inside it remapped, those to the outside kept. Creation and
  // enabling run inside this call; the first frame comes later, so the caller can set fields in between.
  Object& Instantiate(const Object& original, Object* parent = nullptr);
  // A copy placed at a world pose before its creation and enabling calls run, so they see where it stands.
  Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);
  // At the end of this frame (or after a delay in game time); the children of that moment go with it.
  void Destroy(Object& o, float delay = 0);
  void Destroy(Component& c);
  void DestroyNow(Object& o);
  // Objects kept across scene replacement (the shell).
  void KeepAcrossScenes(Object& o);

  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
  // By name (first in scene order), or by "A/B/C" path where A is found by name anywhere.
  Object* Find(std::string_view nameOrPath, bool includeHidden = false) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindFirst(bool includeHidden = false) const {
    for (auto& r : roots_)
      if (auto* t = r->GetInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeHidden = false) const {
    std::vector<T*> out;
    for (auto& r : roots_)
      if (includeHidden || r->ActiveSelf()) r->AllBelow(out, includeHidden);
    return out;
  }
  // Every object in scene order (depth first), shown or not.
  void Visit(const std::function<void(Object&)>& visit) const;

  // ---- scenes ----
  // Replaces the scene in a later frame (also at time scale 0) and returns at once.
  void RequestLoad(SceneDocument doc);
  // Loads now; for tests and the first scene.
  bool LoadNow(SceneDocument doc, std::string* error = nullptr);
  void RequestReload();
  // Whether a requested scene is waiting to replace this one: work that belongs to this scene may stop.
  bool LoadPending() const { return pendingLoad_ != nullptr; }
  const std::string& SceneName() const { return sceneName_; }
  // What went wrong building the current scene (unknown components, references to nothing); empty when sound.
  const std::string& LoadProblems() const { return loadProblems_; }
  const SceneDocument& CurrentDocument() const { return document_; }
  AssetStore& Assets() { return *assets_; }
  void SetFallbackAssets(std::shared_ptr<AssetStore> kit);
  const AssetStore& FallbackAssets() const { return *kitAssets_; }
  // Builds the objects of a scene document under `parent` (or as roots) now, running their lifecycle.
  std::vector<Object*> Build(const Json& objects, const std::string& ns, Object* parent, std::string* error);
  // Called when a scene is replaced or the application quits.
  Event<> sceneUnloaded;
  Event<> sceneLoaded;
  // The scene's messages; emptied when the scene is replaced.
  SceneMessages& Messages() { return messages_; }

  // ---- the program's life ----
  // The program goes to the background (its window minimised or hidden) or comes back: every active, enabled
  // component hears OnPause(true) or OnPause(false), once per change. Frames go on meanwhile.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // Ends the program. Every active, enabled component hears OnQuit; then every object, kept ones too, is disabled
  // (reading inactive in its disabling call) and destroyed. Asked for inside a frame (a lesson's quit button), it
  // happens at the end of that frame; outside one (the window closed), at once. Later frames run nothing.
  void Quit();
  bool QuitRequested() const { return quit_; }
  // The quit has happened: the scene is gone.
  bool Closed() const { return closed_; }
  // The program's own scenes by number (0 the first scene, 1 the model viewer), as the program provides them.
  using BuiltInScenes = std::function<std::optional<SceneDocument>(int number)>;
  void SetBuiltInScenes(BuiltInScenes scenes) { builtInScenes_ = std::move(scenes); }
  // Replaces this scene with a built-in one in a later frame, as RequestLoad does; false, and logged, for a number
  // the program has no scene for. Like a reload, it goes round the shell and sends no host message.
  bool RequestBuiltInScene(int number);

  // ---- frames ----
  void Frame(float realDt);
  void AddSystem(System* system);
  void RemoveSystem(System* system);
  const std::vector<System*>& Systems() const { return systems_; }

  // Lifecycle plumbing used by Object and Component.
  void ActivationChanged(Object& o, bool nowActive);
  void ComponentAdded(Component& c);
  void EnabledChanged(Component& c);
  // Runs a call into a component, logging an exception instead of letting it out.
  static void Guard(Component* c, const char* what, const std::function<void()>& call);

  // Routines and delayed calls.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutines(Component& owner);
  void Schedule(Component& owner, float delay, float interval, bool realTime, std::function<void()> call);
  void CancelCalls(Component& owner);
  size_t RoutineCount() const;
  size_t ScheduledCount() const;

  // Clock (see Time in component.h).
  struct Clock {
    float delta = 0, unscaledDelta = 0, scale = 1, step = 0.02f;
    double now = 0, realNow = 0, stepAccumulator = 0;
    uint64_t frame = 0;
    int targetFrameRate = 60;
  };
  Clock& GetClock() { return clock_; }

 private:
  struct Scheduled;
  Object& CopyOf(const Object& original, Object* parent, const std::function<void(Object&)>& place);
  void RunPendingStarts();
  void RunRoutines(WaitKind phase);
  void RunScheduled();
  void RunDestruction();
  void ApplyPendingLoad();
  void UnloadScene();
  void ResetSettings();
  void Enable(Object& o);
  void Enable(const std::vector<Object*>& objects);
  void Disable(Object& o);
  void DestroyObjectNow(Object& o);
  std::vector<Component*> CollectActive() const;
  void ResumeTask(const std::shared_ptr<RoutineTask>& task);
  void Close();
  void RunFrame(float realDt);

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<System*> systems_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Ref<Object>> keptRoots_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  std::vector<std::unique_ptr<Scheduled>> scheduled_;
  uint64_t scheduleCounter_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  std::unique_ptr<SceneDocument> pendingLoad_;
  SceneDocument document_;
  std::string sceneName_;
  std::string loadProblems_;
  std::shared_ptr<AssetStore> assets_;
  std::shared_ptr<AssetStore> kitAssets_;
  Clock clock_;
  SceneMessages messages_;
  bool quit_ = false;
  bool closed_ = false;
  bool paused_ = false;
  int frameDepth_ = 0;  // inside Frame: a quit waits for its end
  BuiltInScenes builtInScenes_;
  bool attaching_ = false;
  World* previous_ = nullptr;
};

}  // namespace explore
