/*
 * Checks the word rules without a scene. The tests build a Word from its letters alone, which
 * leaves it seven stars and nothing chosen, then feed letters to Choose and read back its result
 * and the word's state.
 */
#include "simulations/biology/heart_word_quiz/rules.h"

#include <gtest/gtest.h>

namespace Heart {
namespace {

TEST(HeartRules, ALetterUncoversEverySlotThatHoldsItAndTheLastOneFinishesTheWord) {
  Word septum{"SEPTUM"};
  EXPECT_EQ(Choose(septum, 'S'), Pick::kRight);
  EXPECT_EQ(septum.Uncovered(), 1);
  Word aorta{"AORTA"};
  EXPECT_EQ(Choose(aorta, 'A'), Pick::kRight);  // both of its A's at once
  EXPECT_TRUE(aorta.Shows(0));
  EXPECT_TRUE(aorta.Shows(4));
  EXPECT_EQ(aorta.Uncovered(), 2);
  // Only slots 1 to 3 are still covered, so T, the last of these, finishes the word.
  for (char c : std::string("ORT")) Choose(aorta, c);
  EXPECT_TRUE(aorta.finished);
  EXPECT_EQ(aorta.stars, kStarsPerWord);
  EXPECT_EQ(Choose(aorta, 'B'), Pick::kIgnored) << "a finished word takes no more letters";
  EXPECT_EQ(aorta.stars, kStarsPerWord);
}

TEST(HeartRules, WrongLettersCostAStarEachAndTheSeventhLosesTheWord) {
  Word valve{"VALVE"};
  EXPECT_EQ(Choose(valve, 'Q'), Pick::kWrong);
  EXPECT_EQ(Choose(valve, 'Q'), Pick::kIgnored) << "a letter tried before costs nothing";
  EXPECT_EQ(Choose(valve, 'z'), Pick::kIgnored) << "only capitals are letters";
  EXPECT_EQ(Choose(valve, 'X'), Pick::kWrong);
  // V, A, L and E fill all five slots. Q and X cost the two stars; the second Q and the small z
  // cost none.
  for (char c : std::string("VALE")) Choose(valve, c);
  EXPECT_TRUE(valve.finished);
  EXPECT_EQ(valve.stars, 5) << "a word finished with two wrong letters scores five";
  EXPECT_EQ(FigureParts(valve), 2);

  Word systole{"SYSTOLE"};
  // Six letters that SYSTOLE lacks bring its seven stars down to one, which H then takes.
  for (char c : std::string("ABCDFG")) EXPECT_EQ(Choose(systole, c), Pick::kWrong);
  EXPECT_EQ(Choose(systole, 'H'), Pick::kLost);
  EXPECT_EQ(FigureParts(systole), kStarsPerWord);
  EXPECT_EQ(Choose(systole, 'S'), Pick::kIgnored) << "a lost word takes no more letters";
}

}  // namespace
}  // namespace Heart
