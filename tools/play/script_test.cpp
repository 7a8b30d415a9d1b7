/*
 * Pins down how script text is cut into words, rest-of-line text and screen sizes, without a
 * player.
 */
#include "tools/play/script.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(PlayScript, WordsInQuotesKeepTheirBlanks) {
  EXPECT_EQ(SplitCommand(R"(drag "Input slot 1" Keyboard)"),
            (std::vector<std::string>{"drag", "Input slot 1", "Keyboard"}));
  EXPECT_EQ(SplitCommand("  wait   1.5 "), (std::vector<std::string>{"wait", "1.5"}));
  // An empty pair of quotes has to stay a word, or `tap` would lose its argument.
  EXPECT_EQ(SplitCommand(R"(tap "")"), (std::vector<std::string>{"tap", ""}));
}

TEST(PlayScript, HostTextIsTheRestOfTheLineAsWritten) {
  EXPECT_EQ(RestOfLine(R"(host LoadData {"name": "a  b", "meta": {"url":"X"}})", 2),
            R"({"name": "a  b", "meta": {"url":"X"}})");
  // Of the three blanks after the method name, one ends the name and two belong to the text.
  EXPECT_EQ(RestOfLine("host   DisplayNotification   two  blanks", 2), "  two  blanks");
  EXPECT_EQ(RestOfLine("host Exit", 2), "");
}

TEST(PlayScript, SizesMustBeSensible) {
  int w = 0, h = 0;
  EXPECT_TRUE(ParseSize("1280x720", w, h));
  EXPECT_EQ(w, 1280);
  // In turn: no separator, no width, both sides under 64, a second separator left in the height,
  // and a width that is no number.
  for (const char* bad : {"1280", "x720", "10x10", "1280x720x3", "ax720"}) EXPECT_FALSE(ParseSize(bad, w, h)) << bad;
}

}  // namespace
}  // namespace explore
