// A pupil solves the Urdu crossword on its own Urdu keyboard, right to left, and another submits part of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "simulations/common/crossword_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using ::testing::Contains;
using namespace CrossWord::testing;

// The keyboard as the scene lays it out: 20 letters on the first page, 19 on the second.
Keyboard UrduKeys() {
  return {{"ا", "ب", "پ", "ت", "ٹ", "ث", "ج", "چ", "ح", "خ", "د", "ڈ", "ذ", "ر", "ڑ", "ز", "ژ", "س", "ش", "ص",
           "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ک", "گ", "ل", "م", "ن", "ں", "و", "ہ", "ھ", "ء", "ی", "ے"},
          20};
}

// The ten terms, as the first-year literature course defines them and a pupil would read them from the clues.
const std::vector<std::string> kWords = {"داستان", "استعارہ", "تشبیہ", "افسانہ", "مثنوی",
                                         "ردیف",   "غزل",     "مرثیہ", "ناول",   "قصیدہ"};

TEST(UrduCrossword, TheGridUsesUrduLettersAndReadsAcrossFromTheRight) {
  explore::Player pupil("UrduCrossword");
  pupil.Wait(1.5f);
  auto& grid = Grid(pupil);
  auto* data = grid.Owner().Get<CrossWord::Box_Tag_Manager>();
  ASSERT_TRUE(data && data->loaded);
  EXPECT_THAT(CrossWord::DataProblems(data->boxData, grid.CellCount()), ::testing::IsEmpty());
  auto keys = UrduKeys().keys;
  for (auto& answer : data->boxData.boxValuesArrays)
    for (auto& letter : answer) {
      EXPECT_THAT(keys, Contains(letter)) << "no key enters " << letter;
      // Urdu letters, not their Arabic twins (kaf, yeh and heh).
      for (const char* twin : {"\u0643", "\u064A", "\u0647"}) EXPECT_EQ(letter.find(twin), std::string::npos);
    }
  // Across words run from right to left: each next letter lies one square to the left.
  auto& first = *data->boxData.ID_AssignArray.Find(1);
  for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(first[i], first[i - 1] - 1);
  EXPECT_EQ(ShownClue(pupil), 0);
  ExpectCluesNumberedFromOne(pupil);
  pupil.Checkpoint("start");
  // Every clue fits its bar: the screen is linted with each one shown (the fourth once ran out of its card).
  for (int h = 1; h < 10; ++h) {
    pupil.Tap("Lesson/Crossword/Clue bar/Left");
    ASSERT_EQ(ShownClue(pupil), h);
    pupil.Lint();
  }
}

TEST(UrduCrossword, APupilSolvesItOnTheUrduKeyboardAndTheResultShowsAtOnce) {
  explore::Player pupil("UrduCrossword");
  explore::ShellStandIn shell;
  pupil.Wait(1.5f);
  Solve(pupil, UrduKeys(), Answers(pupil));
  for (int w = 0; w < 10; ++w) EXPECT_EQ(WordInGrid(pupil, w + 1), kWords[w]) << "word " << w + 1;
  CheckEveryShape(pupil, "filled");
  pupil.Tap("Lesson/Actions/Row/Submit");
  // No pause: the verdict and the score are there in the same frame.
  EXPECT_THAT(pupil.Texts(), Contains("10/10"));
  EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Verdicts/Bahtreen"));
  pupil.Wait(3);
  for (int s = 1; s <= 3; ++s)
    EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Stars/Star " + std::to_string(s) + "/Lit"));
  EXPECT_EQ(Grid(pupil).round->Stars(), 3);
  EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Balloons"));
  pupil.Checkpoint("result");
  pupil.Tap("Lesson/Result panel/Card/Play again");
  pupil.Wait(0.3f);
  EXPECT_EQ(shell.restarts, 1) << "the result offers a new game";
  pupil.Tap("Lesson/Result panel/Card/Show answers");
  EXPECT_FALSE(pupil.Shows("Lesson/Keyboard/Page 1")) << "the keys have gone with the typing";
  CheckEveryShape(pupil, "answers");
}

TEST(UrduCrossword, HalfTheWordsGiveTwoStarsAndNoneAsksToTryAgain) {
  {
    explore::Player pupil("UrduCrossword");
    pupil.Wait(1.5f);
    Solve(pupil, UrduKeys(), Answers(pupil), 5);
    pupil.Tap("Lesson/Actions/Row/Submit");
    auto& grid = Grid(pupil);
    EXPECT_GE(grid.correctCount, 5);
    EXPECT_LE(grid.correctCount, 7);
    EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Verdicts/Shabash"));
    pupil.Wait(3);
    EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Stars/Star 2/Lit"));
    EXPECT_FALSE(pupil.Shows("Lesson/Result panel/Card/Stars/Star 3/Lit"));
  }
  {
    explore::Player pupil("UrduCrossword");
    pupil.Wait(1.5f);
    pupil.Tap("Lesson/Actions/Row/Submit");
    EXPECT_THAT(pupil.Texts(), Contains("0/10"));
    EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Verdicts/DubaraKoshishKaran"));
    pupil.Wait(3);
    EXPECT_FALSE(pupil.Shows("Lesson/Result panel/Card/Stars/Star 1/Lit"));
    EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Balloons"));
    pupil.Checkpoint("try again");
    // The clock chip keeps the time taken; it once went blank under the result.
    EXPECT_TRUE(pupil.Shows("Top bar/Chips/Clock/Value"));
    EXPECT_EQ(ClockChip(pupil),
              pupil.GetWorld().Find("Lesson/Result panel/Card/Line/Time/Value")->Get<explore::Label>()->Text());
    // Leaving from the result goes through the shell.
    pupil.Tap("Lesson/Result panel/Card/Leave");
    pupil.Wait(2);
    EXPECT_NE(pupil.GetWorld().SceneName(), "UrduCrossword");
  }
}

}  // namespace
