/*
 * Checks the text and stars of the game's rules against fixed examples, each giving an input and
 * the exact result expected. Nothing is set up between the tests, as the functions under test
 * depend on their arguments alone.
 */
#include "simulations/chemistry/oxidation_states/game_rules.h"

#include <gtest/gtest.h>

namespace CHM11C10OXIDATIONSTATE {
namespace {

TEST(OxidationGameRules, TheClockShowsWholeSecondsLeftWithALeadingZero) {
  struct Case {
    float left;
    const char* shown;
  };
  // 4.5 beside 4.4 shows a half rounding up, and 9.2 is past the limit for the leading zero.
  const Case cases[] = {{5, "05"},    {4.6f, "05"}, {4.5f, "05"},  {4.4f, "04"}, {2, "02"},
                        {0.5f, "01"}, {0.4f, "00"}, {0.01f, "00"}, {9.2f, "9"},  {12, "12"}};
  for (const auto& c : cases) EXPECT_EQ(TimerText(c.left), c.shown) << c.left;
}

TEST(OxidationGameRules, TheAskedElementIsBoldAndPurple) {
  EXPECT_EQ(ColourAsked("H<sub>2</sub><b>S</b>O<sub>4</sub>"),
            "H<sub>2</sub><b><color=#800080>S</color></b>O<sub>4</sub>");
  EXPECT_EQ(ColourAsked("N<sub>2</sub>"), "N<sub>2</sub>");  // no bold marks: unchanged
  EXPECT_EQ(AskedElement("K<sub>2</sub><b>Cr</b><sub>2</sub>O<sub>7</sub>"), "Cr");
  EXPECT_EQ(AskedElement("N<sub>2</sub>"), "");
  EXPECT_EQ(AnswerNote("H<sub>2</sub><b>S</b>O<sub>4</sub>", "+6", false),
            "<color=#B91C1C>Wrong</color>   In H<sub>2</sub>SO<sub>4</sub>, S is +6");
  // The state's typeset minus must come through just as it was given.
  EXPECT_EQ(AnswerNote("<b>N</b>H<sub>3</sub>", "\u22123", true),
            "<color=#B91C1C>Time's up</color>   In NH<sub>3</sub>, N is \u22123");
}

TEST(OxidationGameRules, TheCountAndTheResult) {
  EXPECT_EQ(CountText(0), "0/20");
  EXPECT_EQ(CountText(20), "20/20");
  struct Case {
    int score, stars;
    const char* heading;
    const char* line;
  };
  // The scores sit on both sides of each star threshold, a right answer being ten points: 180 and
  // 170, 120 and 110, 60 and 50.
  const Case cases[] = {
      {200, 3, "Full marks!", "20 of 20 states right"}, {180, 3, "Well done!", "18 of 20 states right"},
      {170, 2, "Well done!", "17 of 20 states right"},  {120, 2, "Well done!", "12 of 20 states right"},
      {110, 1, "Good try", "11 of 20 states right"},    {60, 1, "Good try", "6 of 20 states right"},
      {50, 0, "Game over", "5 of 20 states right"},     {0, 0, "Game over", "0 of 20 states right"},
  };
  // The streamed score names the row that failed.
  for (const auto& c : cases) {
    EXPECT_EQ(StarsFor(c.score), c.stars) << c.score;
    EXPECT_EQ(ResultHeading(c.score), c.heading) << c.score;
    EXPECT_EQ(RightLine(c.score), c.line) << c.score;
  }
}

}  // namespace
}  // namespace CHM11C10OXIDATIONSTATE
