#pragma once
// The Hamd game's intro and result animations, and its sound player.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"

namespace Hamd_Urdu {

using explore::Ref;

// Tween chains of the start panel, the start popup and the board's dealing (the result is the round's dialog, which
// eases in with its stars lit). Every move goes to a marker's place; every step starts when the one before it ends.
class AnimationManager : public explore::Component {
 public:
  std::vector<Ref<explore::Object>> StartGamePanel, StartGamePopup;  // 1 slides to 3's place, 2 grows
  std::vector<Ref<explore::Object>> GamePlayAnimationItem;           // twelve
  std::vector<Ref<explore::Object>> GamePlayAnimationItemPosition;   // eleven
  Ref<explore::Object> GameStartPanelEffect, GameStartPopupEffect;

  void OnStart() override;
  void StartPanelAnimation();
  void GameStartPopupAnimation();
  void GamePlayAnimation();

 private:
  explore::Routine Intro(std::vector<Ref<explore::Object>> parts, Ref<explore::Object> effect, float moveSeconds,
                         float growSeconds);
  explore::Routine Board();
  explore::Routine Chain(int firstItem, int firstPlace, bool shuffleAtEnd);
};

struct SoundInfo {
  std::string soundId;
  explore::SoundRef soundClip;
  std::string end = "_____________________END_____________________";
};
RECORD(SoundInfo, soundId, soundClip, end);

struct MusicInfo {
  std::string musicId;
  explore::SoundRef musicClip;
  std::string end = "_____________________END_____________________";
};
RECORD(MusicInfo, musicId, musicClip, end);

// Plays effects and music by name. Non-zero "SoundManager" or "MusicManager" in the preferences keeps them silent.
class SoundManager : public explore::SingleInstance<SoundManager, explore::InstanceRule::kLatestReplaces> {
 public:
  Ref<explore::AudioSource> playSound;
  std::vector<SoundInfo> soundInfos;
  Ref<explore::AudioSource> playMusic;
  std::vector<MusicInfo> musicInfos;

  void OnStart() override;
  void PlaySound(const std::string& soundId);
  void PlayMusic(const std::string& musicId, float volume);
  void SoundOff();
};

// Plays an effect through the scene's sound player, if it is there and shown.
void PlayEffect(const std::string& soundId);

}  // namespace Hamd_Urdu
