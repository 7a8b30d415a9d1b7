#pragma once
// A second, smaller sound bank, used by one mathematics game. Unlike the scene's AudioManager, Play finds a name
// without regard to case while Stop needs it exactly, sounds have no pitch, the sources are made when the bank
// starts (its first frame), and muting the effects also mutes every shown audio source of the scene, music too.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/single_instance.h"

namespace explore::Utility {

struct Sound {
  std::string name;
  SoundRef clip;
  float volume = 1;
  bool loop = false;
  bool isMusic = false;
  Ref<AudioSource> source;  // made when the bank starts
};
RECORD(Sound, name, clip, volume, loop, isMusic);

class AudioManager : public SingleInstance<AudioManager> {
 public:
  bool isMusicMute = false;  // last states asked for; nothing reads them back
  bool isSoundMute = false;
  std::vector<Sound> sounds;

  void Play(const std::string& name);
  void Stop(const std::string& name);
  void SetSoundVolume(float val);
  void SetMusicVolume(float val);
  void MuteSoundVolume(bool val);
  void MuteMusicVolume(bool val);

  const Sound* LastFound() const { return s; }

  void OnStart() override;

 private:
  Sound* s = nullptr;
};

}  // namespace explore::Utility
