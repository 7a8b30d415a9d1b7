// A pupil's play-throughs of the fill-in-the-blank quiz: every blank filled right (three stars), five wrong drops
// (health gone), a wrong try before a right one, the review panel, and the sounds the scene names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "simulations/english/reading_fill_in_the_blanks/game.h"
#include "simulations/english/reading_fill_in_the_blanks/screens.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace TheDyingSun {
namespace {

using explore::Player;

// The mixer names what it played by clip: the bank's "correct" is the clip "sound:correct".
bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
  return std::find(sounds.begin(), sounds.end(), "sound:" + clip) != sounds.end();
}

GameManager& Game(Player& p) { return *p.GetWorld().Find("Game")->Get<GameManager>(); }

// The chip that carries a word, as the pupil reads it.
std::string ChipWith(Player& p, const std::string& word) {
  for (int i = 1; i <= 8; ++i) {
    std::string path = "Chips/Chip " + std::to_string(i);
    explore::Object* chip = p.GetWorld().Find(path, true);
    if (chip && chip->Child(0).Get<explore::Label>()->Text() == ChipCaption(word)) return path;
  }
  ADD_FAILURE() << "no chip says " << word;
  return "";
}
// The blank of the sentence shown: its word is the one the sentence needs (the blanks are named after them).
std::string BlankShown(Player& p) {
  return "Question data/Blanks/" + Game(p).BlankOption(Game(p).currentQuestionIndex);
}
std::string WrongWordFor(Player& p) {
  GameManager& g = Game(p);
  return g.BlankOption(Wrap(g.currentQuestionIndex, +1, 8));
}

void Start(Player& pupil) {
  pupil.Wait(3);  // the menu's title and button come in
  pupil.Checkpoint("menu");
  pupil.Tap("Menu/Play");
  pupil.Frames(2);
}

TEST(ReadingFillInTheBlanks, TheAuthoredSentencesAreEightWithOneRightWordEach) {
  Player pupil("ReadingFillInTheBlanks");
  GameManager& g = Game(pupil);
  ASSERT_EQ(g.questionOptions.questions.size(), 8u);
  ASSERT_EQ(g.fillBlanks.size(), 8u);
  std::set<std::string> words;
  bool twoWords = false;
  for (int i = 0; i < 8; ++i) {
    const std::string& q = g.questionOptions.questions[i].question;
    const std::string& word = g.BlankOption(i);
    words.insert(word);
    EXPECT_EQ(g.questionOptions.questions[i].answer, word);
    size_t gap = q.find("_____");
    EXPECT_NE(gap, std::string::npos) << q;
    EXPECT_EQ(q.find("_____", gap + 6), std::string::npos) << "one blank: " << q;
    twoWords |= word.find(' ') != std::string::npos;
    for (int j = 0; j < 8; ++j) {
      if (i == j) continue;
      EXPECT_FALSE(ChipFits(g.BlankOption(j), word)) << "only its own word fits blank " << i;
    }
  }
  EXPECT_EQ(words.size(), 8u);
  EXPECT_TRUE(twoWords) << "at least one answer of two words";
}

TEST(ReadingFillInTheBlanks, EveryBlankRightAtTheFirstTryWinsThreeStars) {
  Player pupil("ReadingFillInTheBlanks");
  explore::ShellStandIn shell;
  Start(pupil);
  EXPECT_TRUE(pupil.ShowsText("Sentence 1 of 8"));
  pupil.Sounds();
  for (int i = 0; i < 8; ++i) {
    std::string word = Game(pupil).BlankOption(Game(pupil).currentQuestionIndex);
    std::string blank = BlankShown(pupil);
    pupil.Drag(ChipWith(pupil, word), blank);
    EXPECT_TRUE(pupil.GetWorld().Find(blank + "/Word", true)->ActiveSelf()) << "the blank shows its word";
    EXPECT_TRUE(pupil.GetWorld().Find(blank + "/Mark", true)->ActiveSelf()) << "with a tick";
    EXPECT_FALSE(pupil.GetWorld().Find(ChipWith(pupil, word), true)->ActiveSelf()) << "its chip is used up";
    if (i < 7) {  // the last word ends the game and puts the sentences away
      EXPECT_TRUE(pupil.ShowsText(Completed(Game(pupil).questionOptions.questions[i].question, word)))
          << "the sentence reads whole";
    }
    if (i < 7) {
      // The filled sentence points on: its next button is filled in the English colour.
      EXPECT_TRUE(explore::Approximately(pupil.GetWorld().Find("Question data/Next")->Get<explore::Image>()->color,
                                         explore::Color::Hex("#C2410C")));
    }
    if (i == 3) pupil.Checkpoint("half way");
    if (i < 7) pupil.Tap("Question data/Next");
  }
  EXPECT_TRUE(Played(pupil.Sounds(), "correct"));
  EXPECT_EQ(Game(pupil).correctAttempt, 8);
  EXPECT_TRUE(pupil.ShowsText("Every blank is filled!"));
  EXPECT_TRUE(pupil.ShowsText("Well done!")) << "a win is praised";
  EXPECT_FALSE(pupil.ShowsText("Game over")) << "a win is not called game over";
  pupil.Wait(2);
  pupil.Checkpoint("game over");
  pupil.Wait(6);  // the score comes five seconds on, and the stars grow one after another
  pupil.Checkpoint("won");
  EXPECT_EQ(Game(pupil).round->Stars(), 3);
  for (const char* star : {"Stars/Star 1/Lit", "Stars/Star 2/Lit", "Stars/Star 3/Lit"}) {
    EXPECT_TRUE(pupil.GetWorld().Find(star, true)->ActiveSelf()) << star;
    EXPECT_EQ(pupil.GetWorld().Find(star, true)->LocalScale().x, 1) << star;
  }
  EXPECT_EQ(pupil.GetWorld().Find("First try/Value")->Get<explore::Label>()->Text(), "8");
  EXPECT_EQ(pupil.GetWorld().Find("Wrong/Value")->Get<explore::Label>()->Text(), "0");
  EXPECT_EQ(pupil.GetWorld().Find("Not done/Value")->Get<explore::Label>()->Text(), "0");

  // The review: the third sentence with its word stays open at the third.
  pupil.Tap("Game over/Card/Score/Review");
  pupil.Tap("Review panel/Card/Next");
  pupil.Tap("Review panel/Card/Next");
  pupil.Tap("Review panel/Card/Close");
  pupil.Tap("Game over/Card/Score/Review");
  const std::string& third = Game(pupil).questionOptions.questions[2].question;
  EXPECT_TRUE(pupil.ShowsText(third));
  EXPECT_TRUE(pupil.ShowsText("Sentence 3 of 8"));
  EXPECT_TRUE(pupil.ShowsText(Game(pupil).BlankOption(2)));
  pupil.Checkpoint("review");
  pupil.Tap("Review panel/Card/Close");

  pupil.Tap("Game over/Card/Score/Play again");
  pupil.Wait(0.3f);
  EXPECT_EQ(shell.restarts, 1) << "play again restarts through the shell";
}

