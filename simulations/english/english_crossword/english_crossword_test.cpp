// A pupil solves the English crossword through its own keyboard, and another submits a grid with mistakes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/crossword_testing.h"
#include "tools/play/player.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

using namespace CrossWord::testing;

// The answers by clue, as a pupil would work them out from the clues.
const std::vector<std::string> kAnswers = {"CURIOUS",  "CAUTIOUS", "RIVAL",  "TEARFUL", "VOYAGE",
                                           "TRANQUIL", "ISLAND",   "ANCHOR", "DESERT",  "GRATEFUL"};

std::vector<std::string> Letters(const std::string& word) {
  std::vector<std::string> letters;
  for (char c : word) letters.push_back(std::string(1, c));
  return letters;
}

Keyboard EnglishKeys() {
  Keyboard k{Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 13};
  return k;
}

void Solve(explore::Player& pupil, int words = 10) {
  std::vector<std::vector<std::string>> answers;
  for (auto& a : kAnswers) answers.push_back(Letters(a));
  CrossWord::testing::Solve(pupil, EnglishKeys(), answers, words);
}

// The answer the answer view shows in a square.
std::string AnswerIn(explore::Player& pupil, int cell) {
  explore::Object* answer = Grid(pupil).Cell(cell)->Find("Answer");
  return answer && answer->Active() ? answer->Get<explore::Label>()->Text() : std::string();
}

void TypeOnKeys(explore::Player& pupil, const std::string& word) {
  CrossWord::testing::TypeOnKeys(pupil, EnglishKeys(), Letters(word));
}

TEST(EnglishCrossword, TheGridIsSoundAndShowsItsCluesAndBlackSquares) {
  explore::Player pupil("EnglishCrossword");
  pupil.Wait(1.2f);
  auto& grid = Grid(pupil);
  auto* data = grid.Owner().Get<CrossWord::Box_Tag_Manager>();
  ASSERT_TRUE(data && data->loaded);
  EXPECT_THAT(CrossWord::DataProblems(data->boxData, grid.CellCount()), ::testing::IsEmpty());
  EXPECT_EQ(grid.CellCount(), 100);
  EXPECT_EQ(grid.Cell(25)->Name(), "Image_2_5");
  // Cell 0 starts words 1 and 2 and is tagged for the shared start; cell 8 belongs to no word.
  EXPECT_EQ(grid.Cell(0)->Tag(), "T1");
  EXPECT_EQ(grid.CellColor(8), CrossWord::cells::kBlack);
  EXPECT_EQ(grid.Letter(8), "Hello");
  // The first clue's word is highlighted and its first square selected.
  EXPECT_EQ(ShownClue(pupil), 0);
  EXPECT_EQ(grid.childIndex, 0);
  EXPECT_THAT(pupil.Texts(), Contains("1 Across · Eager to know or learn something (7)"));
  // Both words of the first square are clue 1; the grid once started at 2.
  ExpectCluesNumberedFromOne(pupil);
  pupil.Checkpoint("start");

  // The clue takes the room of an arrow the bar does not show: the first clue has no way back.
  auto gap = [&] {
    auto rect = [&](const char* path) { return pupil.GetWorld().Find(path)->Get<explore::RectLayout>()->ScreenRect(); };
    return rect("Lesson/Crossword/Clue bar/Clues").x - rect("Lesson/Crossword/Clue bar").x;
  };
  EXPECT_LT(gap(), 20.0f) << "no empty room for a back arrow that is not there";
  pupil.Tap("Lesson/Crossword/Clue bar/Left");
  EXPECT_TRUE(pupil.Shows("Lesson/Crossword/Clue bar/Right"));
  EXPECT_GT(gap(), 80.0f) << "the back arrow has its room";
}

TEST(EnglishCrossword, APupilSolvesEveryWordOnTheKeyboardAndGetsThreeStars) {
  explore::Player pupil("EnglishCrossword");
  pupil.Wait(1.2f);
  Solve(pupil);
  auto& grid = Grid(pupil);
  for (int h = 0; h < 10; ++h) EXPECT_EQ(WordInGrid(pupil, h + 1), kAnswers[h]) << "clue " << h;
  CheckEveryShape(pupil, "filled");
  // Check marks the word under the selection green.
  pupil.Tap("Lesson/Actions/Row/Check");
  EXPECT_EQ(MarkOf(pupil, grid.childIndex), Marked::kRight);

  pupil.Tap("Lesson/Actions/Row/Submit");
  EXPECT_FALSE(pupil.Shows("Lesson/Actions/Row/Submit"));
  pupil.Wait(1.6f);  // the graded grid shows first
  EXPECT_THAT(pupil.Texts(), Contains("10/10"));
  pupil.Wait(0.5f);  // the result eases in
  for (int s = 1; s <= 3; ++s)
    EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Stars/Star " + std::to_string(s) + "/Lit"));
  // The clock chip stops at the time taken, as the result shows it; it once went blank.
  EXPECT_TRUE(pupil.Shows("Top bar/Chips/Clock/Value"));
  EXPECT_EQ(ClockChip(pupil),
            pupil.GetWorld().Find("Lesson/Result panel/Card/Line/Time/Value")->Get<explore::Label>()->Text());
  EXPECT_NE(ClockChip(pupil), "00:00");
  EXPECT_EQ(Grid(pupil).round->Stars(), 3);
  pupil.Checkpoint("result");

  pupil.Tap("Show answers");
  EXPECT_THAT(pupil.Texts(), Contains("GRATEFUL").Times(0));
  EXPECT_TRUE(pupil.Shows("Lesson/Actions/Row/Back"));
  CheckEveryShape(pupil, "answers");
  pupil.Tap("Lesson/Actions/Row/Back");
  EXPECT_TRUE(pupil.Shows("Lesson/Result panel"));
  EXPECT_THAT(pupil.Texts(), Contains("10/10"));
}

