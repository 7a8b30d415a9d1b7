#include "simulations/english/punctuation_levels/punctuation_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Punctuation {
namespace {

struct Board {
  std::vector<std::string> plain;
  std::vector<WordMarks> marks;
  std::vector<PlacedMarks> placed;
  explicit Board(const std::string& punctuated) {
    for (auto& w : SplitWords(punctuated)) {
      marks.push_back(MarksOf(w));
      placed.push_back(NothingPlaced(marks.back()));
    }
  }
  // Judges the mark and, when right, puts it in.
  MarkPlace Drop(int gap, const std::string& mark) {
    MarkPlace p = JudgeMark(marks, placed, gap, mark);
    if (p.right) (p.after ? placed[p.word].after : placed[p.word].before)[p.slot] = true;
    return p;
  }
  void TakeBack(const MarkPlace& p) { (p.after ? placed[p.word].after : placed[p.word].before)[p.slot] = false; }
};

TEST(PunctuationRules, AWordsMarksSplitIntoThoseBeforeAndAfterItsLetters) {
  WordMarks m = MarksOf("\"Hurry");
  EXPECT_EQ(m.before, (std::vector<std::string>{"\""}));
  EXPECT_TRUE(m.after.empty());
  EXPECT_EQ(m.letters, "Hurry");
  m = MarksOf("books.\"");
  EXPECT_EQ(m.after, (std::vector<std::string>{".", "\""}));
  EXPECT_EQ(m.letters, "books");
  EXPECT_EQ(SplitWords("  the  cat sat "), (std::vector<std::string>{"the", "cat", "sat"}));
}

// In every gap a mark is right only when it is the next mark after the word before the gap, or the next one before
// the word after it: never because it turns up somewhere else in the two words.
TEST(PunctuationRules, MarksAreJudgedByTheirPlaceNotBySubstring) {
  struct Case {
    const char* sentence;
    int gap;
    const char* mark;
    bool right;
    int word;
  };
  const Case cases[] = {
      {"The cat sat.", 3, ".", true, 2},
      {"The cat sat.", 3, ",", false, -1},
      {"What is this?", 2, "?", false, -1},  // "this?" holds "is?", yet the mark belongs after "this"
      {"What is this?", 3, "?", true, 2},
      {"Hello, Ali.", 0, ",", false, -1},  // before the word whose comma comes after it
      {"Hello, Ali.", 1, ",", true, 0},
      {"He shouted, \"Run.\"", 3, "\"", false, -1},  // the opening mark does not go after the word
      {"He shouted, \"Run.\"", 2, "\"", true, 2},
      {"Dad: \"Run!\"", 1, "\"", true, 1},  // before the second word, judged against it too
      {"Dad: \"Run!\"", 1, ":", true, 0},
      {"Dad: \"Run!\"", 0, "\"", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sentence) + " gap " + std::to_string(c.gap) + " " + c.mark);
    Board b(c.sentence);
    MarkPlace p = b.Drop(c.gap, c.mark);
    EXPECT_EQ(p.right, c.right);
    EXPECT_EQ(p.word, c.word);
  }
}

TEST(PunctuationRules, TwoMarksAfterOneWordGoInReadingOrderAndATakenBackMarkCanReturn) {
  Board b("The teacher said, \"Open your books.\"");
  EXPECT_FALSE(b.Drop(6, "\"").right) << "the closing quotation mark comes after the full stop";
  MarkPlace stop = b.Drop(6, ".");
  ASSERT_TRUE(stop.right);
  EXPECT_TRUE(b.Drop(6, "\"").right);
  EXPECT_EQ(JoinedWord("books", b.marks[5], b.placed[5]), "books.\"");
  b.TakeBack(stop);
  EXPECT_EQ(JoinedWord("books", b.marks[5], b.placed[5]), "books\"");
  EXPECT_FALSE(b.Drop(6, "\"").right) << "its own slot is full";
  EXPECT_TRUE(b.Drop(6, ".").right) << "the mark taken back is the next one again";
  // A gap with a mark for each side: the comma joins the word before, the quotation mark the word after.
  MarkPlace quote = b.Drop(3, "\"");
  MarkPlace comma = b.Drop(3, ",");
  EXPECT_TRUE(quote.right && !quote.after && quote.word == 3);
  EXPECT_TRUE(comma.right && comma.after && comma.word == 2);
  EXPECT_EQ(JoinedWord("open", b.marks[3], b.placed[3]), "\"open");
}

