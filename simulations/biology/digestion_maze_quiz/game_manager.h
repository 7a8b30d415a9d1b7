#pragma once
// The maze quiz's flow: a heading asks a question, the maze on screen is that question's own level, and the pupil
// steers the figure onto the pickup that answers it while germs hunt the figure. Touching a pickup answers the
// question (the one tagged Answer2 is right) and brings the next question's maze; three captures or the last answer
// close the game, and the end screen shows the right answers and the time.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"
#include "simulations/biology/digestion_maze_quiz/maze_rules.h"

namespace Maze::Simulation {

using explore::Ref;

// One question: its words, and its maze level, whose first child holds the figures and pickups and whose second
// the walls; and, for the end screen's list, what it asks in a few words and its right answer.
struct Question {
  std::string Title;
  Ref<explore::Object> Level;
  std::string Cue, RightAnswer;
};
RECORD(Question, Title, Level, Cue, RightAnswer);

// On each answer pickup: its tag, and whether it has answered.
class Answer : public explore::Component {
 public:
  AnswerNumber answer = AnswerNumber::Answer1;
  bool isTrigger = false;

  void OnStart() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
};

// Shows its object for `delay` seconds of game time each time it is shown.
class DisableWithDelay : public explore::Component {
 public:
  float delay = 1;
  void OnEnable() override;

 private:
  explore::Routine HideLater();
};

class GameManager : public explore::SingleInstance<GameManager> {
 public:
  Ref<explore::AudioSource> winSound, loseSound, clickSound, captureSound, music;
  Ref<explore::kit::GameRound> round;  // the right answers, the lives, the clock and the end screen
  Ref<explore::Object> fadeScreen, startScreen, dmyScreen, hintScreen, closeScreen, endScreen;
  Ref<explore::Object> dummyLevel;  // the maze behind the intro
  Ref<explore::Object> correct_Ans_Sign, wrong_Ans_Sign;
  Ref<explore::Object> startGame;  // the touch-to-start prompt
  Ref<explore::Label> questionHeading, questionNumber;
  Ref<explore::Label> closeHeading, closeMessage, endHeading, endScore;
  // The end screen's list of the questions answered, each row a tick or a cross (its first and second child) and the
  // question's right answer (its third).
  Ref<explore::Object> answerList;
  Ref<explore::Object> closeWon, closeLost;                   // the closing's picture: the figure, or the germ that won
  Ref<explore::Object> musicOn, musicOff, soundOn, soundOff;  // the pictures of the two sound buttons
  std::vector<Question> questions;
  Ref<explore::Object> blast;
  int totalCorrect = 0;
  int totalWrong = 0;
  int currentQuestion = 0;
  int totalHealth = 3;
  float totalTime = 0;
  int CurrentLevel = 0;  // answers given in this game
  static bool IsGameEnd;
  static bool IsTimerRunning;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Buttons.
  void Play();
  void TouchToStart();
  void OnMusic() { Music_Toggle(!musicMuted_); }
  void OnSound() { Sound_Toggle(!soundMuted_); }
  // `val` true silences.
  void Music_Toggle(bool val);
  void Sound_Toggle(bool val);

  // A pickup was touched; false when it comes too late to answer (the question is answered, the game is closing).
  bool ScoreCount(bool add);
  void ShowSign(bool value, explore::Vec3 position);
  void ReduceHealth();
  void BlastEffect(explore::Vec3 position);
  void SelectRandomQuestion();

  // What a test reads: the questions still in the list, and how many a game asks.
  int QuestionsLeft() const { return static_cast<int>(questions.size()); }
  int Asked() const { return asked_; }
  const Question* Current() const;

 private:
  explore::Routine GoToGameStart();
  explore::Routine LoadNextQuestion();
  explore::Routine EndScreenShow(bool value);
  void ShowLevel(const Question& q);
  void ShowHeading();

  void ListAnswers();

  // The questions answered in this game, in order, and whether each answer was right.
  struct Given {
    std::string cue, answer;
    bool right;
  };
  std::vector<Given> given_;
  float fullCardHeight_ = 0;  // the end screen's card with a row for every question asked
  explore::Random random_;
  int asked_ = 0;
  bool answered_ = false;  // the current question has had its answer
  bool started_ = false;
  bool musicMuted_ = false, soundMuted_ = false;
};

}  // namespace Maze::Simulation
