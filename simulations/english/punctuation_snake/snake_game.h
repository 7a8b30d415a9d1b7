#pragma once
// The punctuation snake game: a sentence shown without marks or capitals, the food slots that carry the marks and
// capital signs it needs, eating them in order, the time bar, and the title, win and lose panels.
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"
#include "simulations/english/punctuation_snake/sentence_rules.h"
#include "simulations/english/punctuation_snake/snake.h"

namespace SnakeP {

class SnakeFood;
class Snake_MainMenu;
class Snake_WinPanel;
class Snake_LosePanel;

// How the sentence on screen stands. The first win or loss is final until the next sentence starts.
enum class Outcome { Playing, Won, Lost };

class SnakeGameManager : public explore::SingleInstance<SnakeGameManager> {
 public:
  explore::DataRef json;
  SnakeType snakeType = SnakeType::Blue;
  Ref<SnakeFood> snakeFood;
  Ref<Snake> snakeObject;
  float time = 90;  // seconds allowed for one sentence
  // The sentence's countdown, which the time bar shows: started afresh with each sentence, stopped by its end.
  Ref<explore::kit::GameRound> round;

  std::vector<StringsData> myStrings;
  int currentQuestion = 0;
  int totalQuestions = 0;
  std::vector<std::string> simpleStringWords, punctuationStringWords;
  std::vector<int> boldWordsListIndex;
  std::vector<std::string> pMarks;  // the food labels, in the order they are to be eaten
  int collectedCount = 0;           // right foods eaten in this sentence
  int currentBoldWordIndex = 0;
  int collectedFood = 0;  // right foods towards the next batch of slots
  Outcome outcome = Outcome::Playing;
  std::string loseReason;  // what the lose panel says: the word and the mark it needed

  void OnStart() override;
  void OnFrame() override;

  void ChangeQuestion();
  void ReadDataFromJson();
  void FilledBoldwordList();
  void FilledPuncutationList();
  void DisplayText();
  void HighlightNextWord();
  void SetTimer();
  SnakeType GetSnakeType() const { return snakeType; }

  // A right food: grow, move the red word on, and win after the last mark.
  void RightFood(class Food& food);
  // A wrong food, carrying `eaten`: the snake turns red and the lose panel follows.
  void WrongFood(const std::string& eaten);
  // Whether foods still count: only while the sentence is neither won nor lost.
  bool Playing() const { return outcome == Outcome::Playing; }
  // The time bar ran out.
  void TimeUp();
  void ShowWinPanel();
  // The simple word that needs the next mark.
  std::string NeededWord() const;

 private:
  void Decide(Outcome o);
};

// The food slots. Their places are the scene's; the labels go to them in the order of the marks to eat.
class SnakeFood : public explore::Component {
 public:
  std::vector<Ref<explore::Object>> foodList;
  int currentEgg = 0;
  float fullScale = 1.4879f;
  float markSize = 60;     // design pixels: the largest size a single mark is set in
  float capitalSize = 21;  // the capital sign
  // Design pixels: the box a single mark's ink is fitted to, so that a comma or a full stop is as plain to see as a
  // question mark. It stands in the middle of the egg but for `markLean`, which keeps a hint of its place on a line:
  // a comma a little low, an apostrophe a little high, so that the two are told apart.
  explore::Vec2 markInk{16, 15};
  float markLean = 5;

  void OnStart() override { DisableAllFood(); }
  void OnLateFrame() override;
  void DisableAllFood();
  void EnableFood(const std::vector<std::string>& marks);
  void TweenScale(int index);
  void EnableEgg();
};

// A single mark set to fill `ink` design pixels (its width or its height, whichever it reaches first), no smaller
// than `smallest` and no larger than `largest`, in a label box of `box` design pixels: its size, and how far its
// ink's centre then stands from the box's centre (design pixels, y up).
struct MarkFit {
  float size;
  explore::Vec2 offset;
};
MarkFit FitMark(const std::string& mark, explore::Vec2 ink, float smallest, float largest, explore::Vec2 box);

// One food slot: a picture with a trigger area, and its label on the canvas that follows it.
class Food : public explore::Component {
 public:
  Ref<explore::Label> text;

  void OnContactBegin(const explore::ContactEvent& e) override;
  std::string Text() const { return text ? text->Text() : std::string(); }
  void EnableWinPanel();
};

class SnakeUIHandler : public explore::SingleInstance<SnakeUIHandler> {
 public:
  Ref<explore::Label> questionText;
  Ref<Snake_MainMenu> mainMenu;
  Ref<Snake_WinPanel> winPanel;
  Ref<Snake_LosePanel> losePanel;
  Ref<explore::Image> timeBar;
  Ref<explore::Label> countText;  // "Sentence 2 of 8"
};

}  // namespace SnakeP

ENUM_NAMES(SnakeP::Outcome, "Playing", "Won", "Lost");
