#pragma once
// The scene's sound bank: lessons play effects and music by name through AudioManager::Instance().
//
// One bank per scene that plays sounds; a second bank in the scene destroys its whole object. It is not kept
// across scenes: the next scene's bank registers itself. Names match exactly. Volume and mute reach the sources of
// one kind (music or effects) and are not stored, so each scene starts from its authored values.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/single_instance.h"

namespace explore {

struct Sound {
  std::string name;
  SoundRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool isMusic = false;
  Ref<AudioSource> source;  // made when the bank is created
};
RECORD(Sound, name, clip, volume, pitch, loop, isMusic);

class AudioManager : public SingleInstance<AudioManager> {
 public:
  std::vector<Sound> sounds;

  // Plays the named sound from its beginning; a sound already playing restarts.
  void Play(const std::string& name);
  void Stop(const std::string& name);
  bool IsAlreadyPlaying(const std::string& name);
  void SetSoundVolume(float val);
  void SetMusicVolume(float val);
  void MuteSoundVolume(bool val);
  void MuteMusicVolume(bool val);

  // The sound found by the latest lookup; null after a miss.
  const Sound* LastFound() const { return s; }

  void OnCreate() override;

 private:
  Sound* Lookup(const std::string& name);
  Sound* s = nullptr;
};

}  // namespace explore
