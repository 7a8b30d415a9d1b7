#include "simulations/common/crossword_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/game_round.h"

namespace CrossWord {
namespace {

TEST(CrosswordRules, DeviceTypeCellNamesTiersAndTheStopwatch) {
  EXPECT_EQ(DeviceTypeFor(0.625f), "Tablet");
  EXPECT_EQ(DeviceTypeFor(0.6249f), "Mobile");
  EXPECT_EQ(DeviceTypeFor(16 / 9.0f), "Tablet");
  EXPECT_EQ(CellName(2, 5), "Image_2_5");

  int stars[] = {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  for (int right = 0; right <= 10; ++right) EXPECT_EQ(StarsFor(right), stars[right]) << right;

  struct {
    float seconds;
    const char* text;
  } times[] = {{0, "00:00"}, {59.9f, "00:59"}, {60, "01:00"}, {6000, "100:00"}};
  // The crossword's clock is its round's stopwatch.
  for (auto& t : times) EXPECT_EQ(explore::kit::RoundClockText(t.seconds, false), t.text);
}

// On a short screen the squares shrink: a letter keeps its design size until it would take more than its share of
// the square (a 32-pixel Nastaliq letter once crossed the edges of a 44-pixel square), and never falls under 20.
TEST(CrosswordRules, ALetterShrinksWithASmallSquareDownToTheSmallestText) {
  struct {
    float square, design, share, size;
  } cases[] = {{93, 32, 0.5f, 32}, {64, 32, 0.5f, 32},  {44, 32, 0.5f, 22},
               {30, 32, 0.5f, 20}, {44, 28, 0.64f, 28}, {40, 28, 0.64f, 25}};
  for (auto& c : cases) EXPECT_EQ(LetterSizeFor(c.square, c.design, c.share), c.size) << c.square << " " << c.design;
}

TEST(CrosswordRules, AWordIsRightWhenAllItsCellsInTheGridAre) {
  std::vector<std::vector<int>> words = {{0, 1, 2}, {2, 12}, {5, 150}};
  std::vector<bool> right(100, false);
  right[0] = right[1] = right[2] = right[5] = true;
  std::vector<int> outside;
  // The crossing cell 2 is right but 12 is not; the cell off the grid is skipped.
  EXPECT_EQ(RightWords(words, right, [&](int c) { outside.push_back(c); }), 2);
  EXPECT_EQ(outside, std::vector<int>{150});
  right[2] = false;  // a wrong crossing letter makes both its words wrong
  EXPECT_EQ(RightWords(words, right), 1);
}

TEST(CrosswordRules, TheNextWordSearchUsesEachPassOnceAndThenEmptyStarts) {
  std::vector<bool> empty(10, true);
  auto startEmpty = [&](int h) { return empty[h]; };

  // Passes at clues 2 and 5; the first two start cells are filled.
  std::vector<int> helper = {2, 5};
  std::vector<bool> passes(7, true);
  empty[0] = empty[1] = false;
  empty[2] = false;
  EXPECT_EQ(NextClue(helper, passes, 10, startEmpty), 2);  // by pass 0, although clue 2's start is filled
  empty[3] = false;
  EXPECT_EQ(NextClue(helper, passes, 10, startEmpty), 4);  // the first empty start below 5
  for (int h = 4; h < 10; ++h) empty[h] = false;
  EXPECT_EQ(NextClue(helper, passes, 10, startEmpty), 5);  // by pass 1
  EXPECT_EQ(NextClue(helper, passes, 10, startEmpty), -1);

  // A full list of passes: empty starts no longer count.
  std::fill(empty.begin(), empty.end(), true);
  std::vector<int> seven = {9, 9, 9, 9, 9, 9, 8};
  std::vector<bool> sevenPasses(7, true);
  EXPECT_EQ(NextClue(seven, sevenPasses, 10, startEmpty), 8);
  EXPECT_EQ(NextClue(seven, sevenPasses, 10, startEmpty), 9);

  // The Urdu form has nine passes: eight listed still lets empty starts count, nine does not.
  std::vector<bool> nine(9, true);
  EXPECT_EQ(NextClue({9, 9, 9, 9, 9, 9, 9, 9}, nine, 10, startEmpty), 0);
  std::vector<bool> nineAgain(9, true);
  EXPECT_EQ(NextClue({9, 9, 9, 9, 9, 9, 9, 9, 8}, nineAgain, 10, startEmpty), 8);
}

TEST(CrosswordRules, DataProblemsNameWhatIsWrong) {
  auto data = explore::ParseRecord<BoxData>(R"({
    "ID_AssignArray": {"1": [0, 1], "2": [1, 11]},
    "boxValuesArrays": [["A", "B"], ["C", "D"]],
    "Array": [0, 5], "HintIndicator": [0, 120], "MergeWords": [5], "MergeWordHint": [1],
    "MoveNextWordHelper": []
  })");
  ASSERT_TRUE(data);
  auto problems = DataProblems(*data, 100);
  auto has = [&](const std::string& part) {
    for (auto& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("not 10 words"));
  EXPECT_TRUE(has("cell 1 holds both B and C"));
  EXPECT_TRUE(has("clue 1 starts outside its word"));
  EXPECT_TRUE(has("shared start 1"));
  EXPECT_TRUE(has("cell 120 is off the grid"));
  EXPECT_TRUE(has("no next-word passes"));
  EXPECT_TRUE(has("word 2 has no number in its first square"));
}

// Two words that start in one square share its number; listing the square twice loses the first number (the grid
// then numbers from 2).
TEST(CrosswordRules, ASharedFirstSquareShowsOneNumber) {
  const char* file = R"({
    "ID_AssignArray": {"1": [0, 1], "2": [0, 10]},
    "boxValuesArrays": [["A", "B"], ["A", "C"]],
    "Array": [0, 0], "HintIndicator": %s, "MergeWords": [0], "MergeWordHint": [2],
    "MoveNextWordHelper": [1]
  })";
  auto problemsWith = [&](const std::string& hints) {
    std::string text(file);
    text.replace(text.find("%s"), 2, hints);
    return DataProblems(*explore::ParseRecord<BoxData>(text), 100);
  };
  EXPECT_THAT(problemsWith("[0, 0]"), ::testing::Contains("cell 0 shows two clue numbers"));
  EXPECT_THAT(problemsWith("[0]"), ::testing::Not(::testing::Contains(::testing::HasSubstr("clue number"))));
}

}  // namespace
}  // namespace CrossWord
