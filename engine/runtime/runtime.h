#pragma once
// Everything a running program adds to its world, in frame order: the controls' pointer, pointer events on
// colliders, 2D and 3D physics, sound, and drawing. The desktop program and the headless player both start one.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/physics_scene/collider_pointer.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"

namespace explore {

struct RuntimeOptions {
  bool soundDevice = true;  // false: mix only when asked, as the headless player does
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  World& GetWorld() { return *world_; }
  UiInput& Ui() { return *ui_; }
  Mixer& GetMixer() { return *mixer_; }
  SceneRenderer& Renderer() { return *renderer_; }

 private:
  std::unique_ptr<World> world_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<UiInput> ui_;
  std::unique_ptr<ColliderPointer> colliderPointer_;
  std::unique_ptr<Physics2D> physics2d_;
  std::unique_ptr<Physics3D> physics3d_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<ClipSystem> clips_;
  std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace explore
