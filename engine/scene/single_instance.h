#pragma once
// A component class with one live instance, reached through a static call, under a rule the class names:
//
//   class GameController : public SingleInstance<GameController> { ... };                // keep the first
//   class Hub : public SingleInstance<Hub, InstanceRule::kLatestReplaces> { ... };
//   if (auto* game = GameController::Instance()) game->Restart();
//
// A class built on another component names it last: SingleInstance<Lab, InstanceRule::kKeepFirst, SteppedMotion>.
// Instance() reads as null once the registered object is destroyed (with its scene, say); nothing is made lazily.
// A subclass that overrides OnCreate calls Register() first and stops when it returns false: that copy is going.
#include "engine/scene/world.h"

namespace explore {

enum class InstanceRule {
  // A later copy destroys its whole object at the end of the frame and never registers.
  kKeepFirst,
  // A later copy registers and destroys the older one's object: the scene holds the newest.
  kLatestReplaces,
  // The first instance ever made survives every scene change, so its state carries over between visits; the copies
  // that later scenes bring destroy themselves.
  kKeepAcrossScenes,
};

template <class T, InstanceRule Rule = InstanceRule::kKeepFirst, class Base = Component>
class SingleInstance : public Base {
 public:
  static T* Instance() { return instance_.Get(); }

  void OnCreate() override { Register(); }

 protected:
  // Applies the rule to this copy; false when this copy is the one that goes.
  bool Register() {
    T* self = static_cast<T*>(this);
    T* registered = instance_.Get();
    if (registered == self) return true;
    if (registered && Rule != InstanceRule::kLatestReplaces) {
      World::Current().Destroy(this->Owner());
      return false;
    }
    if (registered) World::Current().Destroy(registered->Owner());
    instance_ = Ref<T>(self);
    if constexpr (Rule == InstanceRule::kKeepAcrossScenes) World::Current().KeepAcrossScenes(this->Owner());
    return true;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace explore