TEST(ReadingFillInTheBlanks, FiveWrongDropsUseUpTheHealth) {
  Player pupil("ReadingFillInTheBlanks");
  Start(pupil);
  // The sound switch: one button shows at a time.
  pupil.Tap("Sound on");
  EXPECT_TRUE(pupil.GetWorld().Find("Sound off"));
  EXPECT_FALSE(pupil.GetWorld().Find("Sound on"));
  pupil.Tap("Sound off");
  EXPECT_TRUE(pupil.GetWorld().Find("Sound on"));
  // Let go away from the blank, or drop a word that is not this sentence's: only the second costs health.
  std::string wrong = WrongWordFor(pupil);
  pupil.Drag(ChipWith(pupil, wrong), "640,560");
  pupil.Wait(0.6f);
  EXPECT_EQ(Game(pupil).Health(), 100);
  EXPECT_TRUE(pupil.ShowsText("100%"));
  const char* percents[] = {"80%", "60%", "40%", "20%", "0%"};
  const float fills[] = {0.8f, 0.6f, 0.4f, 0.2f, 0};
  for (int k = 0; k < 5; ++k) {
    pupil.Sounds();
    pupil.Drag(ChipWith(pupil, wrong), BlankShown(pupil));
    EXPECT_TRUE(Played(pupil.Sounds(), "wrong"));
    EXPECT_TRUE(pupil.ShowsText(percents[k]));
    EXPECT_FLOAT_EQ(pupil.GetWorld().Find("Health/Bar")->Get<explore::Image>()->FillAmount(), fills[k]);
    if (k == 0) pupil.Checkpoint("wrong drop");
    if (k < 4) pupil.Wait(0.6f);  // the chip flies home and the cross goes
  }
  EXPECT_TRUE(pupil.ShowsText("Out of health!"));
  EXPECT_TRUE(pupil.ShowsText("Game over"));
  EXPECT_FALSE(pupil.GetWorld().Find("Question data", true)->ActiveSelf()) << "the sentences are put away";
  pupil.Wait(6);
  pupil.Checkpoint("lost");
  EXPECT_EQ(Game(pupil).round->Stars(), 0);
  EXPECT_TRUE(Game(pupil).round->Over());
  EXPECT_FALSE(pupil.GetWorld().Find("Stars/Star 1/Lit", true)->ActiveSelf()) << "no star lit";
  EXPECT_EQ(pupil.GetWorld().Find("First try/Value")->Get<explore::Label>()->Text(), "0");
  // All five wrong words went on the first sentence: one sentence wrong, seven never tried.
  EXPECT_EQ(pupil.GetWorld().Find("Wrong/Value")->Get<explore::Label>()->Text(), "1");
  EXPECT_EQ(pupil.GetWorld().Find("Not done/Value")->Get<explore::Label>()->Text(), "7");
}

TEST(ReadingFillInTheBlanks, ARightWordAfterAWrongOneFillsTheBlankButEarnsNoFirstTry) {
  Player pupil("ReadingFillInTheBlanks");
  Start(pupil);
  pupil.Tap("Question data/Previous");  // from the first sentence back round to the last
  EXPECT_TRUE(pupil.ShowsText("Sentence 8 of 8"));
  std::string word = Game(pupil).BlankOption(7);
  pupil.Drag(ChipWith(pupil, WrongWordFor(pupil)), BlankShown(pupil));
  pupil.Wait(0.6f);
  EXPECT_EQ(pupil.GetWorld().Find("Question data/Next")->Get<explore::Image>()->color, explore::Color::White())
      << "an empty blank does not point on";
  pupil.Drag(ChipWith(pupil, word), BlankShown(pupil));
  EXPECT_TRUE(Game(pupil).isFilled[7]);
  EXPECT_EQ(Game(pupil).correctAttempt, 0);
  EXPECT_EQ(Game(pupil).attempted, 1);
  EXPECT_EQ(Game(pupil).Health(), 80);
  // A word dropped on a filled blank costs nothing.
  pupil.Drag(ChipWith(pupil, Game(pupil).BlankOption(0)), BlankShown(pupil));
  pupil.Wait(0.6f);
  EXPECT_EQ(Game(pupil).Health(), 80);
  pupil.Tap("Question data/Next");
  EXPECT_TRUE(pupil.ShowsText("Sentence 1 of 8"));
}

}  // namespace
}  // namespace TheDyingSun
