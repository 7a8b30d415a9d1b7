#pragma once
// The communication-modes game: two devices are shown, and the pupil drags the card of the mode that links them
// (simplex, half duplex, full duplex) onto the target between them. The hub holds the shared state, the UI
// controller the panels, buttons and clock text, the audio controller the music and the pick and drop sounds.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"

namespace DCModes {

using explore::Ref;

class UiController;
class AudioController;
class DragAndDrop;

constexpr const char* kLastPlayedLevelKey = "LastPlayedLevel";

struct Level {
  explore::SpriteRef Object1, Object2;
  std::string ModeName;
  std::string Name1, Name2;  // the devices' names under their pictures
  bool Wireless = false;     // drawn with radio waves between them, not a cable
  std::string Clue;          // shown after a wrong card: how these two devices send
};
RECORD(Level, Object1, Object2, ModeName, Name1, Name2, Wireless, Clue);

class GameController : public explore::SingleInstance<GameController> {
 public:
  std::vector<Level> Levels;
  Ref<UiController> _uiControllerRef;
  Ref<AudioController> _audioControllerRef;
  Ref<explore::kit::GameRound> round;  // the clock and the scoreboard
  int levelCleared = 0;
  std::vector<int> levelClearedList;
  bool currentlyDragging = false;
  bool _canInteract = true;
  int currentLevelIndex = 0;
  Level currentLevel;
  bool Sound = true;
  bool Music = true;

  void SetAudioControllerRef(AudioController* a);
  void SetUiControllerRef(UiController* u);
  void SetDraggingState(bool d) { currentlyDragging = d; }
  void SetInteractionState(bool i) { _canInteract = i; }
  void ToggleSound() { Sound = !Sound; }
  void ToggleMusic();
  int TotalLevelCleared() const { return levelCleared; }
  bool isLevelCleared();
  const std::string& GetAnswer() const { return currentLevel.ModeName; }
  int GetStarsCount() const;
  bool isSoundOn() const { return Sound; }
  bool isMusicOn() const { return Music; }
  bool canDrag() const { return !currentlyDragging; }
  bool canInteract() const { return _canInteract; }
  const Level& GetRandomLevel();
  void StartTimer();
  // The last pair is matched: the clock stops and the scoreboard lights its stars for the time taken.
  void Finish();
  AudioController* GetAudioController() const { return _audioControllerRef.Get(); }
  UiController* GetUiController() const { return _uiControllerRef.Get(); }
};

class UiController : public explore::Component {
 public:
  Ref<explore::Object> MenuUI, GameUI, ConfirmExitUI;
  Ref<explore::Object> SoundButton, MusicButton;
  explore::SpriteRef SoundOnSprite, SoundOffSprite, MusicOnSprite, MusicOffSprite;
  Ref<explore::SpriteRenderer> Object1, Object2;
  Ref<explore::Label> Name1, Name2, Clue;
  Ref<explore::Object> Cable, Airwaves;
  Ref<explore::Object> Mode;  // the target

  void OnStart() override;

  // Buttons.
  void PlayButtonFn();
  void ExitButtonFn();
  void CancelExitFn();
  void SoundButtonFn();
  void MusicButtonFn();

  void CheckIfWon(DragAndDrop& card);
  void ShowClue(bool shown);
  explore::Vec3 GetModePositon() const;

 private:
  void ShowLevel(const Level& level);
  static void SetIcon(const Ref<explore::Object>& button, const explore::SpriteRef& icon);
};

class AudioController : public explore::Component {
 public:
  Ref<explore::AudioSource> MusicSrc, SfxSrc;
  explore::SoundRef PickClip, DropClip;

  void OnStart() override;
  void PlayMusic();
  void StopMusic();
  void PlayPickSound() { PlayEffect(PickClip); }
  void PlayDropSound() { PlayEffect(DropClip); }

 private:
  void PlayEffect(const explore::SoundRef& clip);
};

class DragAndDrop : public explore::Component {
 public:
  std::string ModeName;
  Ref<explore::SpriteRenderer> sortingGroup;
  Ref<explore::Object> CorrectIcon, WrongIcon;
  explore::Vec3 _initialPos;
  explore::Vec3 _offset;
  bool _dragging = false;
  float distToMode = 100;

  void OnStart() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;

  void CheckIfSnapable();
  void CheckAnswer();
  void EnableInteractionOnWrongAnswer();
  void CheckIfWon();
  void OnLevelClear();

 private:
  void Follow(const explore::Vec3& pointer);
  void SetOrder(int order);
};

}  // namespace DCModes
