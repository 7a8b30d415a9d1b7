#pragma once
// The base of every component: the lifecycle calls and little else.
//
// Order on load: every active object's creation call, then each enabling call, then (at the start of the next frame)
// each first-frame call, in scene order. An exception thrown from any of these ends only that call; the engine logs it.
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/events.h"
#include "engine/scene/routine.h"

namespace explore {

class Object;
struct ComponentType;

class Component : public Entity {
 public:
  Component() = default;
  ~Component() override;

  Object& Owner() const { return *owner_; }
  // The schema name, e.g. "FaradaysLaw.NeedleController".
  const std::string& TypeName() const;
  const ComponentType* Type() const;
  // The schema type's place in registration order; -1 outside the schema.
  int TypeIndex() const {
    if (!typeLooked_) Type();
    return typeIndex_;
  }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnStep() {}
  virtual void OnDestroy() {}
  // The program is ending (World::Quit): heard before the disabling calls.
  virtual void OnQuit() {}
  // The program went to the background (paused true) or came back (World::SetPaused).
  virtual void OnPause(bool paused) {}

  // On colliders (2D or 3D) of this object; controls above do not block them unless a modal canvas is open.
  virtual void OnPointerPress(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerRelease(const PointerEvent&) {}
  virtual void OnPointerTap(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // Trigger and collision contacts of this object's colliders, after the physics step.
  virtual void OnContactBegin(const ContactEvent&) {}
  virtual void OnContactStay(const ContactEvent&) {}
  virtual void OnContactEnd(const ContactEvent&) {}

  // Routines run to their first wait inside this call. They end when the object is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();
  // Delayed and repeating calls survive hiding and disabling and end with this component.
  void After(float seconds, std::function<void()> call);
  void AfterReal(float seconds, std::function<void()> call);
  void Every(float interval, std::function<void()> call, float firstDelay = -1);
  void CancelCalls();

  // Listens to an event of another object (an Event, or a control's Listeners), so that the handler may capture
  // `this`: listening begun in OnEnable ends at the matching OnDisable; begun anywhere else it ends when the component
  // is destroyed (a handler on a panel that the same click hides still runs). Scene-wide messages are events too
  // (engine/scene/scene_messages.h).
  template <class Source, class Handler>
  void Listen(Source& source, Handler handler) {
    auto subscription = source.Subscribe([self = Ref<Component>(this), handler = std::move(handler)](auto&&... args) {
      if (self.Get()) handler(std::forward<decltype(args)>(args)...);
    });
    (enabling_ ? listeningWhileEnabled_ : listening_).push_back(std::move(subscription));
  }
  // Ends every listening of this component at once (a reset that listens again, say).
  void StopListening() {
    listening_.clear();
    listeningWhileEnabled_.clear();
  }

 private:
  friend class Object;
  friend class World;
  Object* owner_ = nullptr;
  void CallEnable();
  void CallDisable();
  std::vector<Subscription> listening_;
  std::vector<Subscription> listeningWhileEnabled_;
  bool enabling_ = false;
  mutable const ComponentType* type_ = nullptr;
  mutable int typeIndex_ = -1;
  mutable bool typeLooked_ = false;  // a type outside the schema is looked for once
  bool enabled_ = true;
  bool created_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startPending_ = false;
};

// Game clock. At time scale 0, per-frame calls go on with frame time 0; physics, timed waits, delayed calls, clips
// and ordinary tweens stand still.
namespace Time {
float Delta();          // scaled frame time, seconds
float UnscaledDelta();  // real frame time
double Now();           // scaled time since the scene system started
double RealNow();
uint64_t Frame();
float Scale();
void SetScale(float scale);
float StepLength();  // the physics step, 0.02 s by default
void SetStepLength(float seconds);
int TargetFrameRate();  // 60 by default
void SetTargetFrameRate(int fps);
}  // namespace Time

// Shorthand used in lessons.
inline float FrameTime() { return Time::Delta(); }

// The component as a T, or null: dynamic_cast with each schema type's answer for T kept. A failed dynamic_cast
// compares type names letter by letter, and looking for one component among an object's is done for every object
// every frame.
template <class T>
T* ComponentAs(Component* c) {
  if (!c) return nullptr;
  int index = c->TypeIndex();
  if (index < 0) return dynamic_cast<T*>(c);
  static std::vector<signed char> isT;  // by type index: 0 not asked yet, 1 a T, -1 not
  if (static_cast<size_t>(index) >= isT.size()) isT.resize(static_cast<size_t>(index) + 1, 0);
  signed char& answer = isT[static_cast<size_t>(index)];
  if (answer == 0) answer = dynamic_cast<T*>(c) != nullptr ? 1 : -1;
  if (answer < 0) return nullptr;
  if constexpr (std::is_base_of_v<Component, std::remove_const_t<T>>)
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}

}  // namespace explore
