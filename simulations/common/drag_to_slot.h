#pragma once
// The drag-to-slot activities: pictures lying in the 2D world that the pupil drags onto slots. Each item has a 2D
// collider; each slot has one too, and its name or tag says which items belong there. Two forms:
//
//  - victory: every drop is judged at once against the item's own slot. A wrong drop sends the item back with a
//    cross for a moment; a right one locks it on the slot with a tick. When every slot is filled the clock stops,
//    one to three stars light by the time taken and the victory dialog slides in.
//  - submit: drops are only recorded. Submit stops the clock and shows the score ("7/10"); ShowAnswers marks each
//    item right or wrong in the answer list, and says where a wrongly placed item was put. Items stay movable
//    throughout.
//
// A victory form may also keep health: its round's lives (shown by the round's livesBar), one lost with each wrong
// drop. The last one ends the game: the clock stops, the game-over dialog shows and no piece can be picked up.
//
// Both keep their clock and stars on the scene's kit::GameRound (`round`), a stopwatch that reads 00:01 at once.
// An activity that only lays out its board uses these
// components as they stand, their differences set as fields in its scene (drag_to_slot.libsonnet names them), and
// needs no code of its own. One with rules of its own builds on them and gives them its own names:
//
//   namespace ComputerArithmeticSimulation {
//   class DragAndDrop : public explore::drag_to_slot::VictoryItem { ... };
//   COMPONENT(DragAndDrop, BASE(explore::drag_to_slot::VictoryItem), FIELDS(...));
//   }
#include <optional>
#include <string>
#include <vector>

#include "engine/physics_scene/collider2d.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"

namespace explore {
// Only the sources' own code needs the audio headers; their clip type and the canvas clip share a name.
class AudioSource;
}  // namespace explore

namespace explore::drag_to_slot {

// ---- rules ----

constexpr float kDropRadius = 0.1f;           // world units around the item's centre that the drop test looks at
constexpr float kCrossSeconds = 1;            // how long a wrong drop's cross shows
constexpr float kEnableDelay = 0.5f;          // seconds after start before the submit form's items can be picked up
constexpr float kVictorySlideSeconds = 0.3f;  // as every dialog of the kit: in within 0.3 s
constexpr int kOneStarMinutes = 1;            // from a minute on, one star
constexpr int kTwoStarSeconds = 30;           // above this many seconds, two stars
constexpr float kCloseUpSeconds = 0.25f;      // how long the cards left in a tray take to close up

// A tray's places in the order a pupil reads them: row by row from the top, each row from the left. Places whose
// heights differ by less than `rowTolerance` share a row.
std::vector<Vec3> ReadingOrder(std::vector<Vec3> places, float rowTolerance = 0.05f);

// How many of `starCount` stars the time of the last placement lights.
int LitStars(int minutes, int seconds, int starCount);
// The same from the clock's reading in seconds, as the clock shows it (whole seconds).
int LitStarsAt(float clockSeconds, int starCount);
// "7/10".
std::string ScoreText(int right, int total);

// What a drop test sees of one collider under the item.
struct Hit {
  const Object* object = nullptr;
  std::string name;
  std::string tag;
  Vec3 position;
};

// What a drop is matched on: a slot's name or tag, and in the victory forms also that it is the item's own slot.
// A scene names them "nameOfOwnSlot", "destinationTagOfOwnSlot", "tag" and "name".
enum class Match { NameOfOwnSlot, DestinationTagOfOwnSlot, Tag, Name };

// Victory forms: the first hit that is the item's own slot, or null for a wrong drop.
const Hit* FindOwnSlot(const std::vector<Hit>& hits, Match match, const std::string& tagToCompare,
                       const Object* destination);

// Submit form: where a drop ends and what it records. With exactly two colliders under the item (its own and one
// other) the item lands on the other and records whether it matches, in whichever order the query names them; with
// any other count it goes back and keeps its answer.
struct Landing {
  bool lands = false;
  Vec3 position;
  bool answer = false;
  const Object* on = nullptr;  // what it lands on
};
Landing LandSubmitted(const std::vector<Hit>& hits, const Object* self, Match match, const std::string& tagToCompare,
                      bool currentAnswer);

// The colliders under a point, as the drop tests see them.
std::vector<Hit> HitsAround(Vec2 centre, float radius = kDropRadius);

// The pointer's place in the world through the main camera, at depth 0; none without a main camera.
std::optional<Vec3> PointerInWorld(Vec2 screen);

// One mute toggle: flips the flag, the button's picture and whether the source can sound.
void ToggleMute(bool& muted, AudioSource* source, Image* button, const SpriteRef& mutedSprite,
                const SpriteRef& unmutedSprite);

// Ways out that bypass the shell's restart and leave: the scene replaced directly, with no host message.
void ReloadOwnScene();
// The shell's first scene. In this program the way there is the shell's leave.
void LoadFirstScene();

// ---- shared parts of both forms ----

// Pressing, dragging and releasing an item on its collider.
class DraggedItem : public Component {
 public:
  SoundRef dragSound;
  SoundRef dropSound;
  Ref<AudioSource> audioSource;
  std::string pressLog;  // logged as the item is picked up, in the activities that log it

