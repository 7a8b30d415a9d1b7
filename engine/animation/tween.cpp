/*
 * Runs tweens as shared state records that a system steps once a frame. A factory function packs
 * closures that read the start, write a blended value and, where supported, replace the start; the
 * system stores them and hands back a handle to the same record. Step turns elapsed time into a
 * pass and a progress, then calls write, loop and completion in that order. Handles only set
 * fields or flags, apart from From, which writes at once; removal from the list is left to the
 * system.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"

namespace explore {

namespace {
// Null before the first system is built. Each system remembers the one it replaced and puts it
// back when destroyed.
TweenSystem* current = nullptr;

// The signed shortest turn from a to b, in degrees.
float ShortTurn(float a, float b) {
  // The remainder lies strictly between -360 and 360, so one correction is enough: from 350 to 10
  // it is -340, which becomes 20. A half turn keeps its sign.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Without a current system the handle is empty: its setters do nothing and co_await does not
// suspend.
TweenHandle Make(const Entity& target, float duration, std::function<void()> begin, std::function<void(float)> write,
                 std::function<void(const Vec3&)> setStart = {}) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {};
  return system->Add(target, duration, std::move(begin), std::move(write), std::move(setStart));
}

// Shakes one of an object's values about where it stood when the tween began, by up to `reach` on each axis as the
// tween starts and less as it goes, settling back on the start. An axis without reach draws no random number.
TweenHandle ShakeOf(Ref<Object> target, Vec3 reach, float duration, Vec3 (Object::*read)() const,
                    void (Object::*write)(Vec3)) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  // No start setter is passed, so From has no effect on a shake.
  return Make(
      *target, duration, [target, start, read] { *start = (target.Get()->*read)(); },
      [target, start, reach, write](float e) {
        Object* o = target.Get();
        if (!o) return;
        // With a reach of 2 and progress 0.75, the jitter stays within 0.5 either way. At the end
        // the start itself is written, so no offset remains.
        Vec3 left = reach * (1 - e);
        Random& r = Random::Shared();
        auto jitter = [&r](float most) { return most != 0 ? r.Range(-most, most) : 0.0f; };
        (o->*write)(e >= 1 ? *start : *start + Vec3{jitter(left.x), jitter(left.y), jitter(left.z)});
      });
}

// The lengths along a path of straight stretches, from its first point to each point.
std::vector<float> LengthsAlong(const std::vector<Vec3>& points) {
  // The first entry is always 0 and the last is the whole length; stretches of 3 and 1 give 0, 3,
  // 4.
  std::vector<float> along(points.size(), 0);
  for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + (points[i] - points[i - 1]).Length();
  return along;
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
  return SetLoops(count, yoyo ? LoopKind::kYoyo : LoopKind::kRestart);
}
TweenHandle& TweenHandle::SetLoops(int count, LoopKind kind) {
  if (s_) {
    // Zero passes would leave nothing to end, so it counts as one. Step ends a tween only when the
    // count is positive, so a negative one runs until killed.
    s_->loops = count == 0 ? 1 : count;
    s_->loopKind = kind;
  }
  return *this;
}
TweenHandle& TweenHandle::SetTimeScale(float scale) {
  // Scale 0 freezes the tween, its delay included, because Step scales the time before using any
  // of it.
  if (s_) s_->timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
  return *this;
}
TweenHandle& TweenHandle::From(Vec3 value) {
  // Tweens that have no start setter, or that have ended, are left as they are.
  if (!s_ || !s_->start || s_->done || s_->killed) return *this;
  s_->start(value);
  s_->started = true;  // the start is given: nothing is read when it begins
  // Shows the start now, even when a delay is still to run.
  if (s_->write) s_->write(ApplyEase(s_->ease, 0));
  return *this;
}
TweenHandle& TweenHandle::OnLoop(std::function<void()> call) {
  if (s_) s_->loop = std::move(call);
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
  // Only a flag, so it may be called from within the tween's own callbacks: Step checks it again
  // after writing, and the system drops the record later.
  if (s_) s_->killed = true;
}
void TweenHandle::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  // The condition holds its own reference to the state, because the handle is often a temporary
  // and the system drops ended tweens. A killed tween ends the wait too.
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
                             std::function<void(float)> write, std::function<void(const Vec3&)> setStart) {
  auto s = std::make_shared<TweenState>();
  // The target is kept as index and generation rather than as a pointer, so each step can look it
  // up and find out that it has gone.
  s->targetIndex = target.HandleIndex();
  s->targetGeneration = target.HandleGeneration();
  s->duration = std::max(duration, 0.0f);
  s->begin = std::move(begin);
  s->write = std::move(write);
  s->start = std::move(setStart);
  s->order = counter_++;
  tweens_.push_back(s);
  TweenHandle handle(s);
  // This runs before the caller can chain a setter, so it uses the defaults: no delay and a single
  // pass.
  if (s->duration == 0) Step(*s, 0);  // length 0 applies at once
  return handle;
}

// The order matters: the target is checked first, since begin uses it unchecked; then the delay is
// used up, the start read, the value written and the calls made.
void TweenSystem::Step(TweenState& t, float dt) {
  if (t.done || t.killed) return;
  if (!handles::Lookup(t.targetIndex, t.targetGeneration)) {
    t.killed = true;  // dies silently with its target
    return;
  }
  dt *= t.timeScale;
  if (t.delay > 0) {
    t.delay -= dt;
    if (t.delay > 0) return;
    // The part of the frame beyond the delay goes into the tween: a delay of 0.1 and a frame of
    // 0.25 leave 0.15 to play.
    dt = -t.delay;
    t.delay = 0;
  }
  if (!t.started) {
    // The start is read here and not on creation, so a delayed tween begins from where its target
    // is once the delay ends.
    t.started = true;
    if (t.begin) t.begin();
  }
  t.elapsed += dt;
  float length = t.duration;
  // Passes ended so far, and how far into the next; a tween of length 0 plays all of them at once. Both come from
  // one quotient, so a time on a pass's boundary never counts as the next pass begun and this one not yet left.
  double passes = length > 0 ? static_cast<double>(t.elapsed) / length : std::max(t.loops, 1);
  // With length 0.5 and 1.25 seconds elapsed, passes is 2.5: two ended, and the third, pass 2, is
  // half done.
  int ended = static_cast<int>(std::floor(passes));
  bool finished = t.loops > 0 && ended >= t.loops;
  // One long frame may run past the end; the cap keeps the loop calls to the number of passes
  // asked for.
  if (finished) ended = t.loops;
  int pass = finished ? t.loops - 1 : ended;  // the pass being written
  // A finished tween writes exactly the end of its last pass, whatever the frame overshot by.
  float within = finished ? 1 : (length > 0 ? static_cast<float>(passes - std::floor(passes)) : 1);
  // Odd passes run back, so a yoyo of two passes ends on its start value.
  bool backwards = t.loopKind == LoopKind::kYoyo && pass % 2 == 1;
  float eased = ApplyEase(t.ease, backwards ? 1 - within : within);
  // Each earlier pass adds one whole change: a linear turn from 0 to 90 degrees, halfway through
  // pass 1, has progress 1.5 and writes 135.
  if (t.loopKind == LoopKind::kIncremental) eased += static_cast<float>(pass);
  if (t.write) t.write(eased);
  // A long frame can end several passes, and each gets its call. A call that kills the tween stops
  // the rest and the completion.
  while (t.passesDone < ended && !t.killed) {
    ++t.passesDone;
    if (t.loop) t.loop();
  }
  if (finished && !t.killed) {
    // Set before the call, so the completion code already sees this tween as no longer running.
    t.done = true;
    if (t.complete) t.complete();
  }
}

void TweenSystem::Animate(float dt, float unscaledDt) {
  // The copy also shares ownership, so a callback that makes KillEverything erase from the list
  // cannot free the state being stepped.
  auto snapshot = tweens_;  // tweens made by completion calls start next frame
  std::stable_sort(snapshot.begin(), snapshot.end(), [](auto& a, auto& b) { return a->order < b->order; });
  for (auto& t : snapshot) Step(*t, t->realTime ? unscaledDt : dt);
  std::erase_if(tweens_, [](auto& t) { return t->done || t->killed; });
}

void TweenSystem::SceneUnloaded() {
  for (auto& t : tweens_)
    if (!handles::Lookup(t->targetIndex, t->targetGeneration)) t->killed = true;
  // Tweens whose targets outlived the scene stay and go on.
  std::erase_if(tweens_, [](auto& t) { return t->killed; });
}

size_t TweenSystem::Count() const { return tweens_.size(); }

void TweenSystem::KillEverything(bool complete) {
  auto snapshot = tweens_;
  std::stable_sort(snapshot.begin(), snapshot.end(), [](auto& a, auto& b) { return a->order < b->order; });
  for (auto& t : snapshot) {
    if (complete && !t->done && !t->killed) {
      // To the end of its last pass (of the pass it is in, when it loops for ever), calls and all.
      t->delay = 0;
      t->timeScale = 1;
      // A looping tween gets a last pass, the one it is in. The elapsed time is then set to the
      // end of all passes, so Step with no added time finishes it: length 0.5 and 3 passes make
      // 1.5. One that has not begun still reads its start first.
      if (t->loops < 0) t->loops = t->passesDone + 1;
      t->elapsed = t->duration * static_cast<float>(t->loops);
      Step(*t, 0);
    }
    // Marks every tween of the snapshot, completed or not. Tweens created by the calls above are
    // not in it and live on.
    t->killed = true;
  }
  std::erase_if(tweens_, [](auto& t) { return t->done || t->killed; });
}

// Flags without erasing, so Count still includes these tweens until the system next clears its
// list.
void TweenSystem::KillAll(const Entity& target) {
  for (auto& t : tweens_)
    if (t->targetIndex == target.HandleIndex() && t->targetGeneration == target.HandleGeneration()) t->killed = true;
}

namespace Tween {

TweenHandle Move(Ref<Object> target, Vec3 goal, float duration) {
  if (!target) return {};
  // The closures share one start value: begin fills it from the target, From may replace it, and
  // write blends from it to the goal. Progress beyond 1 overshoots the goal along the same line.
  // The other value tweens below follow this pattern.
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->Position(); },
      [target, start, goal](float e) {
        if (auto* o = target.Get()) o->SetPosition(*start + (goal - *start) * e);
      },
      [start](const Vec3& v) { *start = v; });
}

TweenHandle MoveLocal(Ref<Object> target, Vec3 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->LocalPosition(); },
      [target, start, goal](float e) {
        if (auto* o = target.Get()) o->SetLocalPosition(*start + (goal - *start) * e);
      },
      [start](const Vec3& v) { *start = v; });
}

TweenHandle Rotate(Ref<Object> target, Vec3 goal, float duration, TurnWay way) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  // From 350 to 10, the short way turns by 20 and writes up to 370; as given it turns by -340 and
  // ends on 10. Each axis is decided alone.
  auto turn = [way](float from, float to) { return way == TurnWay::kShortest ? ShortTurn(from, to) : to - from; };
  return Make(
      *target, duration, [target, start] { *start = target->LocalEuler(); },
      [target, start, goal, turn](float e) {
        Vec3 s = *start;
        if (auto* o = target.Get())
          o->SetLocalEuler({s.x + turn(s.x, goal.x) * e, s.y + turn(s.y, goal.y) * e, s.z + turn(s.z, goal.z) * e});
      },
      [start](const Vec3& v) { *start = v; });
}

TweenHandle Path(Ref<Object> target, std::vector<Vec3> points, float duration) {
  if (!target || points.empty()) return {};
  // Both ways of starting rebuild the list from `points` and put the start in front, so calling
  // From twice does not leave two starts. PointAlong clamps, so an easing that overshoots stays on
  // the path.
  auto path = std::make_shared<std::vector<Vec3>>();
  return Make(
      *target, duration,
      [target, path, points] {
        *path = points;
        path->insert(path->begin(), target->Position());
      },
      [target, path](float e) {
        if (auto* o = target.Get(); o && !path->empty()) o->SetPosition(PointAlong(*path, e));
      },
      [path, points](const Vec3& v) {
        *path = points;
        path->insert(path->begin(), v);
      });
}

TweenHandle Scale(Ref<Object> target, Vec3 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec3>();
  return Make(
      *target, duration, [target, start] { *start = target->LocalScale(); },
      [target, start, goal](float e) {
        if (auto* o = target.Get()) o->SetLocalScale(*start + (goal - *start) * e);
      },
      [start](const Vec3& v) { *start = v; });
}

// From takes x and y here; its z is ignored.
TweenHandle AnchoredPosition(Ref<RectLayout> target, Vec2 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec2>();
  return Make(
      *target, duration, [target, start] { *start = target->anchoredPosition; },
      [target, start, goal](float e) {
        if (auto* r = target.Get()) r->anchoredPosition = *start + (goal - *start) * e;
      },
      [start](const Vec3& v) {
        *start = {v.x, v.y};
      });
}

TweenHandle Size(Ref<RectLayout> target, Vec2 goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<Vec2>();
  return Make(
      *target, duration, [target, start] { *start = target->Size(); },
      [target, start, goal](float e) {
        if (auto* r = target.Get()) r->SetSize(*start + (goal - *start) * e);
      },
      [start](const Vec3& v) {
        *start = {v.x, v.y};
      });
}

TweenHandle Fill(Ref<Image> target, float goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<float>();
  return Make(
      *target, duration, [target, start] { *start = target->FillAmount(); },
      [target, start, goal](float e) {
        if (auto* i = target.Get()) i->SetFillAmount(*start + (goal - *start) * e);
      },
      [start](const Vec3& v) { *start = v.x; });
}

// Writes the alpha alone, so other code may change the colour's red, green and blue meanwhile.
TweenHandle Fade(Ref<Image> target, float goal, float duration) {
  if (!target) return {};
  auto start = std::make_shared<float>();
  return Make(
      *target, duration, [target, start] { *start = target->color.a; },
      [target, start, goal](float e) {
        if (auto* i = target.Get()) i->color.a = *start + (goal - *start) * e;
      },
      [start](const Vec3& v) { *start = v.x; });
}

// The owner only decides how long the tween lives. With both ends given there is nothing to read
// at the start and From does nothing. `write` must hold a callable, as it is called unchecked.
TweenHandle Value(Ref<Entity> owner, float from, float to, float duration, std::function<void(float)> write) {
  Entity* o = owner.Get();
  if (!o) return {};
  return Make(*o, duration, {}, [from, to, write](float e) { write(from + (to - from) * e); });
}

TweenHandle Shake(Ref<Object> target, float strength, float duration) {
  // The z reach is 0, so depth stays at its start value.
  return ShakeOf(std::move(target), {strength, strength, 0}, duration, &Object::LocalPosition,
                 &Object::SetLocalPosition);
}

TweenHandle ShakeScale(Ref<Object> target, float strength, float duration) {
  return ShakeOf(std::move(target), {strength, strength, 0}, duration, &Object::LocalScale, &Object::SetLocalScale);
}

TweenHandle ShakeRotation(Ref<Object> target, Vec3 degrees, float duration) {
  return ShakeOf(std::move(target), degrees, duration, &Object::LocalEuler, &Object::SetLocalEuler);
}

// The same fading jitter as ShakeOf, done apart because the anchored position is a plain
// two-number field without the Object getter and setter that one calls.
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
  // Without a system there are no tweens to kill, so the call does nothing.
  if (TweenSystem* s = TweenSystem::Current()) s->KillAll(target);
}

void KillEverything(bool complete) {
  if (TweenSystem* s = TweenSystem::Current()) s->KillEverything(complete);
}

Vec3 PointAlong(const std::vector<Vec3>& points, float t) {
  if (points.empty()) return {};
  std::vector<float> along = LengthsAlong(points);
  float total = along.back();
  // One point, or points that all coincide, have no length to share out. Past this line there are
  // at least two points.
  if (total <= 0) return points.back();
  float at = Clamp01(t) * total;
  // Finds the stretch that holds the distance. For lengths 0, 3, 4 and t = 0.5 the distance is 2,
  // which lies in the first stretch at a share of 2/3.
  size_t i = 1;
  while (i + 1 < points.size() && along[i] < at) ++i;
  float stretch = along[i] - along[i - 1];
  // A stretch of no length is chosen when the path opens with repeated points and t is 0; its
  // share of 1 avoids dividing by zero.
  float share = stretch > 0 ? (at - along[i - 1]) / stretch : 1;
  return points[i - 1] + (points[i] - points[i - 1]) * share;
}

}  // namespace Tween

}  // namespace explore