TEST(PunctuationRules, CapitalsStarsAndTheUnlockedLevel) {
  EXPECT_TRUE(CapitalNeeded("the", "The"));
  EXPECT_FALSE(CapitalNeeded("The", "The")) << "raised already";
  EXPECT_FALSE(CapitalNeeded("sun", "sun"));
  EXPECT_TRUE(CapitalNeeded("are", "\"Are")) << "the first letter, past the marks";
  EXPECT_EQ(Capitalised("ayesha"), "Ayesha");
  EXPECT_EQ(StarsWon(1, {2, 3, 4}), 0);
  EXPECT_EQ(StarsWon(3, {2, 3, 4}), 2);
  EXPECT_EQ(StarsWon(9, {5, 7, 9}), 3);
  EXPECT_EQ(UnlockedAfterNext(0, 1), 1);
  EXPECT_EQ(UnlockedAfterNext(4, 1), 4) << "replaying an early level keeps the later ones open";
}

TEST(PunctuationRules, LevelProblemsFindFaultyLevels) {
  const std::vector<std::string> row = {".", ",", "?", "!", ";", ":", "\""};
  LevelData good{1, "the cat sat", "The cat sat.", {1, 2, 2}, 2};
  good.Stars = {1, 2, 3};
  good.Total = 3;
  EXPECT_EQ(LevelProblems(good, row).size(), 1u) << "Total 3 with one mark and one capital";
  good.Punctuated = "The Cat sat.";
  EXPECT_TRUE(LevelProblems(good, row).empty());
  LevelData inside{1, "dont go", "Don't go.", {1, 2, 3}, 3};
  EXPECT_FALSE(LevelProblems(inside, row).empty());
  LevelData unknown{1, "go now", "Go now...", {1, 2, 3}, 4};
  EXPECT_TRUE(LevelProblems(unknown, row).empty()) << "three full stops are three marks";
  unknown.Punctuated = "Go now-";
  unknown.Total = 2;
  auto problems = LevelProblems(unknown, row);
  EXPECT_NE(std::find(problems.begin(), problems.end(), "no such mark in the row: -"), problems.end());
  LevelData words{1, "go now", "Go now please.", {1, 2, 3}, 3};
  EXPECT_FALSE(LevelProblems(words, row).empty());
}

// Two lines of tiles, screen y upwards: "the sun rises" on top, "in the east" under it.
TEST(PunctuationRules, AGapIsCountedByLinesFromTheTopThenFromTheLeft) {
  std::vector<explore::Rect> words = {
      {0, 100, 60, 40}, {70, 100, 60, 40}, {140, 100, 80, 40},  // top line
      {0, 50, 40, 40},  {50, 50, 60, 40},  {120, 50, 70, 40},   // the line below
  };
  struct {
    explore::Vec2 point;
    int gap;
  } cases[] = {
      {{-5, 120}, 0},   // before the first word
      {{65, 120}, 1},   // between the first two
      {{230, 120}, 3},  // at the end of the top line, right of its last word
      {{230, 139}, 3},  // near the top edge of the top line, at its end
      {{65, 95}, 1},    // under the first two words, above the second line
      {{65, 160}, 1},   // above the top line
      {{-5, 70}, 3},    // at the start of the second line
      {{200, 70}, 6},   // after the last word
      {{200, 20}, 6},   // below everything
  };
  for (auto& c : cases) EXPECT_EQ(GapAt(words, c.point), c.gap) << c.point.x << "," << c.point.y;
}

}  // namespace
}  // namespace Punctuation