// When the next-word search has found nothing, the previous-clue arrow does nothing (it once read the clue lists at
// index -1) and the next-clue arrow starts again at the first clue.
TEST(EnglishCrossword, AfterTheSearchFindsNoWordTheArrowsStartAgainFromTheFirstClue) {
  explore::Player pupil("EnglishCrossword");
  pupil.Wait(1.2f);
  auto& grid = Grid(pupil);
  grid.HintSelecter = -1;
  int selected = grid.childIndex;
  pupil.Tap("Lesson/Crossword/Clue bar/Left");  // from no clue to the first
  EXPECT_EQ(grid.HintSelecter, 0);
  EXPECT_EQ(ShownClue(pupil), 0);
  grid.HintSelecter = -1;
  grid.HintRightArrow();
  EXPECT_EQ(grid.HintSelecter, -1);
  EXPECT_EQ(grid.childIndex, selected);
}

// After a word's last letter the selection moves on to the next word, and Check tests the word just typed: it once
// tested the next one, painting its empty squares red and never marking the wrong letter.
TEST(EnglishCrossword, CheckTestsTheWordJustTypedUntilThePupilPicksAnother) {
  explore::Player pupil("EnglishCrossword");
  pupil.Wait(1.2f);
  auto& grid = Grid(pupil);
  EXPECT_FALSE(pupil.Shows("Lesson/Crossword/Clue bar/Right")) << "no clue before the first";
  TypeOnKeys(pupil, "CURIOZS");  // 1 Across, squares 0 to 6, with a Z for the second U
  EXPECT_NE(grid.childIndex, 6);
  // Typing moved on to the second clue, and the bar's back arrow came with it: it once stayed hidden until an arrow
  // was pressed.
  EXPECT_EQ(ShownClue(pupil), 1);
  EXPECT_TRUE(pupil.Shows("Lesson/Crossword/Clue bar/Right"));
  EXPECT_TRUE(pupil.Shows("Lesson/Crossword/Clue bar/Left"));
  pupil.Tap("Lesson/Actions/Row/Check");
  for (int cell = 0; cell < 7; ++cell)
    EXPECT_EQ(MarkOf(pupil, cell), cell == 5 ? Marked::kWrong : Marked::kRight) << "square " << cell;
  // 1 Down, which starts in square 0 and is still empty, is left unmarked.
  const std::vector<int>& down = *grid.Owner().Get<CrossWord::Box_Tag_Manager>()->boxData.ID_AssignArray.Find(2);
  for (size_t i = 1; i < down.size(); ++i) EXPECT_EQ(MarkOf(pupil, down[i]), Marked::kNeither) << "square " << down[i];
  pupil.Checkpoint("checked");
  // Once the pupil taps a square, Check tests that square's word.
  pupil.Tap(CrossWord::CellName(0, 3));
  pupil.Tap("Lesson/Actions/Row/Check");
  EXPECT_EQ(MarkOf(pupil, 5), Marked::kWrong);
  EXPECT_EQ(MarkOf(pupil, 3), Marked::kRight);
}

TEST(EnglishCrossword, MistakesCostTheirWordsAndAnEmptyGridEarnsNoStar) {
  {
    explore::Player pupil("EnglishCrossword");
    pupil.Wait(1.2f);
    // The first word typed in small steps: a wrong last letter, then Check shows it red.
    TypeOnKeys(pupil, "CURIOUZ");
    auto& grid = Grid(pupil);
    EXPECT_EQ(grid.Letter(6), "Z");
    pupil.Tap("Image_0_6");
    pupil.Tap("Lesson/Actions/Row/Check");
    EXPECT_EQ(MarkOf(pupil, 6), Marked::kWrong);
    pupil.Tap("Lesson/Actions/Row/Submit");
    pupil.Wait(6);
    // CURIOUS is wrong, and so is CAUTIOUS, which shares no wrong letter but is empty.
    EXPECT_THAT(pupil.Texts(), Contains("0/10"));
    EXPECT_EQ(Grid(pupil).round->Stars(), 0);
    EXPECT_FALSE(pupil.Shows("Lesson/Result panel/Card/Stars/Star 1/Lit"));
    pupil.Checkpoint("no star");
    // The keyboard has gone with the typing; the answers show the right letter over the square the pupil had
    // wrong, which keeps its cross, and leave the right ones plain.
    EXPECT_FALSE(pupil.Shows("Lesson/Keyboard/Page 1"));
    pupil.Tap("Show answers");
    EXPECT_EQ(AnswerIn(pupil, 6), "S");
    EXPECT_EQ(MarkOf(pupil, 6), Marked::kWrong);
    EXPECT_EQ(MarkOf(pupil, 5), Marked::kNeither);
    pupil.Checkpoint("answers with a mistake");
  }
  {
    explore::Player pupil("EnglishCrossword");
    pupil.Wait(1.2f);
    Solve(pupil, 4);
    pupil.Tap("Lesson/Actions/Row/Submit");
    pupil.Wait(6);
    EXPECT_THAT(pupil.Texts(), Contains("4/10"));
    EXPECT_TRUE(pupil.Shows("Lesson/Result panel/Card/Stars/Star 1/Lit"));
    EXPECT_FALSE(pupil.Shows("Lesson/Result panel/Card/Stars/Star 2/Lit"));
  }
}

}  // namespace
