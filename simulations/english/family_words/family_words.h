#pragma once
// Family words, a grade-1 vocabulary game in two levels. After a short video, level 1 shows a family member's
// picture and three word buttons: the pupil taps the word that names the picture, three times. After a second video,
// level 2 deals two word cards and two pictures: the pupil drags each card onto its picture, three times. One score
// (+10 right, -5 wrong), three lives and a 10-second countdown per answer run through both levels; the score of both
// earns up to three stars. Score, lives and countdown are the round's (kit::GameRound), held by the manager.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/record.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/video/video_player.h"
#include "kit/game_round.h"

namespace Vacob_Hero_Simulation {

using explore::Ref;

// The family word list: entry i is the word of picture i and of word button i.
struct VacobHeroData {
  std::vector<std::string> familyMember;
};
RECORD(VacobHeroData, familyMember);

class GamPlay;
class objectmover;
class QuestioniD;
class WordCard;
class drag_drop_funcationalty;

// Shows an object; a kit dialog among its components eases in.
void ShowPanel(const Ref<explore::Object>& panel);
// Plays an effect or the music; nothing when the source is missing.
void PlaySource(const Ref<explore::AudioSource>& source);

// ---- the scene manager ----

class Level_2Manage : public explore::SingleInstance<Level_2Manage> {
 public:
  VacobHeroData JsonData;
  explore::DataRef Json;
  std::vector<Ref<QuestioniD>> question1, question2;  // level 2's pictures, and the demonstration's
  std::vector<Ref<WordCard>> answer1, answer2;        // their cards
  Ref<explore::Object> level1, level2;
  Ref<drag_drop_funcationalty> level_2;
  Ref<explore::Object> level_complete, level_fail;
  int counter = 0;  // right drops in level 2
  Ref<explore::Object> gameplay, main_menu;
  Ref<explore::Object> blur;
  Ref<explore::VideoPlayer> demoVideo1, demoVideo2;
  Ref<explore::Object> Demo_video_1, Demo_video_2;
  Ref<explore::Object> good_job, well_done, excelent;  // the stars are the round's
  Ref<explore::Object> Demo_panel;
  Ref<explore::Object> btnStart;
  Ref<explore::AudioSource> audioSource;  // the music, switched by the mute button
  Ref<explore::AudioSource> ButtonClick, CorrectClick, Wrong_Click, perfect_click;
  bool muteAudio = false;
  Ref<explore::Object> audioButton;  // first child shown while muted, second while not
  // The score, the hearts and the countdown, which runs out in ten seconds and costs a heart.
  Ref<explore::kit::GameRound> round;
  Ref<explore::Object> timeUpNote;  // says for a moment why a heart went when the ten seconds ran out
  Ref<explore::Label> hint;         // the top bar's hint, which says how the level on show is answered

  void OnCreate() override;
  void OnStart() override;

  // Scene buttons.
  void gameplayes();
  void demo();
  // The demonstration's close button: it need not wait its three seconds.
  void CloseDemo();
  void MuteSound();
  void Resetart();
  void mainmenu();

  // Hides the start button until the first video is prepared or has failed to, and prepares both.
  void PrepareVideos();
  void EnableLevel(int levelNo);
  // The top bar's hint for a level: tap the word in level 1, drag the words in level 2.
  void SayHowToAnswer(int levelNo);
  void AssignFamilyMemberID();
  // The level-complete panel's labels and stars for the score of both levels.
  void ShowRating(int score);
  // Whether the pupil may start: the first video is ready, or it failed to prepare and the game goes on without it.
  bool StartShown() const { return btnStart && btnStart->ActiveSelf(); }

  // A right answer in either level: its points, and the countdown back at ten seconds.
  void RightAnswer();
  // A wrong answer in either level: points taken and a heart lost.
  void WrongAnswer();
  // A heart lost; the last one ends the game with the out-of-hearts panel.
  void LoseHeart();
  // The score so far, of both levels.
  int Score() const { return round ? static_cast<int>(round->Score()) : 0; }

 private:
  void video1manage();
  void demomanage();
};

// ---- level 1 ----

class GamPlay : public explore::SingleInstance<GamPlay> {
 public:
  Ref<explore::Animator> anim;                      // the hero, who cheers at a right answer
  std::vector<Ref<explore::Object>> targetObjects;  // each word button's card, popped in when it is shown
  std::vector<Ref<explore::Button>> familyButtons;  // each sits in its own place of the column of words
  std::vector<Ref<explore::Object>> familyImages;
  Ref<objectmover> Complete_girls;
  Ref<explore::Label> level_failtext;
  std::string currentTag;
  int currentImageIndex = -1;
  std::vector<int> activeButtonIndices;
  std::vector<int> clickedButtons;
  int correctClickCount = 0;
  std::vector<std::string> familyTags;

  void OnStart() override;

