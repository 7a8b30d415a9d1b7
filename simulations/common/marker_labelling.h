#pragma once
// Organ labelling: a diagram with labels down both sides. Each label has a line that ends in a marker dot; the pupil
// drags the dot onto the part of the diagram the label names (a drop place). The dot pins there, the label moves to
// the slot beside that part (a correct point) while the label that stood there takes its old slot, and a right or
// wrong sound plays. When every label is linked, the clock runs out or the pupil submits, each correct point shows a
// tick or a cross in turn and the result gives the score and the time left.
//
// A lesson is scene only (marker_labelling.libsonnet builds it): it gives the diagram, the drop places, the slots
// and the labels' names. A lesson with two diagrams puts each under a ModeMenu as a template.
//
// Objects, all in the 2D world:
//   LabelCard        a label card; children "Right marker", "Left marker" (where its dot rests on either side) and
//                "Dot" (the MarkerDot). Its kinematic body and box trigger meet correct points and side areas.
//   MarkerDot    the dot: pressed, dragged and released by the pupil; its circle trigger meets drop places.
//   DropPlace    a circle trigger on the diagram, with its correct point.
//   CorrectPoint the slot beside a part: a box trigger that records the label standing on it; children "Tick" and
//                "Cross" for the reveal.
//   SideArea     a trigger over the left or right side: a label in it shows the marker facing the diagram.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"

namespace explore {
class AudioSource;
}  // namespace explore

namespace explore::marker_labelling {

// ---- rules ----

constexpr float kReturnSeconds = 0.35f;      // an unlinked dot glides back to its label
constexpr float kSwapSeconds = 1;            // two labels exchange slots
constexpr float kRevealStepSeconds = 0.5f;   // between one tick or cross and the next
constexpr float kShadeSeconds = 0.5f;        // the shade shows this long before the result
constexpr float kShadeAfterSeconds = 1;      // and stays this long under it
constexpr float kLayoutDelaySeconds = 0.3f;  // from the start to the labels laid out and the clock running
constexpr float kDotRadius = 0.33f;          // world units
constexpr float kLineWidth = 0.06f;
constexpr float kLineInset = 0.34f;  // a line starts this far in from its dot's resting place, under the card
constexpr int kLineOrder = 7;

// The fraction of the way a glide moves in a frame, `elapsed` seconds into one `length` long. Applied to where the
// object now is, so it slows as it nears its goal.
float GlideFraction(float elapsed, float length);
// Near the bottom of the screen the dot is held less far up from the finger, so that a part drawn low can still be
// reached: the lift is the finger's height above `bottom` less kLiftFloor, up to `lift`.
constexpr float kLiftFloor = 0.35f;  // world units
float LiftAt(float fingerY, float bottom, float lift);
// Where a finger must be for the dot to stand at `dotY`.
float FingerYFor(float dotY, float bottom, float lift);
// A dot pressed where it is pinned on a part comes off under the finger, and the lift grows in as the finger
// travels, to the whole of it after kLiftEaseTravel: so the dot follows the finger from the part and does not jump
// up off it, where it could come down on it again, or onto the part above. The share of the lift `travelled` gives.
constexpr float kLiftEaseTravel = 1.8f;  // world units
float LiftEase(float travelled);
// On a screen taller than the stage's shape the label rows spread, as far as the screen lets them, until the two
// columns stand as tall as the diagram and level with it. They keep clear of the top bar above and the Submit
// button below, each about this share of the screen's height.
constexpr float kReservedScreenShare = 96.0f / 720;
struct RowFit {
  float spread = 1;  // how far apart the rows stand, as a multiple of the scene's own spacing
  float middle = 0;  // the world height of the rows' middle
};
// The rows' fit when the camera shows `halfHeight` world units above and below the middle, the scene's top row
// stands `topRow` above its middle (at 0) with cards `cardHalf` half as tall, and the diagram reaches `diagramHalf`
// above and below `diagramMiddle`.
RowFit FitRows(float halfHeight, float topRow, float cardHalf, float diagramMiddle, float diagramHalf);
// A label is right on a drop place when both name the same part.
inline bool IsRightLink(const std::string& dropPart, const std::string& labelPart) { return dropPart == labelPart; }
// The clock and the time left as the game shows them: whole minutes and seconds, rounded down (119.98 s: "01:59").
std::string ClockText(float seconds);

// ---- the pieces ----

class Manager;
class DropPlace;
class CorrectPoint;
class MarkerDot;

class LabelCard : public Component {
 public:
  std::string partName;  // given by the manager
  Ref<Object> rightMarker;
  Ref<Object> leftMarker;
  Ref<MarkerDot> dot;
  Ref<LineRenderer> line;
  bool IsLinked = false;
  Ref<DropPlace> dropPlace;  // where the dot was last linked; kept after an unlink
  bool IsPlaceRight = false;

