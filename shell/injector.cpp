/*
 * Fills the declared inject points of components with objects that provider components offer,
 * matched by type. On creation the injector registers what every provider in the loaded scenes
 * offers and then injects; components that come later go through AutoInject. Both use one shared
 * registry, held by a single injector.
 */
#include "shell/injector.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace explore::Injection {

COMPONENT(Injector, ORDER(-1000));

namespace {

// Every component of the loaded scenes, hidden ones included, in scene order.
std::vector<Component*> AllComponents() {
  std::vector<Component*> out;
  World::Current().Visit([&](Object& o) {
    for (auto& c : o.Components()) out.push_back(c.get());
  });
  return out;
}

bool HasInjectPoints(const Component& c) {
  const ComponentType* t = c.Type();
  return t && !t->injects.empty();
}

}  // namespace

// Tries the remembered injector, then one found in the scenes, and only then creates one, which is
// kept across scene changes.
Injector& Injector::Instance() {
  if (Injector* live = instance_.Get()) return *live;
  if (Injector* shown = World::Current().FindFirst<Injector>()) {
    instance_ = Ref<Injector>(shown);
    return *shown;
  }
  Object& o = World::Current().CreateObject("Injector");
  World::Current().KeepAcrossScenes(o);
  return o.Add<Injector>();
}

void Injector::AutoInject(Component& component) {
  // Tested first so that a component without inject points does not cause an injector to be
  // created.
  if (HasInjectPoints(component)) Instance().Inject(component);
}

void Injector::OnCreate() {
  // A second injector removes its whole owner object and registers nothing.
  if (instance_ && instance_.Get() != this) {
    World::Current().Destroy(Owner());
    return;
  }
  instance_ = Ref<Injector>(this);
  auto all = AllComponents();
  // Provide and the inject points run component code, which may destroy other components; a Ref
  // then gives null where a plain pointer would dangle.
  std::vector<Ref<Component>> refs(all.begin(), all.end());
  // Registering all providers before the first injection makes the result independent of scene
  // order.
  for (auto& r : refs)
    if (auto* provider = dynamic_cast<IDependencyProvider*>(r.Get())) Register(*provider);
  for (auto& r : refs)
    if (Component* c = r.Get(); c && HasInjectPoints(*c)) Inject(*c);
}

void Injector::Register(IDependencyProvider& provider) {
  auto* component = dynamic_cast<Component*>(&provider);
  std::string className = component ? component->TypeName() : "?";
  for (auto& p : provider.Provide()) {
    if (!p.object)
      throw std::runtime_error("Provider method '" + p.method + "' in class '" + className +
                               "' returned null for type '" + RefTypeName(*p.type) + "'.");
    // The type is the key, so a later provider of the same type replaces the earlier one.
    registry_[*p.type] = Ref<Entity>(p.object);
  }
}

// Null means either that the type was never registered or that its object is gone; Inject treats
// both as missing.
Entity* Injector::Resolve(const std::type_info& type) const {
  auto it = registry_.find(type);
  return it == registry_.end() ? nullptr : it->second.Get();
}

void Injector::Inject(Component& instance) {
  const ComponentType* t = instance.Type();
  if (!t) return;
  const std::string& className = instance.TypeName();
  // Fields first, then methods, then properties.
  for (auto kind : {InjectPoint::Field, InjectPoint::Method, InjectPoint::Property}) {
    for (auto& p : t->injects) {
      if (p.kind != kind) continue;
      // Only fields are spared when already set; methods and properties are filled on every call.
      if (kind == InjectPoint::Field && p.isSet(instance)) {
        Log::Warning("[Injector] Field '" + p.name + "' of class '" + className + "' is already set.");
        continue;
      }
      std::vector<Entity*> resolved;
      // All needs are resolved before `fill`, so it never receives a null. A missing one throws,
      // and points filled earlier stay filled.
      for (auto* need : p.needs) resolved.push_back(Resolve(*need));
      for (Entity* e : resolved) {
        if (e) continue;
        switch (kind) {
          case InjectPoint::Field:
            throw std::runtime_error("Failed to inject dependency into field '" + p.name + "' of class '" + className +
                                     "'.");
          case InjectPoint::Method:
            throw std::runtime_error("Failed to inject dependencies into method '" + p.name + "' of class '" +
                                     className + "'.");
          case InjectPoint::Property:
            throw std::runtime_error("Failed to inject dependency into property '" + p.name + "' of class '" +
                                     className + "'.");
        }
      }
      p.fill(instance, resolved);
    }
  }
}

// Methods and properties are left as they are. A cleared field counts as unset again, so a later
// Inject can fill it.
void Injector::ClearDependencies() {
  for (Component* c : AllComponents())
    if (const ComponentType* t = c->Type())
      for (auto& p : t->injects)
        if (p.kind == InjectPoint::Field) p.clear(*c);
  Log::Info("[Injector] All injectable fields cleared.");
}

// Asks the providers afresh instead of reading the registry. An empty field passes if some
// provider offers its type, even though it has not been filled yet.
bool Injector::ValidateDependencies() {
  auto all = AllComponents();
  std::vector<const std::type_info*> provided;
  for (Component* c : all)
    if (auto* provider = dynamic_cast<IDependencyProvider*>(c))
      for (auto& p : provider->Provide()) provided.push_back(p.type);
  std::vector<std::string> invalid;
  for (Component* c : all) {
    const ComponentType* t = c->Type();
    if (!t) continue;
    for (auto& p : t->injects) {
      if (p.kind != InjectPoint::Field || p.isSet(*c)) continue;
      bool offered = false;
      // Compares the type_info objects, not their addresses, since one type may have more than one
      // such object.
      for (auto* type : provided) offered |= *type == *p.needs[0];
      if (!offered)
        invalid.push_back("[Validation] " + c->TypeName() + " is missing dependency " + RefTypeName(*p.needs[0]) +
                          " on the object " + c->Owner().Name());
    }
  }
  if (invalid.empty()) {
    Log::Info("[Validation] All dependencies are valid.");
    return true;
  }
  Log::Error("[Validation] " + std::to_string(invalid.size()) + " dependencies are invalid:");
  for (auto& message : invalid) Log::Error(message);
  return false;
}

}  // namespace explore::Injection
