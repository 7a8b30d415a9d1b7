#pragma once
// What the two sound banks share: one audio source per named sound, found by name, with separate volume and mute
// for music and for effects. A name missing from a bank logs the name followed by "Sound Not Found :(" and is
// reported to AudioSystem::UnknownSoundNamed.
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/scene/object.h"

namespace explore {

void ReportSoundNotFound(std::string_view name);

// The first sound in bank order with that name, or null.
template <class S>
S* FindSound(std::vector<S>& sounds, std::string_view name, bool ignoreCase) {
  for (auto& s : sounds)
    if (ignoreCase ? EqualsIgnoringCase(s.name, name) : s.name == name) return &s;
  return nullptr;
}

// Adds one source per sound to the bank's own object, with the sound's clip, volume, loop and, if it has one, pitch.
template <class S>
void AddSources(Object& bank, std::vector<S>& sounds) {
  for (auto& s : sounds) {
    auto& source = bank.Add<AudioSource>();
    source.clip = s.clip;
    source.volume = s.volume;
    source.loop = s.loop;
    if constexpr (requires { s.pitch; }) source.pitch = s.pitch;
    s.source = Ref<AudioSource>(&source);
  }
}

template <class S, class F>
void ForEachSourceOfKind(std::vector<S>& sounds, bool music, F&& apply) {
  for (auto& s : sounds)
    if (s.isMusic == music)
      if (AudioSource* source = s.source.Get()) apply(*source);
}

}  // namespace explore
