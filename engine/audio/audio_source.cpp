/*
 * Mirrors a component's public fields onto a source inside the mixer. Sync makes that mixer source
 * on first need and pushes the fields; playback calls go through it, and so does the end of each
 * frame. Queries read the mixer directly, without pushing fields first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace explore {

COMPONENT(AudioSource, FIELDS(clip, volume, pitch, loop, mute, playOnEnable, ignorePause));

bool AudioSource::Sync() {
  // Without an audio system nothing is remembered, so a later call tries again.
  if (!mixer_) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return false;
    mixer_ = &audio->GetMixer();
    id_ = mixer_->CreateSource();
  }
  // Resending an unchanged clip every frame is avoided by remembering the last one sent.
  if (appliedClip_ != clip) {
    mixer_->SetClip(id_, ClipOf(clip));
    appliedClip_ = clip;
  }
  mixer_->SetVolume(id_, volume);
  mixer_->SetPitch(id_, pitch);
  mixer_->SetLoop(id_, loop);
  mixer_->SetMute(id_, mute);
  mixer_->SetIgnoresPause(id_, ignorePause);
  return true;
}

void AudioSource::Play() {
  if (!ActiveAndEnabled() || !Sync()) return;
  mixer_->Play(id_);
}

void AudioSource::Pause() {
  // Unlike Play, this does not ask whether the source is enabled; Stop must not either, since
  // OnDisable relies on it.
  if (Sync()) mixer_->Pause(id_);
}

void AudioSource::Stop() {
  if (Sync()) mixer_->Stop(id_);
}

bool AudioSource::IsPlaying() const { return mixer_ && mixer_->IsPlaying(id_); }

void AudioSource::PlayOneShot(const SoundRef& sound, float volumeScale) {
  if (!ActiveAndEnabled() || !Sync()) return;
  if (ClipPtr c = ClipOf(sound)) mixer_->PlayOneShot(id_, c, volumeScale);
}

void AudioSource::OutputSamples(std::span<float> out, int channel) const {
  if (mixer_) return mixer_->OutputSamples(id_, out, channel);
  std::fill(out.begin(), out.end(), 0.0f);
}

void AudioSource::Spectrum(std::span<float> out, int channel) const {
  if (mixer_) return mixer_->Spectrum(id_, out, channel);
  std::fill(out.begin(), out.end(), 0.0f);
}

int AudioSource::OutputRate() const {
  if (mixer_) return mixer_->OutputRate();
  AudioSystem* audio = AudioSystem::Current();
  return audio ? audio->GetMixer().OutputRate() : MixerOptions{}.outputRate;
}

void AudioSource::OnCreate() { Sync(); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnLateFrame() { Sync(); }

void AudioSource::OnDestroy() {
  // The mixer may be gone at the end of the run; the current system tells whether it is still there.
  AudioSystem* audio = AudioSystem::Current();
  // Only addresses are compared here, so a mixer that is gone is never touched.
  if (mixer_ && audio && &audio->GetMixer() == mixer_) mixer_->DestroySource(id_);
  mixer_ = nullptr;
}

}  // namespace explore
