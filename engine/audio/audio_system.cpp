/*
 * Keeps track of the current audio system and moves its mixer on each frame when no device does.
 * It also converts between scene sounds and decoded clips, keeping the decoded clip on the sound.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/clip_cache.h"

namespace explore {

namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(Mixer& mixer) : mixer_(mixer), previous_(current) { current = this; }

AudioSystem::~AudioSystem() {
  // Systems nest: destroying the newest brings back the one before it, while destroying an older
  // one leaves the newest current.
  if (current == this) current = previous_;
}

AudioSystem* AudioSystem::Current() { return current; }

void AudioSystem::Animate(float, float unscaledDt) {
  if (!mixer_.HasDevice()) mixer_.Advance(unscaledDt);
}

void AudioSystem::ResetSettings() { mixer_.SetPaused(false); }

Event<const std::string&>& AudioSystem::UnknownSoundNamed() {
  static Event<const std::string&> event;
  return event;
}

ClipPtr ClipOf(const SoundRef& sound) {
  if (!sound) return nullptr;
  if (!sound->decoded) {
    ClipPtr clip = ClipCache::Shared().Get(sound->name, sound->ogg, sound->oggHash);
    // Nothing is stored on failure, so the next call tries to decode again.
    if (!clip) return nullptr;
    sound->decoded = std::const_pointer_cast<Clip>(clip);
  }
  return std::static_pointer_cast<const Clip>(sound->decoded);
}

SoundRef SoundOf(ClipPtr clip) {
  if (!clip) return nullptr;
  auto sound = std::make_shared<SoundClip>();
  sound->name = clip->Name();
  sound->decoded = std::const_pointer_cast<Clip>(clip);
  return sound;
}

}  // namespace explore