  void ActivateRandomButtons(int count);
  void ShowRandomFamilyMember();
  void OnFamilyButtonClick(int index);
  // A cross on the word tapped wrong, for as long as the picture shakes.
  void ShowWrongMark(int index);
  void ActivateNewRandomButton();
  // Whether the word of this button looks like one on screen (LookAlike), and so is not dealt beside it.
  bool LooksLikeAnActiveWord(int index) const;
  bool CheckLevelCompletion();
  // Whether word taps count now: from a picture's showing to its right answer.
  bool TakingTaps() const { return takingTaps_; }

 private:
  void ShowButton(int index);
  void HideButton(int index);
  void RightAnswer(int index);
  void video2();
  bool IsClicked(int index) const;
  bool IsActive(int index) const;
  bool takingTaps_ = false;
};

// The first component of a kind in the scene, shown or hidden; null when there is none.
template <class T>
T* FirstInScene() {
  auto all = explore::World::Current().FindAll<T>(true);
  return all.empty() ? nullptr : all.front();
}

// ---- the level-1 demonstration ----

// Tapping the button flies the picture into it, as a right answer does in level 1. Shown again, it starts afresh.
class Instructions : public explore::Component {
 public:
  Ref<explore::Object> familyImage;
  Ref<explore::Button> familyButton;

  void OnStart() override;
  void OnEnable() override;

 private:
  explore::Vec2 home_;
  bool homeKnown_ = false;
};

// ---- decoration ----

// A journey from where the object stands to its target's place at `speed` world units a second.
class Journey : public explore::Component {
 public:
  Ref<explore::Object> target;
  float speed = 5;
  explore::Vec3 startPosition, targetPosition;
  float journeyLength = 0;
  double startTime = 0;
  bool isMoving = true;

  void OnStart() override;
  void OnFrame() override;

 protected:
  void Begin();
  virtual void Arrived() {}
};

// Clouds: the journey again and again, a second's rest and a jump back between.
class CLOUDSMOVE : public Journey {
 protected:
  void Arrived() override;
};

// A figure that slides in once.
class objectmover : public Journey {};

// ---- level 2: pictures, cards and the pair dealers ----

class QuestioniD : public explore::Component {
 public:
  std::string Id;  // the word of the picture
};

// A word card the pupil drags onto its picture. It returns to the slot it was first shown in.
class WordCard : public explore::Control {
 public:
  std::string AnswerID;
  Ref<explore::RectLayout> Target;  // its own picture
  explore::Vec3 DefaultPosition;    // anchored, in design pixels
  bool isDragging = false;
  explore::Vec2 offset;
  Ref<explore::RectLayout> QuestionTransform;  // its own rectangle

  void OnUiPress(const explore::PointerEvent& e) override;
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiRelease(const explore::PointerEvent& e) override;
  bool TakesDrag() const override { return true; }

  static bool IsOverTargetArea(explore::Vec2 screenPoint, const explore::RectLayout& rectangle);
  void ResetToDefaultPosition();
  void SetDefualtPosition();
  // Shakes the card where it stands.
  void Shake();

 protected:
  void StartCard(float delay);
  void JumpTo(const explore::RectLayout& picture);
  // What a drag ends in: over its own picture with the same word, over its picture with another, or elsewhere.
  virtual void OverOwnPicture() {}
  virtual void RightDrop() = 0;
  virtual void WrongDrop() = 0;
  // After a wrong drop the card goes home and one card of the pair shakes. A shake settles where it began, so the
  // dropped card shakes only once it is home: shaken where it was dropped, it would settle back on the wrong picture.
  void SendHomeShaking(WordCard* shaken);
};

// Deals two cards and their two pictures from parallel lists, and remembers which two it dealt. The cards stand in
// the column between the pictures, the first on top, and the pictures come in either order.
class PairDealer : public explore::Component {
 public:
  std::vector<Ref<WordCard>> Answers;
  std::vector<Ref<QuestioniD>> Questions;
  std::vector<Ref<explore::RectLayout>> Positions;  // 0 and 1 for the cards, 2 and 3 for the pictures
  int answer_index1 = -1, answer_index2 = -1;       // in the lists as they were when dealt
  Ref<WordCard> shownCard1, shownCard2;

  void OnStart() override { EnableTwoRandomAnswers(); }
  void EnableTwoRandomAnswers();
  // The entry of a card, by name without regard to case; -1 when it is not in the list.
  int IndexOf(const WordCard& card) const;
  void RemoveAt(int index);
  // Logs the pair on screen, as a drop on a card's own picture does.
  void LogPair() const;
  // The card of the pair to shake after a wrong drop: the first, unless it is named like the dropped card's picture.
  WordCard* ShakenFor(const WordCard& dropped) const;
};

class drag_drop_funcationalty : public PairDealer {};
class InstructionManage : public PairDealer {};

class AnswerMovement : public WordCard {
 public:
  Ref<drag_drop_funcationalty> dragss;
  void OnStart() override;

 protected:
  void OverOwnPicture() override;
  void RightDrop() override;
  void WrongDrop() override;
};

// A card of the demonstration: the same dragging, with no score, lives or countdown.
class Instructions2 : public WordCard {
 public:
  Ref<InstructionManage> instructionManage;
  void OnStart() override;

 protected:
  void RightDrop() override;
  void WrongDrop() override;
};

}  // namespace Vacob_Hero_Simulation
