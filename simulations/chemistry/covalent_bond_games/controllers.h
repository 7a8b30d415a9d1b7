#pragma once
// The covalent bond games' controllers. The hub (GameController) holds the interaction gate, the drag in progress,
// the match's state and its clock; the other controllers register with it and reach each other only through it.
// Scene items (falling atoms, the flask, the structures) talk to the controllers through the scene's events.
//
// Screens: the menu → catching (Classic) or drawing (CovalentBonds) → the won or lost panel → Next (the same game,
// another level) or Home (the menu).
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/assets.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/dialog.h"
#include "kit/game_round.h"
#include "simulations/chemistry/covalent_bond_games/catch_rules.h"

namespace CovalentBond {

using explore::Ref;

class UiController;
class LevelController;
class AudioController;
class ElementItem;
class FlaskItem;
class CovalentBondStructureItem;

enum class GameMode { Classic = 0, CovalentBonds = 1 };

// The scene's event slots: an atom entered the flask; the check button asks every structure for its result.
struct GameEvents {
  explore::Event<ElementItem&> RegisterElementAction;
  explore::Event<> CheckCovalentBondsResultAction;
};
GameEvents& Events();

class GameController : public explore::SingleInstance<GameController> {
 public:
  Ref<UiController> _uiControllerRef;
  Ref<LevelController> _levelControllerRef;
  Ref<AudioController> _audioControllerRef;
  Ref<explore::kit::GameRound> round;  // the match clock and the result's stars

  UiController* GetUiControllerRef() const { return _uiControllerRef.Get(); }
  LevelController* GetLevelControllerRef() const { return _levelControllerRef.Get(); }
  AudioController* GetAudioControllerRef() const { return _audioControllerRef.Get(); }

  // Items ignore the pupil's pointer while the gate is closed.
  bool canInteract() const { return _canInteract; }
  void SetInteractionState(bool open) { _canInteract = open; }
  // One drag at a time: the flask or a line.
  bool dragging() const { return _currentlyDragging; }
  bool canDrag() const { return !_currentlyDragging; }
  void SetDraggingState(bool on) { _currentlyDragging = on; }
  bool isMatchOver() const { return _matchOver; }
  void SetMatchOver(bool over) { _matchOver = over; }
  GameMode GetCurrentMode() const { return _currentMode; }

  // A match of this game: a level is picked, the clock starts from a full minute and the gate opens.
  void PlayGame(GameMode mode);
  void StartTimer();
  void StopTimer();
  void ResetTimer();
  // The match has ended: no drag, the gate closed, the clock stopped.
  void OnMatchOver();
  float SecondsLeft() const;

 private:
  bool _canInteract = true;
  bool _currentlyDragging = false;
  bool _matchOver = false;
  GameMode _currentMode = GameMode::Classic;
};

// The screens, the panels and the buttons' handlers.
class UiController : public explore::Component {
 public:
  Ref<FlaskItem> flaskRef;
  Ref<explore::Object> MenuUI, ClassicUI, ClassicObject, CovalentBondsUI, CovalentBondsObject, OptionsUI;
  Ref<explore::kit::Dialog> MatchOver_WonUI, MatchOver_LoseUI;
  Ref<explore::Object> GameStatusUI;
  Ref<explore::Button> CheckResultButtonCovalentBonds;
  Ref<explore::Image> PauseButtonIcon;  // the pause button's picture
  Ref<explore::Object> PausedUI;        // a word that says the game is paused
  explore::SpriteRef ClassicBG_Sprite, CovalentBondsBG_Sprite, Pause_Sprite, Resume_Sprite;
  Ref<explore::Image> GameUiBG_Image;
  Ref<explore::Label> ClassicTimer_Text, CovalentBondsTimer_Text, TargetClassic_Text, TargetCovalentBonds_Text;
  Ref<explore::Label> MatchOverWon_Text, MatchOverLose_Text, MatchOverWonDetail_Text, MatchOverLoseDetail_Text;
  Ref<explore::Label> GameStatus_Text, GameStatusDetail_Text;
  Ref<explore::Label> Caught_Text;   // what the flask holds against the formula
  Ref<explore::Label> Valence_Text;  // how many bonds each element of the structure forms
  Ref<explore::Object> WonStars;
  Ref<explore::Label> WonTime_Text;
  // The top bar's hint says what to do in the game on show.
  Ref<explore::Label> Hint_Text;
  std::string MenuHint, ClassicHint, CovalentBondsHint;
  float statusSeconds = 2;  // the status message hides itself after this long
  bool isPaused = false;