  bool _isDragging = false;
  Vec3 _offset;
  Vec3 _initialPosition;

  void OnPointerPress(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerRelease(const PointerEvent& e) override;
  virtual void SnapToDestination() = 0;

 protected:
  // Whether a press may pick the item up now.
  virtual bool Pressable() const { return true; }
  virtual void Pressed();
  void PlayThrough(const SoundRef& clip);
};

// The round (clock and stars) and the mute toggles of a manager.
class SlotManager : public Component {
 public:
  std::vector<Ref<Object>> destinations;
  Ref<kit::GameRound> round;  // absent in an activity without a clock
  // Where the items start; with one named, it is put away once every item is placed, as it then stays empty. An
  // activity whose board would then stand off-centre leaves it out, so the empty tray keeps the board balanced.
  Ref<Object> tray;

  Ref<AudioSource> musicSource;
  Ref<AudioSource> audioSource;
  bool muteSound = false;  // the music is muted
  bool muteAudio = false;  // the effects are muted
  Ref<Image> musicButton;
  Ref<Image> audioButton;
  SpriteRef musicMuteSprite, musicUnMuteSprite, audioMuteSprite, audioUnMuteSprite;
  // The home button: logs homeLog when it has one, then leaves the activity, or plays it again with homeRestarts.
  std::string homeLog;
  bool homeRestarts = false;

  void MuteMusic();
  void MuteSound();
  virtual void OnHomeButtonClick();
  // Plays the activity again by replacing its scene directly, with no message to the host.
  void ReloadScene() { ReloadOwnScene(); }

 protected:
  static constexpr const char* kCountMismatch =
      "Number of destinations does not match the number of draggable sprites.";
};

// ---- the victory form ----

class VictoryManager;

class VictoryItem : public DraggedItem {
 public:
  Ref<Object> _destination;
  Ref<Object> tick;   // the item's first child
  Ref<Object> cross;  // the item's second child
  std::string tagToCompare;
  SoundRef wrong;  // only in the activities that sound a wrong drop
  Match match = Match::NameOfOwnSlot;
  // Said in the manager's missLine on a wrong drop: where the item belongs, or what it does.
  std::string whyWrong;

  void OnCreate() override;
  void SnapToDestination() override;
  void SetDestination(Ref<Object> newDestination) { _destination = newDestination; }
  void CloseCross();
  bool Placed() const { return placed_; }

 protected:
  // Neither a placed piece nor, once the game is lost, any piece.
  bool Pressable() const override;
  float crossSeconds = kCrossSeconds;

 private:
  bool placed_ = false;
};

class VictoryManager : public SingleInstance<VictoryManager, InstanceRule::kLatestReplaces, SlotManager> {
 public:
  std::vector<Ref<VictoryItem>> draggableSprites;
  int totalRightAnswers = 0;
  Ref<Object> victoryDialog;  // its first child is the panel that slides in
  Ref<Button> homeBtn;
  Ref<Object> exitPanel;
  // Shown when the round's last life goes; only in an activity whose round has lives.
  Ref<Object> gameOverDialog;
  // A line that says, for as long as the cross shows, why a wrong drop was wrong (the item's whyWrong); hidden
  // until then, and again once a piece is placed.
  Ref<Label> missLine;
  // A drop that lands on no slot at all (on the picture's blank space, or back in the tray) is no answer: the piece
  // goes back unmarked and costs nothing. Otherwise every drop that misses its own slot is wrong.
  bool blankDropsReturn = false;
  // After each placement the cards still in the tray close up into its first places, in reading order, so the
  // tray shows no holes.
  bool closeUpTray = false;

