#include "engine/runtime/runtime.h"

namespace explore {

Runtime::Runtime(RuntimeOptions options)
    : world_(std::make_unique<World>()),
      mixer_(std::make_unique<Mixer>(MixerOptions{options.soundDevice})),
      audio_(std::make_unique<AudioSystem>(*mixer_)),
      ui_(std::make_unique<UiInput>()),
      colliderPointer_(std::make_unique<ColliderPointer>()),
      physics2d_(std::make_unique<Physics2D>()),
      physics3d_(std::make_unique<Physics3D>()),
      tweens_(std::make_unique<TweenSystem>()),
      clips_(std::make_unique<ClipSystem>()),
      renderer_(std::make_unique<SceneRenderer>()) {
  // Physics first, so its step runs before the pointer phase reads positions; the controls' pointer before the
  // colliders'; drawing last.
  world_->AddSystem(physics2d_.get());
  world_->AddSystem(physics3d_.get());
  world_->AddSystem(ui_.get());
  world_->AddSystem(colliderPointer_.get());
  world_->AddSystem(audio_.get());
  world_->AddSystem(tweens_.get());
  world_->AddSystem(clips_.get());
  world_->AddSystem(renderer_.get());
}

// The scene goes first, while every system it may call on is still there.
Runtime::~Runtime() { world_.reset(); }

}  // namespace explore
