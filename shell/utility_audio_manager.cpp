/*
 * Plays, stops, mutes and sets volumes by finding sounds in the list and acting on the sources
 * that OnStart made for them. Until then a known name is found but nothing plays.
 */
#include "shell/utility_audio_manager.h"

#include "shell/sound_bank.h"

namespace explore::Utility {

COMPONENT(AudioManager, FIELDS(sounds));

void AudioManager::OnStart() { AddSources(Owner(), sounds); }

void AudioManager::Play(const std::string& name) {
  // Points into sounds, or is null after a miss; adding or removing sounds could leave it
  // dangling.
  s = FindSound(sounds, name, true);
  if (!s) return ReportSoundNotFound(name);
  if (AudioSource* source = s->source.Get()) {
    source->Stop();
    source->Play();
  }
}

void AudioManager::Stop(const std::string& name) {
  s = FindSound(sounds, name, false);
  if (!s) return ReportSoundNotFound(name);
  if (AudioSource* source = s->source.Get()) source->Stop();
}

void AudioManager::SetSoundVolume(float val) {
  ForEachSourceOfKind(sounds, false, [&](AudioSource& a) { a.volume = val; });
}

void AudioManager::SetMusicVolume(float val) {
  ForEachSourceOfKind(sounds, true, [&](AudioSource& a) { a.volume = val; });
}

void AudioManager::MuteSoundVolume(bool val) {
  isSoundMute = val;
  ForEachSourceOfKind(sounds, false, [&](AudioSource& a) { a.mute = val; });
  // Reaches music and sources outside the bank too, so passing false also lifts an earlier music
  // mute.
  for (AudioSource* a : World::Current().FindAll<AudioSource>()) a->mute = val;
}

void AudioManager::MuteMusicVolume(bool val) {
  isMusicMute = val;
  ForEachSourceOfKind(sounds, true, [&](AudioSource& a) { a.mute = val; });
}

}  // namespace explore::Utility
