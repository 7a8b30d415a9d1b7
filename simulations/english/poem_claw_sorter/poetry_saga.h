#pragma once
// The poem claw sorter: five claws hang over a conveyor belt, each labelled with a question on the poem. Answer
// cards ride the belt one at a time in random order; the pupil taps the claw whose question the card answers. A right
// pick lifts the card away; after a wrong one the claw returns empty and the card rides on into the bin. Three or
// more right picks of five win. The question list is kept in the poem's save file (poem_save.h).
//
// A swoop belongs to the card it began on: if that card leaves meanwhile (into the bin), the claw comes back empty
// and nothing is scored. Each card leaves once, so the next card is brought once.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"
#include "simulations/english/poem_claw_sorter/poem_save.h"

namespace explore {
class LineRenderer;
}

namespace Poetry_Saga_Poem_1_5 {

using explore::Ref;

class ElementPoetry;
class ClawPoetry;

// A result screen's five stars and its score. A star's filled picture is its first child, which the round shows.
struct Stars {
  std::vector<Ref<explore::Image>> EndStars;
  Ref<explore::Label> score;
  Ref<explore::Object> row;  // the row that holds the stars
};
RECORD(Stars, EndStars, score, row);

class PoetrySaga : public explore::SingleInstance<PoetrySaga, explore::InstanceRule::kLatestReplaces> {
 public:
  std::string poemName;
  std::vector<Ref<ElementPoetry>> elements_In_Belt;  // entry i belongs to question i; they start hidden
  std::vector<PoemQuestion> questions;
  std::vector<Ref<ClawPoetry>> claws;
  explore::SpriteRef star_BigColored, star_MediumColored, star_smallColored;
  explore::Color lineColor = explore::Color::White();
  Ref<explore::SpriteRenderer> conveyorBelt;
  std::vector<explore::SpriteRef> conveyorBelt_Sprites;
  Ref<explore::AudioSource> music, sound, buzzer, rightPick, trash, timerSound, youWinSound, youLoseSound;
  Ref<explore::Object> fadeOutGameScrn, fadeInOutGameScrn, startGameScrn, youWinScrn, youLooseScrn, rUSureQuitScrn,
      quitGameScrn;
  std::vector<Ref<explore::Object>> mainGameScrn;
  Stars winScreen, failScreen;
  // The countdown beside the game (its start, 175 s, and the clock chip are the round's): reaching zero stops it at
  // 00:00, and play goes on until the belt is empty.
  Ref<explore::kit::GameRound> round;

  Ref<explore::Object> currentActiveElement;
  bool isMouseDown = false;  // a claw move is under way or this card has had its try
  int upcommingElement_Index = 0;
  int countForBelt = 0;
  bool warned = false;   // the warning sound has started
  bool playing = false;  // from the start until the last card has left

  // Right picks of the current game: the round's score, cleared by StartGame.
  int RightPicks() const { return round ? static_cast<int>(round->Score()) : 0; }

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void StartGame();
  void DelayCall();
  // A card has left (lifted away or into the bin): the next one, or the result.
  void LoadNextElement();
  void CloseButton();
  void RestartGame();
  void SoundToggle(bool muted);
  void MusicToggle(bool muted);
  void LocalSavePlayersData();
  void LocalLoadSavedPlayersData();
  // After a pick: a tick on the claw that was right, or a cross on the one that was wrong and a tick on the claw
  // whose question the card answers. They stay until the next card comes.
  void MarkPick(ClawPoetry& picked, const std::string& cardType, bool right);
  void ClearMarks();

 private:
  explore::Routine RandomFinder();
  explore::Routine ConveyorBeltAnim();
  explore::Routine WinLooseStatus();
  // Each result star's filled picture: small, medium, big, small, medium.
  void FillStars(Stars& screen);
  ElementPoetry* Take(int index);
  void ShowMain(bool shown);
};

class ClawPoetry : public explore::Component {
 public:
  std::string type;
  Ref<explore::Label> headingName;
  // Marks on the claw's sign after a pick: this claw was right, this claw was wrong, this claw was the answer.
  Ref<explore::Object> rightMark, wrongMark, answerMark;
  Ref<explore::Object> lockObject;  // the first child of the claw's parent: while shown, taps are ignored
  explore::Vec3 initialPosition;

  void OnStart() override;
  void OnLateFrame() override { UpdateLineRenderer(); }
  void OnPointerPress(const explore::PointerEvent& e) override;
  void UpdateHeading();
  void UpdateLineRenderer();
  void ClearMarks();
  bool Moving() const { return moving_; }

 private:
  explore::Routine StartMoveToElement(Ref<explore::Object> card);
  explore::Routine StartMoveToInitialWithChild(Ref<explore::Object> card);
  explore::Routine StartMoveToInitialWithoutChild();
  bool moving_ = false;
  Ref<explore::LineRenderer> line_;
};

// The claw's question sign: a tap on it is a tap on its claw.
class ClawSign : public explore::Component {
 public:
  Ref<ClawPoetry> claw;
  void OnPointerPress(const explore::PointerEvent& e) override {
    if (claw) claw->OnPointerPress(e);
  }
};

class ElementPoetry : public explore::Component {
 public:
  std::string type;
  std::string answer;
  Ref<explore::Label> answerText;  // the card's words, pinned over it

  void OnEnable() override;
  // After a right pick.
  void CallNextElement();
  // The card has reached the end of the belt (its ride's last event).
  void DisableElement();
  // The card tips into the bin: its words go with it.
  void Drop();
  bool Left() const { return left_; }

 private:
  bool left_ = false;
};

}  // namespace Poetry_Saga_Poem_1_5