  void OnCreate() override;
  void OnStart() override;
  virtual void CheckVictory();
  // An item has just been locked on its slot.
  void ItemPlaced();
  // An item has just gone back from a wrong drop: with lives, one goes, and the last ends the game.
  void ItemMissed();
  // Shows `why` in the miss line for `seconds`; a later miss keeps it up for its own time.
  void SayWhyWrong(const std::string& why, float seconds);
  // An item has just gone back to the tray, wrong or unanswered: with closeUpTray the tray closes up again, so that
  // a card picked up while the others were sliding does not stay where it was on the way.
  void ItemReturned();
  // The round's lives ran out: the game is over and no piece can be picked up any more.
  bool GameOver() const { return gameOver_; }
  // Whether a drop that missed its own slot counts as a wrong answer: with blankDropsReturn, only one onto a slot.
  bool CountsAsWrong(const std::vector<Hit>& hits) const;
  // The tray's places, taken from where the items lie (at the start, with closeUpTray).
  void RememberTray();
  // Puts the victory dialog away, leaving the finished board in sight.
  void HideVictory();
  void OnExitButtonClick();
  void OnExitNoButtonClick();
  // Leaves the activity through the shell.
  void OnExitYesButtonClick();

 protected:
  bool addsHomeListener = true;
  // Gives item i slot i; with counts that differ, logs the mismatch and gives none.
  void PairItems();

 private:
  Routine SlideIn(Ref<Object> panel);
  Routine CloseUp();
  std::vector<Vec3> trayPlaces_;  // in reading order
  int closeUps_ = 0;              // a later close-up takes over from one still sliding
  int misses_ = 0;                // the miss line goes with the last miss's time
  bool gameOver_ = false;
};

// ---- the submit form ----

class SubmitManager;

class SubmitItem : public DraggedItem {
 public:
  std::string tagToCompare;
  bool currentAnswer = false;
  // Whether a drop has ever landed it: an item left in the tray is not an answer, right or wrong.
  bool placed = false;
  Ref<Object> placedOn;  // what its last landing drop put it on
  Match match = Match::Tag;

  void SnapToDestination() override;

 protected:
  void Pressed() override;
};

class SubmitManager : public SingleInstance<SubmitManager, InstanceRule::kLatestReplaces, SlotManager> {
 public:
  std::vector<Ref<SubmitItem>> draggableSprites;  // in the order of answersList
  std::vector<Ref<BoxCollider2D>> answerHolders;  // the slots' colliders, on only while an item is dragged
  Ref<Label> scoreText;
  Ref<Object> scorePanel;
  Ref<Object> resultPanel;
  int totalRightAnswers = 0;
  // Per item: first child the right mark, second the wrong one; a child named kNotPlacedMark, when there is one,
  // marks an item that was never placed, and a label named kYouPut says where a wrongly placed item lies.
  std::vector<Ref<Object>> answersList;
  static constexpr const char* kNotPlacedMark = "Not placed";
  static constexpr const char* kYouPut = "You put";
  // Per slot of answerHolders: how the answer list names an item put there ("You put it at step 3").
  std::vector<std::string> placeTexts;
  bool collidersAtOnce = false;  // the item colliders are switched on at start instead of a moment later

  void OnStart() override;
  void EnableColliders();
  void SwitchSlots(bool on);
  // After a landing drop: the tray goes once every item has been placed.
  void ItemLanded();
  void SubmitAnswers();
  // Marks every item in the answer list, exactly one mark a row: a row's other marks, left from an earlier call
  // before the item moved, are hidden. An item never placed is marked so, not wrong.
  void ShowAnswers();
  // How the answer list says where an item was put: its slot's place text, or empty.
  std::string PlaceText(const SubmitItem& item) const;

 private:
  static void CentreNameWhenAlone(Object& row, bool alone);
};

}  // namespace explore::drag_to_slot
