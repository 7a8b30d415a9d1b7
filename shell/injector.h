#pragma once
// A small injection container for scene components. A service class derives from Provider<T> and is registered
// under T; a consumer names the members to fill in its schema line:
//
//   class ScorePanel : public Injection::Provider<ScorePanel> { ... };
//   class Bowling : public Component { public: Ref<ScorePanel> score; void Wire(Ref<Lane>, Ref<Pins>); };
//   COMPONENT(Bowling, INJECT(score), INJECT_METHODS(Wire));
//
// When the scene's Injector is created (before every other component: it has the lowest class order) it registers
// every provider of the scene, hidden ones included, and then injects every consumer, so scene order does not
// matter. Services are found by exact type; a later provider of a type replaces an earlier one. A field that is
// already set keeps its value with a warning; a property is always set. A missing service throws, which ends the
// current scan or injection (the engine logs it).
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore::Injection {

class Injector;

// Marks a component as offering services.
class IDependencyProvider {
 public:
  struct Provided {
    const std::type_info* type;
    std::string method;
    Entity* object;  // null when the provider could not give one
  };
  virtual ~IDependencyProvider() = default;
  virtual std::vector<Provided> Provide() = 0;
};

// Registers the component itself under T; it must be a T.
template <class T>
class Provider : public Component, public IDependencyProvider {
 public:
  std::vector<Provided> Provide() override { return {{&typeid(T), "Provide", dynamic_cast<T*>(this)}}; }
};

class Injector : public Component {
 public:
  // The container: the registered one, else any shown one of the scene, else a new object "Injector" that
  // survives scene changes.
  static Injector& Instance();
  // Injects the component if its class names any member to fill (which may create the container).
  static void AutoInject(Component& component);

  void Register(IDependencyProvider& provider);
  template <class T>
  void Register(T& instance) {
    registry_[typeid(T)] = Ref<Entity>(static_cast<Entity*>(&instance));
  }
  void Inject(Component& instance);
  // The live service registered under exactly that type, or null.
  Entity* Resolve(const std::type_info& type) const;
  template <class T>
  T* Resolve() const {
    return dynamic_cast<T*>(Resolve(typeid(T)));
  }

  // Empties every injected field of the scene (methods and properties are left).
  void ClearDependencies();
  // Logs each injected field of the scene that is empty and that no provider offers; true when there is none.
  bool ValidateDependencies();

  void OnCreate() override;

 private:
  static inline Ref<Injector> instance_;
  std::map<std::type_index, Ref<Entity>> registry_;
};

// Also injected when enabled, so a provider can consume services too.
template <class T>
class InjectableProvider : public Provider<T> {
 public:
  void OnEnable() override { Injector::AutoInject(*this); }
};

// A consumer injected when enabled.
class InjectableBehaviour : public Component {
 public:
  void OnEnable() override { Injector::AutoInject(*this); }
};

}  // namespace explore::Injection