  void OnCreate() override;
  void OnLateFrame() override;
  // A press on the card works the dot, as a pupil expects.
  void OnPointerPress(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerRelease(const PointerEvent& e) override;

  // The marker the dot rests on: the one facing the diagram.
  Object* VisibleMarker() const;
  // Puts a dot neither pinned nor held on the visible marker.
  void ResetPosition();
  // Glides the label to `goal` in kSwapSeconds; a later glide takes over from one still running.
  void GlideTo(Vec3 goal, std::function<void()> done);
  // Puts the label at `at` at once, ending any glide (whose end is still reported).
  void Settle(Vec3 at);

 private:
  Routine Glide(Vec3 goal, int generation, std::function<void()> done);
  int glides_ = 0;
};

class MarkerDot : public Component {
 public:
  Ref<LabelCard> label;
  bool isTouchDown = false;     // a press is in progress and may still link
  bool isTouchClicked = false;  // a release came since the last press
  Vec3 offset;
  bool isTriggerEntered = false;  // pinned on a drop place
  Vec3 triggerPos;
  Vec3 dragOffSet{1, 1, 0};  // the dot is held this far up and right of the finger, so the finger does not hide it
  bool easeLift = false;     // this press took the dot off a part: its lift grows in (LiftEase)
  Vec3 pressedAt;            // the finger at the press
  float travelled = 0;       // the farthest the finger has gone from there

  void OnFrame() override;
  void OnPointerPress(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerRelease(const PointerEvent& e) override;
  void OnContactBegin(const ContactEvent& e) override;
  void OnContactEnd(const ContactEvent& e) override;

  // Glides back to the label's visible marker.
  void MoveBackToInitialPosition();
  // Pressing an attached dot unlinks it.
  void MouseDownClick();

 private:
  Routine Return();
  void DropStep();
  void Unlink(DropPlace& place);
  bool Handling() const;
};

class CorrectPoint : public Component {
 public:
  Ref<LabelCard> linkedPart;  // the label standing on this slot
  Ref<Object> tick;
  Ref<Object> cross;

  void OnContactBegin(const ContactEvent& e) override;
};

class DropPlace : public Component {
 public:
  std::string partName;  // given by the manager
  Ref<CorrectPoint> correctPlacePoint;
  bool IsCorrectAttaced = false;
  bool IsCuppied = false;
  Ref<LabelCard> attachedObject;