  void OnStart() override;

  // Buttons.
  void ClassicFn();
  void CovalentBondsFn();
  void PauseToggleFn();
  void BackFn();
  void NextButtonFn();
  void CheckResultFn();
  void ExitButtonFn();
  void TimeUp();

  void MatchOver(const std::string& text, bool isWon, const std::string& detail = {});
  // The status message, with a line under it that says why; it hides itself after statusSeconds.
  void GameStatus(const std::string& text, const std::string& detail = {});
  void SetClassicTargetText(const std::string& text);
  void SetCovalentBondsTargetText(const std::string& text);
  void SetCaughtText(const std::string& text);
  void SetValenceText(const std::string& text);

 private:
  explore::Routine EndSequence(std::string text, bool isWon, std::string detail);
  void ShowMenu();
  int statusShown_ = 0;  // counts status messages, so that only the latest one's timer hides it
};

class LevelController : public explore::Component {
 public:
  std::vector<Ref<CovalentBondStructureItem>> CovalentBonds_Levels;
  Ref<explore::Object> covalentBondsLevelHodler;
  std::vector<Classic_Level> Classic_Levels;
  std::vector<Ref<explore::Object>> instantiatePositions;
  Ref<ElementItem> elementTemplate;
  float waitTime_OnStart = 2;
  float minWaitTime_WaveInterval = 1;
  float maxWaitTime_WaveInterval = 5;
  std::string PreviousLevelClassic_Key = "PreviousLevelClassic";
  std::string PreviousLevelCovalentBonds_Key = "PreviousLevelCovalentBonds";
  std::string TargetName;
  std::vector<Symbol> TargetSymbol;
  std::vector<Symbol> pottedAtoms;
  std::vector<Ref<ElementItem>> instantiatedElements_Classic;
  std::vector<Ref<CovalentBondStructureItem>> instantiatedElements_CovalentBonds;

  void OnStart() override;
  void GetRandomMolecule(GameMode mode);
  void StartLevelBuilding_Classic();
  void StartLevelBuilding_CovalentBonds(CovalentBondStructureItem& level);
  explore::Routine StartWave_Classic(float wait);
  void PotAtoms(const std::string& symbol);
  void UnregisterElement(ElementItem& atom);
  void ResetData();
  // The structure of the match in play, if any.
  CovalentBondStructureItem* CurrentStructure() const;

  int GetPreviousLevel_Classic() const { return ReadIndex(PreviousLevelClassic_Key); }
  int GetPreviousLevel_CovalentBonds() const { return ReadIndex(PreviousLevelCovalentBonds_Key); }
  void SetPreviousLevelIndexClassic(int i) { WriteIndex(PreviousLevelClassic_Key, i); }
  void SetPreviousLevelIndexCovalentBonds(int i) { WriteIndex(PreviousLevelCovalentBonds_Key, i); }

 private:
  void GenerateResult_Classic(const std::string& atom);
  void ShowCaught();
  static int ReadIndex(const std::string& key);
  static void WriteIndex(const std::string& key, int index);
};

// The scene's own music and effects, on two sources; a flag mutes both.
class AudioController : public explore::Component {
 public:
  Ref<explore::AudioSource> BgSrc, SfxSrc;
  explore::SoundRef ClickClip, CorrectClip, WrongClip, GlassHitClip;
  Ref<explore::Image> SoundButtonIcon;
  explore::SpriteRef SoundOn_Sprite, SoundOff_Sprite;

  void OnStart() override;
  bool IsAudioOn() const { return _AudioOn; }
  void SetAudioState(bool on) { _AudioOn = on; }
  void PlayBGMusic();
  void ToggleAudio();
  void PlaySfx_Click() { PlaySfx(ClickClip); }
  void PlaySfx_Win() { PlaySfx(CorrectClip); }
  void PlaySfx_Lose() { PlaySfx(WrongClip); }
  void PlaySfx_GlassHit() { PlaySfx(GlassHitClip); }

 private:
  void PlaySfx(const explore::SoundRef& clip);
  bool _AudioOn = true;
};

// The hub's audio, or none.
AudioController* Audio();

}  // namespace CovalentBond
