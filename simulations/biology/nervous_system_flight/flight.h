#pragma once
// The nervous-system cloud quiz: a question picture shows a part of the brain, a neuron or a reflex arc in orange,
// answer clouds drift toward the pupil's plane in three lanes, and the pupil flies into the cloud that names the part.
// A right cloud scores and brings the next question; a wrong one costs a heart. The hub holds the match; the plane,
// its start flight and the scrolling background are in plane.h.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/record.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/dialog.h"
#include "kit/game_round.h"

namespace HumanNervousSystem {

using explore::Object;
using explore::Ref;

class AudioController;
class LevelController;
class PlaneController;
class UIController;

// One question: its picture (a diagram with the part asked about in orange), the answers its clouds carry, and the
// right one.
struct Level {
  std::string QuestionSprite;
  std::vector<std::string> OptionSprites;
  std::string AnswerSprite;
};
RECORD(Level, QuestionSprite, OptionSprites, AnswerSprite);

// Raised when a match starts and when it ends: the background layers start or stop.
struct ToggleBGParallax {};

// The hub: the match, its score and clock (held by its round), and the controllers that register with it.
class GameController : public explore::SingleInstance<GameController> {
 public:
  Ref<AudioController> _audioControllerRef;
  Ref<PlaneController> _planeControllerRef;
  Ref<UIController> _uiControllerRef;
  Ref<LevelController> _levelControllerRef;
  Ref<explore::kit::GameRound> round;  // the score, the hearts, the clock and the end screen
  bool _canInteract = false;
  bool _matchOver = false;

  void OnCreate() override;
  void OnStart() override;

  void StartGame();
  void MatchOver();
  // A right cloud: a point, no question for half a second, then the next one, unless the match has ended meanwhile.
  void IncrementScore();
  void ResetData_OnRetry();
  void SetScore(int amount);
  void StartTimer();
  void StopTimer();
  void ResetTimer();

  int GetScore() const;
  bool isMatchOver() const { return _matchOver; }
  bool canInteract() const { return _canInteract; }

 private:
  explore::Routine NextQuestionSoon();
};

// The screens: the menu, the game's question card and chips, the end screen; and the sound button.
class UIController : public explore::Component {
 public:
  Ref<explore::kit::Dialog> MenuUIScreen;
  Ref<Object> GameUIScreen;  // the question card
  Ref<Object> Gameplay_Object;
  Ref<explore::Image> QuestionImage;
  // The card's two looks without a picture, so that it never stands empty: "get ready" while the plane flies in,
  // "right" between a right cloud and the next picture. `Asking` holds the question's own words.
  Ref<Object> Asking, Ready, Right;
  Ref<explore::Label> RightLine;  // on the "right" card: what the part was
  Ref<explore::Image> AudioIcon;  // the sound button's picture
  explore::SpriteRef AudioOn_Sprite, AudioOff_Sprite;
  Ref<explore::Label> endHeading, endScore, endPart;  // on the end screen; endPart names the part a loss missed
  Ref<GameController> _gameControllerRef;

  void OnStart() override;
  void SetScoreCount(int amount);
  void SetQuestion(const std::string& picture);
  // Between a right cloud and the next picture: the card shows the tick, and what the part was.
  void ShowRightAnswer(const std::string& answer);
  void OnMatchOver();
  void StartButton_fn();
  void StartAgainButton_fn();
  void CloseEndScreenButton_fn();
  void AudioToggleButton_fn();
};

// The music and the answer sounds, on two sources of the scene.
class AudioController : public explore::Component {
 public:
  Ref<explore::AudioSource> BgSrc, AnswerSrc;
  explore::SoundRef correctClip, wrongClip;
  bool AudioOn = true;
  Ref<GameController> _gameControllerRef;

  void OnStart() override;
  void PlayBG();
  void ToggleAudio();
  void PlaySfx_Correct();
  void PlaySfx_Wrong();
  void SetAudioState(bool state) { AudioOn = state; }
  bool isAudioOn() const { return AudioOn; }
};

class AnswerItem;

// The questions and the clouds: one question at a time, its clouds spawned one after another in the lanes.
class LevelController : public explore::Component {
 public:
  Ref<Object> AnswerPrefab;  // the cloud template
  Ref<Object> cloudsRoot;    // where clouds are made
  std::vector<Level> Levels;
  std::string questionFolder;  // where the question pictures are packed
  float minSpawnTime = 1, maxSpawnTime = 5;
  float upperLaneY = 3, midLaneY = 0, lowerLaneY = -3;
  int previousOptionIndex = 0;
  int currentLevel = -1;  // an index into Levels, or none
  std::string CurrentAnswerSprite;
  std::vector<int> ClearedLevels;
  std::vector<Ref<AnswerItem>> instantiatedAnswers;
  Ref<GameController> _gameControllerRef;
  int previousYPosIndex = 0;

  void OnStart() override;
  void StartLevel();
  void SetNewTargetLevel();
  void OnLevelClear();
  bool isCorrectAnswer(const std::string& picture) const;
  float GetRandomYPos();
  void ResetData();
  // The match is over: no more clouds, and no spawn wait left over to double the next match's.
  void StopSpawning();

 private:
  explore::Routine CloudSpawning(float waitTime);
  float SpawnWait();
  explore::Random random_ = explore::Random::FromPlatform();
};

// One answer cloud, drifting left until it leaves the screen.
class AnswerItem : public explore::Component {
 public:
  float moveSpeed = -5;
  float limitX = -30;
  Ref<explore::WorldText> AnswerRenderer;  // the answer, in words on the cloud
  Ref<explore::SpriteRenderer> CloudRenderer;
  Ref<Object> Correct_Object, Wrong_Object, PowParticle_Object;
  // A light plate shown behind the answer once the cloud is hit, fitted to its words, so that they read over the
  // plane and the burst as it passes through.
  Ref<explore::SpriteRenderer> WordPlate;
  bool _availability = true;

  void OnFrame() override;
  void SetOption(const std::string& picture);
  std::string GetOption() const;
  bool isAvailable() const { return _availability; }
  void DisableAnswer();
  void OnCorrect();
  void OnWrong();

 private:
  void ShowWordPlate();
};

}  // namespace HumanNervousSystem
