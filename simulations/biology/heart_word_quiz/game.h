#pragma once
// The heart word game's hub: it shows a word's clue, its slots and the part of the heart it names, takes the
// pupil's letters, keeps each word's state as the arrows move between words, and ends the round on the kit's result.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/dialog.h"
#include "kit/game_round.h"
#include "simulations/biology/heart_word_quiz/rules.h"

namespace Heart {

class UIManager : public explore::Component {
 public:
  explore::Ref<explore::kit::GameRound> round;  // the score, the 160 s clock and the result
  explore::Ref<explore::kit::Dialog> start;     // the card that opens the game
  // Each word: its clue and its "Slots", whose letters are the slots' first children.
  std::vector<explore::Ref<explore::Object>> question;
  std::vector<explore::Ref<explore::Object>> marks;  // on the diagram, the part each word names
  explore::Ref<explore::Object> abc;                 // the 26 tiles, A to Z, named by their letters
  explore::Ref<explore::Object> hangMan;             // child 0 the stand, children 1 to 7 the parts
  explore::Ref<explore::Object> wordStars;           // the stars the word has left (kit.stars)
  explore::Ref<explore::Label> q_Number;             // "Word 3 of 10"
  explore::Ref<explore::Object> tick, cross;         // self-hiding marks put on a tile
  explore::Ref<explore::Object> scoreUp;             // "+7", self-hiding
  explore::Ref<explore::Label> scoreUpText;
  explore::Ref<explore::AudioSource> rightClick, wrongClick, successLevel, levelFail;
  explore::Ref<explore::Label> endHeading, endMessage, totalTime;  // on the result
  explore::Ref<explore::Object> endTick, endCross;
  explore::Ref<explore::Image> musicIcon;
  explore::SpriteRef musicOnSprite, musicOffSprite;

  void OnStart() override;

  void PlayGame();
  void OptionClick(const std::string& option);
  void LeftRightArrow(bool isRight);
  void Music_Toggle();
  void OnTimeUp();

  // For tests and the result: the round's words as the pupil has left them.
  const std::vector<Word>& Words() const { return words_; }
  int QuestionNumber() const { return questionNumber_; }

 private:
  void ActiveQuestion();
  void DisplayEndScreen(bool isComplete, const std::string& heading, const std::string& message);
  void ShowMarkAt(explore::Object* mark, const explore::Object& tile);
  explore::Object* Slots(int word) const;

  std::vector<Word> words_;
  int questionNumber_ = 0;
  bool playing_ = false;
  bool showing_ = false;  // the current word is on screen: false in the pause before the next one
  bool musicOff_ = false;
};

}  // namespace Heart
