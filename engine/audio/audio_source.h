#pragma once
// A sound source on a scene object, playing on the current audio system's mixer.
//
// The fields are the scene's and stay the truth: the source follows changes to them when it is next used and at
// the end of every frame. A source that is disabled or hidden stops and ignores Play; one marked playOnEnable
// starts again when it is enabled. Without an audio system every operation does nothing and IsPlaying is false.
#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"

namespace explore {

class AudioSource : public Component {
 public:
  SoundRef clip;
  float volume = 1;  // 0..1
  float pitch = 1;
  bool loop = false;
  bool mute = false;  // a muted source plays on silently
  bool playOnEnable = false;
  // Plays on through the global audio pause (Mixer::SetPaused), as a pause screen's own sounds do.
  bool ignorePause = false;

  // Restarts the clip, or resumes it after Pause.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;
  // Once over whatever is playing, at volume * this source's volume.
  void PlayOneShot(const SoundRef& sound, float volumeScale = 1);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  // Pushes the fields to the mixer; false when there is no mixer.
  bool Sync();
  Mixer* mixer_ = nullptr;
  AudioSourceId id_;
  SoundRef appliedClip_;
};

}  // namespace explore
