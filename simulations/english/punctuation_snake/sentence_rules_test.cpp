// The sentence rules, and every authored sentence checked against them.
#include "simulations/english/punctuation_snake/sentence_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SnakeP {
namespace {

using ::testing::ElementsAre;

TEST(SentenceRules, HelloWorldGivesACapitalACommaAndAFullStop) {
  auto simple = SplitWords("hello world");
  auto punctuated = SplitWords("Hello, world.");
  EXPECT_THAT(BoldWordList(simple, punctuated), ElementsAre(0, 0, 1));
  EXPECT_THAT(FoodLabels(punctuated), ElementsAre(kCapitalSign, ",", "."));
  int index = 0;
  EXPECT_EQ(RedWordText(simple, BoldWordList(simple, punctuated), index), "<color=#DC2626><b>hello</b></color> world");
}

TEST(SentenceRules, CapitalsApostrophesAndQuotationMarksAsTheGameCountsThem) {
  // "I" already a capital in the simple form adds no bold entry, yet its capital is still a label.
  EXPECT_THAT(BoldWordList({"I", "ran"}, {"I", "ran."}), ElementsAre(1));
  EXPECT_THAT(FoodLabels({"I", "ran."}), ElementsAre(kCapitalSign, "."));
  // An apostrophe inside a word is one mark of that word.
  EXPECT_THAT(BoldWordList({"dont", "go"}, {"don't", "go"}), ElementsAre(0));
  EXPECT_THAT(FoodLabels({"don't"}), ElementsAre("'"));
  // A quotation mark before a capital: the capital is judged on the first letter, the labels in reading order.
  EXPECT_THAT(BoldWordList({"where"}, {"\"Where"}), ElementsAre(0, 0));
  EXPECT_THAT(FoodLabels({"\"Where"}), ElementsAre("\"", kCapitalSign));
  EXPECT_EQ(GetFirstAlphabeticCharacter("\"Where"), U'W');
  EXPECT_EQ(GetFirstAlphabeticCharacter("?!"), U'?');
}

TEST(SentenceRules, SplittingKeepsEmptyWordsAndTheMarkSetIsTheGamesOwn) {
  EXPECT_THAT(SplitWords("a  b"), ElementsAre("a", "", "b"));
  EXPECT_THAT(SplitWords(""), ElementsAre(""));
  for (char32_t c : {U'.', U',', U'?', U'!', U':', U';', U'\'', U'"', U'-', U'(', U')', U'~', U'\uFFFD'})
    EXPECT_TRUE(checkForPunctuation(c)) << static_cast<int>(c);
  EXPECT_FALSE(checkForPunctuation(U'a'));
  EXPECT_FALSE(checkForPunctuation(U'+'));
  // Symbols are marks of the game but not punctuation: they add a label and no bold entry.
  EXPECT_FALSE(IsUnicodePunctuation(U'$'));
  EXPECT_TRUE(IsUnicodePunctuation(U'\u2019'));
  EXPECT_EQ(CountPunctuations("\"Help!\""), 3);
}

TEST(SentenceRules, TheSentenceIsWrittenMarkByMarkInTheOrderTheMarksAreEaten) {
  auto punctuated = SplitWords("\"Where are you going?\" asked Ali.");
  struct Case {
    int eaten;
    const char* written;
  };
  for (const Case& c : std::initializer_list<Case>{{0, "where are you going asked ali"},
                                                   {1, "\"where are you going asked ali"},
                                                   {2, "\"Where are you going asked ali"},
                                                   {3, "\"Where are you going? asked ali"},
                                                   {4, "\"Where are you going?\" asked ali"},
                                                   {5, "\"Where are you going?\" asked Ali"},
                                                   {6, "\"Where are you going?\" asked Ali."},
                                                   {9, "\"Where are you going?\" asked Ali."}}) {
    std::string joined;
    for (const std::string& w : WrittenSoFar(punctuated, c.eaten)) joined += (joined.empty() ? "" : " ") + w;
    EXPECT_EQ(joined, c.written) << c.eaten << " eaten";
  }
  EXPECT_EQ(FoodLabels(punctuated).size(), 6u);
}

TEST(SentenceRules, TheRedWordStaysOnTheLastEntryPastTheEnd) {
  std::vector<std::string> words{"hello", "world"};
  int index = 7;
  EXPECT_EQ(RedWordText(words, {0, 0, 1}, index), "hello <color=#DC2626><b>world</b></color>");
  EXPECT_EQ(index, 2);
}

TEST(SentenceRules, ProblemsWithASentenceAreNamed) {
  EXPECT_EQ(SentenceProblem({"hello world", "Hello, world."}, 3, 12), "");
  EXPECT_NE(SentenceProblem({"hello world", "Hello, world."}, 5, 12), "");
  EXPECT_NE(SentenceProblem({"hello world", "Hello,world."}, 1, 12), "") << "word counts differ";
  EXPECT_NE(SentenceProblem({"Hello world", "Hello, world."}, 1, 12), "") << "a capital in the simple form";
  EXPECT_NE(SentenceProblem({"mcdonald", "McDonald."}, 1, 12), "") << "a capital inside a word";
  EXPECT_NE(SentenceProblem({"hello world", "Hello, world$"}, 1, 12), "") << "a symbol is not a mark to eat";
  EXPECT_NE(SentenceProblem({"hello world", "Hello, word."}, 1, 12), "") << "another word";
}

}  // namespace
}  // namespace SnakeP
