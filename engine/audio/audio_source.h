#pragma once
// A sound source on a scene object, playing on the current audio system's mixer.
//
// The fields are the scene's and stay the truth: the source follows changes to them when it is next used and at
// the end of every frame. A source that is disabled or hidden stops and ignores Play; one marked playOnEnable
// starts again when it is enabled. Without an audio system every operation does nothing and IsPlaying is false.
//
// Analysis reads what the source is sending out now, after its pitch, volume and mute, with or without a sound
// device: a tone at pitch 2 reads an octave up, and a source that is stopped, paused or muted reads zeros.
#include <span>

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

  // The latest output samples of one channel (0 left, 1 right; a mono clip gives both the same), oldest first,
  // up to Mixer::kAnalysisFrames of them; zeros without an audio system.
  void OutputSamples(std::span<float> out, int channel) const;
  // The magnitude spectrum of one channel's latest 2 * out.size() samples under a Blackman-Harris window.
  // out.size() is a power of two up to Mixer::kAnalysisFrames / 2, as 1024; bin i is at
  // i * OutputRate() / (2 * out.size()) Hz. Another size reads all zero.
  void Spectrum(std::span<float> out, int channel) const;
  // Frames a second of the mixer this source plays on (the mixer's default without an audio system).
  int OutputRate() const;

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
