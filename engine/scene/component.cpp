/*
 * Carries out a component's switching on and off, its routines and timed calls, and the Time
 * functions. A change of the enabled flag goes to the owner's world, while routines, timed calls
 * and the clock go to World::Current(), whichever world that is at the time of the call. The
 * schema type is looked up at first use and then kept.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore {

Component::~Component() { NoteStructureChange(); }

// During construction typeid gives the class whose constructor is running, so a call from a base
// constructor would keep the wrong type for good: the search is made once, even when it finds
// nothing.
const ComponentType* Component::Type() const {
  if (!typeLooked_) {
    type_ = schema::FindByType(typeid(*this));
    typeIndex_ = type_ ? type_->index : -1;
    typeLooked_ = true;
  }
  return type_;
}

const std::string& Component::TypeName() const {
  static const std::string unnamed = "Component";
  auto* t = Type();
  return t ? t->name : unnamed;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NoteStructureChange();
  // Before the object is in a scene only the flag changes, and no world hears of it.
  if (owner_ && owner_->inScene_ && owner_->world_) owner_->world_->EnabledChanged(*this);
}

void Component::CallEnable() {
  // A guard, so that the flag falls even when OnEnable throws; left set, it would file later
  // listenings among those that end at the next disable.
  struct Enabling {
    bool& flag;
    explicit Enabling(bool& f) : flag(f) { flag = true; }
    ~Enabling() { flag = false; }
  } enabling(enabling_);
  OnEnable();
}

void Component::CallDisable() {
  // Cleared first, so that these handlers no longer hear events raised by OnDisable itself.
  listeningWhileEnabled_.clear();
  OnDisable();
}

bool Component::ActiveAndEnabled() const { return enabled_ && owner_ && owner_->Active() && enableCalled_; }

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutines() { World::Current().StopRoutines(*this); }
void Component::After(float seconds, std::function<void()> call) {
  // The -1 stands where Every passes its interval: this call does not repeat.
  World::Current().Schedule(*this, seconds, -1, false, std::move(call));
}
void Component::AfterReal(float seconds, std::function<void()> call) {
  World::Current().Schedule(*this, seconds, -1, true, std::move(call));
}
void Component::Every(float interval, std::function<void()> call, float firstDelay) {
  // A negative first delay, the default, means one whole interval; 0 is passed on as no delay.
  World::Current().Schedule(*this, firstDelay < 0 ? interval : firstDelay, interval, false, std::move(call));
}
void Component::CancelCalls() { World::Current().CancelCalls(*this); }

namespace Time {
float Delta() { return World::Current().GetClock().delta; }
float UnscaledDelta() { return World::Current().GetClock().unscaledDelta; }
double Now() { return World::Current().GetClock().now; }
double RealNow() { return World::Current().GetClock().realNow; }
uint64_t Frame() { return World::Current().GetClock().frame; }
float Scale() { return World::Current().GetClock().scale; }
void SetScale(float scale) { World::Current().GetClock().scale = scale < 0 ? 0 : scale; }
float StepLength() { return World::Current().GetClock().step; }
void SetStepLength(float seconds) {
  // The physics worlds step no shorter than this; a shorter clock step would run them faster than time.
  constexpr float kShortestStep = 1.0f / 3000;
  // A step of 0 or less is ignored and the old one stays; 0.0001 is raised to 1/3000.
  if (seconds > 0) World::Current().GetClock().step = std::max(seconds, kShortestStep);
}
int TargetFrameRate() { return World::Current().GetClock().targetFrameRate; }
void SetTargetFrameRate(int fps) { World::Current().GetClock().targetFrameRate = fps; }
}  // namespace Time

}  // namespace explore
