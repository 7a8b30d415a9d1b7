#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"

namespace explore {

namespace {
TweenSystem* current = nullptr;

// The signed shortest turn from a to b, in degrees.
float ShortTurn(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TweenHandle Make(const Entity& target, float duration, std::function<void()> begin, std::function<void(float)> write) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {};
  return system->Add(target, duration, std::move(begin), std::move(write));
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (s_) s_->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (s_) s_->delay = std::max(seconds, 0.0f);
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, bool yoyo) {
  if (s_) {
    s_->loops = count == 0 ? 1 : count;
    s_->yoyo = yoyo;
  }
  return *this;
}
TweenHandle& TweenHandle::IgnoreTimeScale() {
  if (s_) s_->realTime = true;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  if (s_) s_->complete = std::move(call);
  return *this;
}
void TweenHandle::Kill() {
  if (s_) s_->killed = true;
}
void TweenHandle::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  auto s = s_;
  t->wait = WaitKind::Condition;
  t->wakeFrame = 0;
  t->condition = [s] { return s->done || s->killed; };
}

TweenSystem::TweenSystem() : previous_(current) { current = this; }
TweenSystem::~TweenSystem() {
  if (current == this) current = previous_;
}
TweenSystem* TweenSystem::Current() { return current; }

TweenHandle TweenSystem::Add(const Entity& target, float duration, std::function<void()> begin,
                             std::function<void(float)> write) {
  auto s = std::make_shared<TweenState>();
  s->targetIndex = target.HandleIndex();
  s->targetGeneration = target.HandleGeneration();
  s->duration = std::max(duration, 0.0f);
  s->begin = std::move(begin);
  s->write = std::move(write);
  s->order = counter_++;
  tweens_.push_back(s);
  TweenHandle handle(s);
  if (s->duration == 0) Step(*s, 0);  // length 0 applies at once
  return handle;
}

void TweenSystem::Step(TweenState& t, float dt) {
  if (t.done || t.killed) return;
  if (!handles::Lookup(t.targetIndex, t.targetGeneration)) {
    t.killed = true;  // dies silently with its target
    return;
  }
  if (t.delay > 0) {
    t.delay -= dt;
    if (t.delay > 0) return;
    dt = -t.delay;
    t.delay = 0;
  }
  if (!t.started) {
    t.started = true;
    if (t.begin) t.begin();
  }
  t.elapsed += dt;
  float length = t.duration;
  int pass = length > 0 ? static_cast<int>(t.elapsed / length) : 1;
  bool finished = t.loops > 0 && pass >= t.loops;
  float within = finished ? 1 : (length > 0 ? std::fmod(t.elapsed, length) / length : 1);
  bool backwards = t.yoyo && (finished ? (t.loops - 1) % 2 == 1 : pass % 2 == 1);
  float progress = backwards ? 1 - within : within;
  if (t.write) t.write(ApplyEase(t.ease, progress));
  if (finished) {
    t.done = true;
    if (t.complete) t.complete();
  }
}

void TweenSystem::Animate(float dt, float unscaledDt) {
  auto snapshot = tweens_;  // tweens made by completion calls start next frame
  std::stable_sort(snapshot.begin(), snapshot.end(), [](auto& a, auto& b) { return a->order < b->order; });
  for (auto& t : snapshot) Step(*t, t->realTime ? unscaledDt : dt);
  std::erase_if(tweens_, [](auto& t) { return t->done || t->killed; });
}

void TweenSystem::SceneUnloaded() {
  for (auto& t : tweens_)
    if (!handles::Lookup(t->targetIndex, t->targetGeneration)) t->killed = true;
  std::erase_if(tweens_, [](auto& t) { return t->killed; });
}

size_t TweenSystem::Count() const { return tweens_.size(); }

void TweenSystem::KillAll(const Entity& target) {
  for (auto& t : tweens_)
    if (t->targetIndex == target.HandleIndex() && t->targetGeneration == target.HandleGeneration()) t->killed = true;
}

namespace Tween {

TweenHandle Move(Ref<Object> target, Vec3 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->Position(); },
      [target, start, goal](float e) {
        if (auto* o = target.Get()) o->SetPosition(*start + (goal - *start) * e);
      });
}

TweenHandle MoveLocal(Ref<Object> target, Vec3 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->LocalPosition(); },
      [target, start, goal](float e) {
        if (auto* o = target.Get()) o->SetLocalPosition(*start + (goal - *start) * e);
      });
}

TweenHandle Rotate(Ref<Object> target, Vec3 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->LocalEuler(); },
      [target, start, goal](float e) {
        Vec3 s = *start;
        if (auto* o = target.Get())
          o->SetLocalEuler(
              {s.x + ShortTurn(s.x, goal.x) * e, s.y + ShortTurn(s.y, goal.y) * e, s.z + ShortTurn(s.z, goal.z) * e});
      });
}

TweenHandle Scale(Ref<Object> target, Vec3 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->LocalScale(); },
      [target, start, goal](float e) {
        if (auto* o = target.Get()) o->SetLocalScale(*start + (goal - *start) * e);
      });
}

TweenHandle AnchoredPosition(Ref<RectLayout> target, Vec2 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec2>();
  return Make(
      *target, duration, [target, start] { *start = target->anchoredPosition; },
      [target, start, goal](float e) {
        if (auto* r = target.Get()) r->anchoredPosition = *start + (goal - *start) * e;
      });
}

TweenHandle Size(Ref<RectLayout> target, Vec2 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec2>();
  return Make(
      *target, duration, [target, start] { *start = target->Size(); },
      [target, start, goal](float e) {
        if (auto* r = target.Get()) r->SetSize(*start + (goal - *start) * e);
      });
}

TweenHandle Fill(Ref<Image> target, float goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<float>();
  return Make(
      *target, duration, [target, start] { *start = target->FillAmount(); },
      [target, start, goal](float e) {
        if (auto* i = target.Get()) i->SetFillAmount(*start + (goal - *start) * e);
      });
}

TweenHandle Fade(Ref<Image> target, float goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<float>();
  return Make(
      *target, duration, [target, start] { *start = target->color.a; },
      [target, start, goal](float e) {
        if (auto* i = target.Get()) i->color.a = *start + (goal - *start) * e;
      });
}

TweenHandle Value(Ref<Entity> owner, float from, float to, float duration, std::function<void(float)> write) {
  Entity* o = owner.Get();
  if (!o) return {};
  return Make(*o, duration, {}, [from, to, write](float e) { write(from + (to - from) * e); });
}

TweenHandle Shake(Ref<Object> target, float strength, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->LocalPosition(); },
      [target, start, strength](float e) {
        Object* o = target.Get();
        if (!o) return;
        float left = strength * (1 - e);
        Random& r = Random::Shared();
        o->SetLocalPosition(e >= 1 ? *start : *start + Vec3{r.Range(-left, left), r.Range(-left, left), 0});
      });
}

TweenHandle ShakeAnchored(Ref<RectLayout> target, float strength, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec2>();
  return Make(
      *target, duration, [target, start] { *start = target->anchoredPosition; },
      [target, start, strength](float e) {
        RectLayout* r = target.Get();
        if (!r) return;
        float left = strength * (1 - e);
        Random& random = Random::Shared();
        r->anchoredPosition = e >= 1 ? *start : *start + Vec2{random.Range(-left, left), random.Range(-left, left)};
      });
}

void KillAll(const Entity& target) {
  if (TweenSystem* s = TweenSystem::Current()) s->KillAll(target);
}

}  // namespace Tween

}  // namespace explore
