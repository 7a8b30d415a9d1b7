/*
 * Plays and stops a scene's sounds by name, and sets volume and mute for its effects or its music
 * as a group. Calls by name share one lookup, which reports a miss and leaves its result in a
 * field; the group calls skip it and write to the sources directly. A miss, or a sound that has no
 * source, makes a call by name do nothing or answer false.
 */
#include "shell/audio_manager.h"

#include "shell/sound_bank.h"

namespace explore {

COMPONENT(AudioManager, FIELDS(sounds));

void AudioManager::OnCreate() {
  if (!Register()) return;  // a duplicate, gone at the end of the frame
  // Only the registered bank gets here, so a duplicate makes no sources.
  AddSources(Owner(), sounds);
}

Sound* AudioManager::Lookup(const std::string& name) {
  s = FindSound(sounds, name, false);
  if (!s) ReportSoundNotFound(name);
  return s;
}

void AudioManager::Play(const std::string& name) {
  if (Sound* found = Lookup(name))
    if (AudioSource* source = found->source.Get()) {
      source->Stop();  // restart, even after a pause
      source->Play();
    }
}

void AudioManager::Stop(const std::string& name) {
  if (Sound* found = Lookup(name))
    if (AudioSource* source = found->source.Get()) source->Stop();
}

bool AudioManager::IsAlreadyPlaying(const std::string& name) {
  Sound* found = Lookup(name);
  AudioSource* source = found ? found->source.Get() : nullptr;
  return source && source->IsPlaying();
}

void AudioManager::SetSoundVolume(float val) {
  ForEachSourceOfKind(sounds, false, [&](AudioSource& a) { a.volume = val; });
}

void AudioManager::SetMusicVolume(float val) {
  ForEachSourceOfKind(sounds, true, [&](AudioSource& a) { a.volume = val; });
}

void AudioManager::MuteSoundVolume(bool val) {
  ForEachSourceOfKind(sounds, false, [&](AudioSource& a) { a.mute = val; });
}

void AudioManager::MuteMusicVolume(bool val) {
  ForEachSourceOfKind(sounds, true, [&](AudioSource& a) { a.mute = val; });
}

}  // namespace explore
