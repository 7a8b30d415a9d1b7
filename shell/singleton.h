#pragma once
// Bases that give a component class one live instance, reached through a static field:
//
//   class FileManager : public Singleton<FileManager> { ... };
//   if (auto* files = FileManager::Instance.Get()) ...
//
// The first instance created registers itself; a later copy destroys its whole object at the end of the frame and
// never registers. The field reads as empty once the registered object is destroyed (when its scene is replaced,
// say), and there is no lazy creation. A subclass that overrides OnCreate calls the base first; its own work also
// runs in a duplicate that is about to go.
#include "engine/scene/world.h"

namespace explore {

// One instance per scene.
template <class T>
class Singleton : public Component {
 public:
  static inline Ref<T> Instance;

  void OnCreate() override {
    if (Instance) {
      World::Current().Destroy(Owner());
      return;
    }
    Instance = Ref<T>(static_cast<T*>(this));
  }
};

// The first instance ever created also survives every scene change; copies that later scenes bring destroy
// themselves, so the survivor's state carries over between visits.
template <class T>
class SingletonDontDestroy : public Component {
 public:
  static inline Ref<T> instance;

  void OnCreate() override {
    if (!instance) {
      instance = Ref<T>(static_cast<T*>(this));
    } else {
      World::Current().Destroy(Owner());
    }
    World::Current().KeepAcrossScenes(Owner());
  }
};

}  // namespace explore
