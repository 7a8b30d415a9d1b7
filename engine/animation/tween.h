#pragma once
// Tweens: a value moved from where it is when the tween begins to a goal fixed when it is made, over a length of
// game time, with an easing (out-quad unless told otherwise).
//
//   Tween::Move(card, {0, 2, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   co_await Tween::Scale(card, {0, 0, 0}, 0.3f).SetEase(Ease::InBack);
//
// Tweens run on hidden objects and do not cancel one another (the newest writes last); they complete in creation
// order and die silently with their target. Length 0 applies at once. Killing runs no completion call.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace explore {

class Object;
class RectLayout;
class Image;
class Label;

// How a tween that plays more than once goes on after each pass: from its start again, back the other way, or on
// from where the pass ended by the same change again (a turn of 90° makes 180° on its second pass).
enum class LoopKind { kRestart, kYoyo, kIncremental };

struct TweenState {
  uint32_t targetIndex = 0, targetGeneration = 0;
  float duration = 0, delay = 0, elapsed = 0;
  float timeScale = 1;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  LoopKind loopKind = LoopKind::kRestart;
  int passesDone = 0;
  bool realTime = false;
  bool started = false, done = false, killed = false;
  std::function<void()> begin;       // reads the start value
  std::function<void(float)> write;  // eased progress: 0..1 in a pass, beyond 1 on incremental passes
  std::function<void()> complete;
  std::function<void()> loop;              // after every pass, the last included
  std::function<void(const Vec3&)> start;  // sets the start value instead of reading it (From)
  uint64_t order = 0;
};

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Plays `count` times (-1 for ever); with yoyo every other pass runs back.
  TweenHandle& SetLoops(int count, bool yoyo = false);
  TweenHandle& SetLoops(int count, LoopKind kind);
  // Runs on real time, also at time scale 0.
  TweenHandle& IgnoreTimeScale();
  // This tween's own pace: 2 runs it twice as fast, on top of the game's time scale.
  TweenHandle& SetTimeScale(float scale);
  // Starts from this value instead of the present one, and shows it at once (a position, rotation in Euler degrees,
  // scale, anchored position or size; a fill or alpha). A tween of a value made with Value has its start already.
  TweenHandle& From(Vec3 value);
  TweenHandle& From(Vec2 value) { return From(Vec3{value.x, value.y, 0}); }
  TweenHandle& From(float value) { return From(Vec3{value, 0, 0}); }
  TweenHandle& OnComplete(std::function<void()> call);
  // Called after every pass, the last one included, before the completion call.
  TweenHandle& OnLoop(std::function<void()> call);
  void Kill();
  bool Running() const { return s_ && !s_->done && !s_->killed; }
  // co_await: continues when the tween completes or dies.
  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<TweenState> s_;
};

// Which way a rotation goes to its goal angles.
enum class TurnWay {
  kShortest,  // the short way round, each angle at most half a turn
  kAsGiven,   // by the angles' own difference: a goal of 720° turns twice, -90° from 0° goes back a quarter turn
};

namespace Tween {
TweenHandle Move(Ref<Object> target, Vec3 goal, float duration);
TweenHandle MoveLocal(Ref<Object> target, Vec3 goal, float duration);
// Euler degrees; the short way round unless told otherwise.
TweenHandle Rotate(Ref<Object> target, Vec3 goalEuler, float duration, TurnWay way = TurnWay::kShortest);
TweenHandle Scale(Ref<Object> target, Vec3 goal, float duration);
// Along straight lines through `points` (world positions) from where the object stands when it begins, at one speed
// all the way: each stretch takes its share of the time by its length.
TweenHandle Path(Ref<Object> target, std::vector<Vec3> points, float duration);
TweenHandle AnchoredPosition(Ref<RectLayout> target, Vec2 goal, float duration);
TweenHandle Size(Ref<RectLayout> target, Vec2 goal, float duration);
TweenHandle Fill(Ref<Image> target, float goal, float duration);
TweenHandle Fade(Ref<Image> target, float goalAlpha, float duration);
// Any value, written through `write`, alive as long as `owner` is.
TweenHandle Value(Ref<Entity> owner, float from, float to, float duration, std::function<void(float)> write);
// Shakes a position about its start by up to `strength`, settling back.
TweenHandle Shake(Ref<Object> target, float strength, float duration);
// Shakes a scale about its start by up to `strength` on each axis, and a rotation by up to `degrees` about z (and
// about x and y for a 3D shake), settling back to the start.
TweenHandle ShakeScale(Ref<Object> target, float strength, float duration);
TweenHandle ShakeRotation(Ref<Object> target, Vec3 degrees, float duration);
// The same for a canvas element, whose place is its anchored position: up to `strength` design pixels about it.
TweenHandle ShakeAnchored(Ref<RectLayout> target, float strength, float duration);
// Kills every tween of a target.
void KillAll(const Entity& target);
// Kills every tween there is. With `complete`, each first jumps to its end, written as its last pass ends, and runs
// its completion call; without, none runs.
void KillEverything(bool complete = false);
// The point at a share `t` (0..1) of a path's whole length, for a path of straight stretches.
Vec3 PointAlong(const std::vector<Vec3>& points, float t);
}  // namespace Tween

// Steps every tween once a frame in the animation phase.
class TweenSystem : public System {
 public:
  TweenSystem();
  ~TweenSystem() override;
  static TweenSystem* Current();
  TweenHandle Add(const Entity& target, float duration, std::function<void()> begin, std::function<void(float)> write,
                  std::function<void(const Vec3&)> setStart = {});
  void Animate(float dt, float unscaledDt) override;
  void SceneUnloaded() override;
  size_t Count() const;
  void KillAll(const Entity& target);
  void KillEverything(bool complete);

 private:
  void Step(TweenState& t, float dt);
  std::vector<std::shared_ptr<TweenState>> tweens_;
  uint64_t counter_ = 0;
  TweenSystem* previous_;
};

}  // namespace explore
