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

struct TweenState {
  uint32_t targetIndex = 0, targetGeneration = 0;
  float duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  bool yoyo = false;
  bool realTime = false;
  bool started = false, done = false, killed = false;
  std::function<void()> begin;       // reads the start value
  std::function<void(float)> write;  // eased progress 0..1
  std::function<void()> complete;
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
  // Runs on real time, also at time scale 0.
  TweenHandle& IgnoreTimeScale();
  TweenHandle& OnComplete(std::function<void()> call);
  void Kill();
  bool Running() const { return s_ && !s_->done && !s_->killed; }
  // co_await: continues when the tween completes or dies.
  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<TweenState> s_;
};

namespace Tween {
TweenHandle Move(Ref<Object> target, Vec3 goal, float duration);
TweenHandle MoveLocal(Ref<Object> target, Vec3 goal, float duration);
// Euler degrees; the short way round.
TweenHandle Rotate(Ref<Object> target, Vec3 goalEuler, float duration);
TweenHandle Scale(Ref<Object> target, Vec3 goal, float duration);
TweenHandle AnchoredPosition(Ref<RectLayout> target, Vec2 goal, float duration);
TweenHandle Size(Ref<RectLayout> target, Vec2 goal, float duration);
TweenHandle Fill(Ref<Image> target, float goal, float duration);
TweenHandle Fade(Ref<Image> target, float goalAlpha, float duration);
// Any value, written through `write`, alive as long as `owner` is.
TweenHandle Value(Ref<Entity> owner, float from, float to, float duration, std::function<void(float)> write);
// Shakes a position about its start by up to `strength`, settling back.
TweenHandle Shake(Ref<Object> target, float strength, float duration);
// The same for a canvas element, whose place is its anchored position: up to `strength` design pixels about it.
TweenHandle ShakeAnchored(Ref<RectLayout> target, float strength, float duration);
// Kills every tween of a target.
void KillAll(const Entity& target);
}  // namespace Tween

// Steps every tween once a frame in the animation phase.
class TweenSystem : public System {
 public:
  TweenSystem();
  ~TweenSystem() override;
  static TweenSystem* Current();
  TweenHandle Add(const Entity& target, float duration, std::function<void()> begin, std::function<void(float)> write);
  void Animate(float dt, float unscaledDt) override;
  void SceneUnloaded() override;
  size_t Count() const;
  void KillAll(const Entity& target);

 private:
  void Step(TweenState& t, float dt);
  std::vector<std::shared_ptr<TweenState>> tweens_;
  uint64_t counter_ = 0;
  TweenSystem* previous_;
};

}  // namespace explore
