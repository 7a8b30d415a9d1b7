#pragma once
// Connects one mixer to the frame loop: scene audio sources play on it, the global pause returns to its default
// whenever a scene is replaced, and without a sound device each frame mixes the frames due in real time, so
// analysis and the record of played sounds work headless. Sound ignores the time scale.
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/event.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace explore {

class AudioSystem : public System {
 public:
  // Becomes the current audio system until destroyed. The mixer must outlive it.
  explicit AudioSystem(Mixer& mixer);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Null when no audio system exists; sources then stay silent.
  static AudioSystem* Current();
  Mixer& GetMixer() { return mixer_; }

  void Animate(float dt, float unscaledDt) override;
  void ResetSettings() override;

  // A sound bank was asked for a name it does not hold. The headless player fails a test on it.
  static Event<const std::string&>& UnknownSoundNamed();

 private:
  Mixer& mixer_;
  AudioSystem* previous_;
};

// The decoded clip of a scene's sound, decoded once and shared; null for no sound or unreadable bytes.
ClipPtr ClipOf(const SoundRef& sound);
// A sound asset around a clip made in code.
SoundRef SoundOf(ClipPtr clip);

}  // namespace explore
