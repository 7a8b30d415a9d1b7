// The quiz's rules: the question file, which chip fits which blank, captions, paging, health and stars.
#include "simulations/english/reading_fill_in_the_blanks/blanks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TheDyingSun {
namespace {

// The cases compare whole words once white space is gone: "red\ngiant" and "red giant" both become
// "redgiant" and fit. A part of the option fails in either direction, and so does a different
// capital.
TEST(FillInTheBlanksRules, AChipFitsOnlyItsOwnBlankWhiteSpaceAside) {
  const struct {
    const char* chip;
    const char* blank;
    bool fits;
  } cases[] = {
      {"helium", "helium", true},
      {"red\ngiant", "red giant", true},
      {" white dwarf ", "white dwarf", true},
      {"sun", "sunlight", false},
      {"giant", "red giant", false},
      {"red giant", "red", false},
      {"Helium", "helium", false},
      {"", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ChipFits(c.chip, c.blank), c.fits) << c.chip << " on " << c.blank;
}

TEST(FillInTheBlanksRules, CaptionsPagingHealthAndStars) {
  EXPECT_EQ(ChipCaption("habitable zone"), "habitable\nzone");
  EXPECT_EQ(ChipCaption("supernova"), "supernova");
  EXPECT_EQ(Completed("Made of hydrogen and _____.", "helium"), "Made of hydrogen and helium.");
  // Seven underscores go as one blank; replacing only five would leave two behind the word.
  EXPECT_EQ(Completed("A small, hot _______ cools.", "white dwarf"), "A small, hot white dwarf cools.");
  EXPECT_EQ(Completed("No blank here.", "helium"), "No blank here.");
  // Paging back from the first of eight reaches the last, and on from the last reaches the first.
  EXPECT_EQ(Wrap(0, -1, 8), 7);
  EXPECT_EQ(Wrap(7, +1, 8), 0);
  EXPECT_EQ(Wrap(3, +1, 8), 4);

  // 20 and 0 both keep picture 40, and only 0 asks for the empty icon.
  const struct {
    int health, picture;
    bool empty;
  } bars[] = {{80, 80, false}, {60, 60, false}, {40, 40, false}, {20, 40, false}, {0, 40, true}};
  for (const auto& b : bars) {
    auto look = BarFor(b.health);
    ASSERT_TRUE(look) << b.health;
    EXPECT_EQ(look->picture, b.picture);
    EXPECT_EQ(look->empty, b.empty);
  }
  EXPECT_FALSE(BarFor(-20)) << "values it does not know leave the bar";
  EXPECT_EQ(HealthText(-20), "-20%");

  // The index is the number of first-try answers, so stars begin at 4, the second comes at 6, and
  // the third needs all 8.
  const int stars[] = {0, 0, 0, 0, 1, 1, 2, 2, 3};
  for (int right = 0; right <= 8; ++right) EXPECT_EQ(StarsFor(right), stars[right]) << right;
}

// In each case the three counts add up to the three sentences, whichever way they ended.
TEST(FillInTheBlanksRules, EachSentenceCountsOnceAndOneNeverTriedIsNotWrong) {
  const struct {
    std::vector<bool> wrongDrop, filled;
    int right, wrong, notDone;
  } cases[] = {
      {{false, false, false}, {true, true, true}, 3, 0, 0},
      {{true, false, false}, {false, false, false}, 0, 1, 2},  // health gone on the first sentence
      {{true, false, false}, {true, true, false}, 1, 1, 1},    // a wrong word, then the right one
      {{false, true, true}, {false, false, true}, 0, 2, 1},
  };
  for (const auto& c : cases) {
    Tally t = TallyAnswers(c.wrongDrop, c.filled);
    EXPECT_EQ(t.rightFirstTime, c.right);
    EXPECT_EQ(t.wrong, c.wrong);
    EXPECT_EQ(t.notDone, c.notDone);
  }
}

// The names come in mixed and upper case, at the top level and inside a list element, so the
// lowering has to reach nested objects too.
TEST(FillInTheBlanksRules, NamesAreReadWhateverTheirCase) {
  auto list = ParseQuestions(R"({"Questions": [{"QUESTION": "A _____.", "Answer": "b"}], "OPTIONS": ["b"]})");
  ASSERT_TRUE(list);
  // The size is asserted, not just expected, because the next check indexes the first question.
  ASSERT_EQ(list->questions.size(), 1u);
  EXPECT_EQ(list->questions[0].question, "A _____.");
  EXPECT_EQ(list->options, std::vector<std::string>{"b"});
  // This is valid JSON, so it gets through parsing and fails only when a number is found where the
  // list of questions belongs.
  EXPECT_FALSE(ParseQuestions("{\"questions\": 3}"));
}

TEST(FillInTheBlanksRules, TheShuffleKeepsEveryOption) {
  // A fixed seed makes the order repeatable, which the check for a changed order relies on, since
  // a random order could by chance equal the first.
  explore::Random random(5);
  std::vector<std::string> words = {"a", "b", "c", "d", "e", "f", "g", "h"};
  std::vector<std::string> mixed = Shuffled(words, random);
  EXPECT_NE(mixed, words);
  // Sorting both proves that no word was lost or doubled, as the originals are already in order.
  std::sort(mixed.begin(), mixed.end());
  EXPECT_EQ(mixed, words);
}

}  // namespace
}  // namespace TheDyingSun
