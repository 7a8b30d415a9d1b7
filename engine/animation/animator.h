#pragma once
// Plays keyed clips on its object: a small player of named states, one clip each.
//
//   kit.with('Animator', { state: 'idle', clips: [idleClip, winClip] })
//   animator->Play("boywin_animation");      // from its start
//   animator->CrossFade("idle", 0.3f);         // from the pose of the moment to the new state, over 0.3 s
//   if (animator->CurrentState() == "idle") ...
//
// Enabling plays `state` from its start (none when it is empty); disabling stops, and with `restoreOnDisable` puts
// every property the clips wrote back as it was before. Clips run on the scene clock in the animation phase, after
// routines and tweens, so they stand still at time scale 0; events are called after the frame's pose is written.
// A state that names no clip is logged and nothing plays.
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace explore {

class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string state;          // played when the animator is enabled
  float speed = 1;            // times every clip's own speed
  float crossLength = 0.25f;  // seconds, for CrossTo
  bool restoreOnDisable = false;

  // Scene handlers.
  void Play(const std::string& name);
  void CrossTo(const std::string& name) { CrossFade(name, crossLength); }
  void Stop();

  void CrossFade(const std::string& name, float seconds);
  const std::string& CurrentState() const { return current_; }
  // False before anything plays, after Stop, and once a clip that plays once has ended with no state to go on to.
  bool IsPlaying() const { return playing_; }
  bool HasState(const std::string& name) const { return Find(name) != nullptr; }
  // Seconds of the current state played, and the same in lengths of its clip (2.5: half way through the third lap).
  double StateTime() const { return elapsed_; }
  float NormalizedTime() const;

  // Moves the playhead on by dt seconds of game time; the clip system calls it once a frame.
  void Advance(float dt);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    const ClipTrack* track = nullptr;
    Ref<Object> target;
    ClipValue from;  // the value when a cross began
  };
  struct Saved {
    Ref<Object> target;
    ClipProperty property;
    ClipValue value;
    SpriteRef sprite;
  };
  const AnimationClip* Find(const std::string& name) const;
  void Begin(const std::string& name, float crossSeconds);
  void Bind(const AnimationClip& clip);
  void Pose(float crossWeight);
  void Write(Binding& b, const ClipValue& value);
  ClipValue Read(const Binding& b) const;
  void Remember(const Binding& b);
  void Restore();

  std::string current_;
  const AnimationClip* clip_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<Saved> saved_;
  double elapsed_ = 0;
  float crossSeconds_ = 0, crossElapsed_ = 0;
  bool playing_ = false;
  bool fresh_ = false;       // nothing advanced since the state began: an event at time 0 is still to come
  uint64_t generation_ = 0;  // bumped by every change of state, so events of a left state stop
};

// Steps every enabled animator once a frame in the animation phase, with the scaled frame time.
class ClipSystem : public System {
 public:
  ClipSystem();
  ~ClipSystem() override;
  static ClipSystem* Current();
  void Add(Animator& animator);
  void Animate(float dt, float unscaledDt) override;
  void SceneUnloaded() override;
  size_t Count() const { return animators_.size(); }

 private:
  std::vector<Ref<Animator>> animators_;
  ClipSystem* previous_;
};

}  // namespace explore
