#pragma once
// The hub's naming mode: the shared bone-naming quiz with its victory panel, and buttons that mute the music and
// the effects.
#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "simulations/common/bone_naming.h"

class manage : public explore::bone_naming::NamingQuiz {
 public:
  explore::Ref<explore::AudioSource> musicSource;
  bool muteSound = false;  // the music is muted
  bool muteAudio = false;  // the effects are muted
  explore::Ref<explore::Image> musicButton, audioButton;
  explore::SpriteRef musicMuteSprite, musicUnMuteSprite, audioMuteSprite, audioUnMuteSprite;

  void MuteMusic();
  void MuteSound();
};
