#pragma once
// Messages that any part of a scene sends and any component listens for, without holding each other: a plain
// struct names the message and carries its data.
//
//   struct MeterChanged { std::string text; };
//   SendSceneMessage(MeterChanged{"3.2 V"});                                      // the model, after a change
//   Listen(SceneMessage<MeterChanged>(), [this](const MeterChanged& m) { ... });  // a view, once it starts
//
// A lesson whose parts share several events may keep them in one struct, made on first use and gone with the scene:
//
//   struct CircuitEvents { Event<> gridsChanged; Event<bool> batteryJoined; };
//   SceneShared<CircuitEvents>().gridsChanged.Raise();
//
// The table belongs to the running scene: it empties when the scene is replaced, so nothing sent or listened for
// in one scene reaches the next, and a listener kept across scenes must listen again.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"

namespace explore {

class SceneMessages {
 public:
  // The scene's one T, made on first use.
  template <class T>
  T& Shared() {
    auto& slot = shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>&>(*slot).value;
  }
  template <class Message>
  Event<const Message&>& Of() {
    return Shared<Event<const Message&>>();
  }
  void Clear() { shared_.clear(); }

 private:
  struct AnyHolder {
    virtual ~AnyHolder() = default;
  };
  template <class T>
  struct Holder : AnyHolder {
    T value;
  };
  std::unordered_map<std::type_index, std::unique_ptr<AnyHolder>> shared_;
};

// The running scene's table (World::Current().Messages()).
SceneMessages& CurrentSceneMessages();

template <class T>
T& SceneShared() {
  return CurrentSceneMessages().Shared<T>();
}

template <class Message>
Event<const Message&>& SceneMessage() {
  return CurrentSceneMessages().Of<Message>();
}

template <class Message>
void SendSceneMessage(const Message& message) {
  CurrentSceneMessages().Of<Message>().Raise(message);
}

}  // namespace explore