  // The linked label moves to this place's slot and the label there takes its old one; the right or wrong sound.
  void OnAttachUpdateStatus();
};

class SideArea : public Component {
 public:
  bool isPlaceRightSide = false;
  void OnContactBegin(const ContactEvent& e) override;
};

// One game: names, layouts, the clock, the count, the end and the reveal.
class Manager : public SingleInstance<Manager, InstanceRule::kLatestReplaces> {
 public:
  std::vector<Ref<LabelCard>> bodyParts;
  std::vector<Color> bodyPartsColors;  // line and dot colour of label i
  std::vector<std::string> bodyPartName;
  std::vector<Ref<DropPlace>> dropPlaces;
  // Each layout's children are the places of label 0, 1, ... ; one is drawn at random. None: labels stay put.
  std::vector<Ref<Object>> layouts;
  Ref<kit::GameRound> round;  // the 120 s countdown and the result
  Ref<Label> timeLeftText;    // on the result
  Ref<Label> scoreValue;      // the result's score: "7/10"
  Ref<Label> resultHeading;   // says how the game ended
  Ref<Object> FadeScreen;
  Ref<AudioSource> music, soundClick, rightAnsSound, wrongAnsSound;
  Ref<Image> musicIcon, soundIcon;
  SpriteRef musicOnSprite, musicOffSprite, soundOnSprite, soundOffSprite;
  Ref<Button> submitButton;
  bool submitNeedsALink = false;  // submit can be pressed only while a label is linked
  // World units; with them the rows spread on a taller screen (FitRows).
  float cardHeight = 0;
  float diagramMiddle = 0, diagramHalfHeight = 0;

  int attacedCount = 0;
  int correctTotal = 0;
  bool IsGameComplete = false;
  bool PickNext = false;  // dots can be handled

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void PlayGame();
  void CountAttached(bool isAdd);
  void EndScreenEnable();
  void DisplayEndScreen();
  void SubmitAns();
  void OnTimeUp();
  void MusicToggle();
  void SoundToggle();
  void BackToMainMenu();

  // Swaps under way: while any runs, correct points ignore labels passing over them.
  void SwapBegan() { ++swaps_; }
  void SwapEnded() { --swaps_; }
  bool Swapping() const { return swaps_ > 0; }
  // The correct point a label stands on (or is gliding to).
  CorrectPoint* SlotOf(const LabelCard& label) const;
  bool RevealStarted() const { return revealStarted_; }

 private:
  Routine SetUp();
  Routine Reveal();
  void UpdateSubmit();
  // Spreads the slots, the layouts' places and the labels on them to the screen's height.
  void FitRowsToScreen();
  struct Row {
    Ref<Object> object;
    float y;  // at the scene's own spacing
  };
  std::vector<Row> rows_;  // the slots and the layouts' places
  RowFit fit_;
  float fittedTo_ = 0;  // the camera's half height when the rows were last fitted
  int swaps_ = 0;
  bool revealStarted_ = false;
  bool musicOff_ = false, soundOff_ = false;
};

// A menu of modes, each a template of a whole game; the chosen one is copied in. The choice outlives a restart, so
// playing again reopens the same mode; the game's way back clears it.
class ModeMenu : public SingleInstance<ModeMenu> {
 public:
  std::vector<Ref<Object>> modes;  // templates, hidden
  Ref<Object> mainMenuObject;      // the menu panel
  Ref<Object> result;              // the games' result, put away with the game
  Ref<Object> gameButtons;         // shown only while a game is open
  Ref<Object> clock;               // the top bar's clock chip, shown only while a game is open
  Ref<Label> title;                // the top bar's title: the menu's, or the open mode's
  std::string menuTitle;
  std::vector<std::string> modeTitles;
  Ref<Object> modeObject;  // the live copy

  void OnStart() override;
  void OpenMode(int mode);
  // Back to the menu from a game.
  void ShowMenu();
  // The top bar's leave: from a mode back to the menu, from the menu out of the lesson.
  void Leave();
  // The buttons outside the modes work the game that is open.
  void SubmitAns();
  void MusicToggle();
  void SoundToggle();

  static int ChosenMode() { return chosen_; }

 private:
  // The top bar as it stands for the menu (mode -1) or for an open mode.
  void ShowTopBarFor(int mode);
  static inline int chosen_ = -1;  // survives the scene, as a restart must reopen the mode
};

}  // namespace explore::marker_labelling
