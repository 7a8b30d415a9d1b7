/*
 * Pins down the number formats and parsers with tables of inputs and exact texts. Most cases sit
 * on an edge: ties, carries that add a digit, negative values that round to zero, and strings that
 * are numbers only in part.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace explore {
namespace {

// 1.005 is stored slightly below its written value, so it gives "1.01" only because the digits of
// its shortest text are rounded. -0.001 must lose its sign along with its digits.
TEST(NumberFormats, FixedRoundsHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{2.5, 0, "3"},       {-2.5, 0, "-3"},    {1.005, 2, "1.01"}, {0.125, 2, "0.13"},
               {-0.001, 2, "0.00"}, {12.0, 2, "12.00"}, {-0.0, 1, "0.0"}};
  for (auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

// The ties 73.65 and 64.35 go to the even digits 6 and 4, while 73.651 is past the tie and goes
// up. The value field is a float, so the table runs through the float overload.
TEST(NumberFormats, ReadingsRoundHalfToEvenWithASpacedUnit) {
  struct Case {
    float value;
    int decimals;
    const char* unit;
    const char* text;
  } cases[] = {{73.650f, 1, "", "73.6"},      {64.350f, 1, "", "64.4"},  {73.651f, 1, "", "73.7"},
               {9.4f, 1, "km/s", "9.4 km/s"}, {8.900001f, 1, "", "8.9"}, {11.1803f, 1, "units", "11.2 units"},
               {26.565f, 1, "°", "26.6°"},    {79.99f, 0, "%", "80 %"},  {2.5f, 0, "N", "2 N"},
               {-0.04f, 1, "m", "0.0 m"},     {9.96f, 1, "", "10.0"},    {-3.25f, 1, "m/s", "-3.2 m/s"}};
  for (auto& c : cases) EXPECT_EQ(FormatReading(c.value, c.decimals, c.unit), c.text) << c.value;
  // A double literal picks the other overload; 0.125 is a tie after the even digit 2 and stays at
  // 0.12.
  EXPECT_EQ(FormatReading(0.125, 2, "pF"), "0.12 pF");
}

TEST(NumberFormats, ScientificTextCarriesIntoTheExponent) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{9.96e-3, 1, "1.0e-2"},     {1500, 1, "1.5e3"}, {-0.0002, 1, "-2.0e-4"}, {0, 1, "0.0e0"},
               {6.02214e23, 2, "6.02e23"}, {1, 0, "1e0"},      {999.96, 1, "1.0e3"},    {0.001, 1, "1.0e-3"}};
  for (auto& c : cases) EXPECT_EQ(FormatScientific(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberFormats, ADecimalIsDigitsAndOnePointOnly) {
  EXPECT_EQ(ParseDecimal(" -12.5 "), -12.5);
  EXPECT_EQ(ParseDecimal(".5"), 0.5);
  EXPECT_EQ(ParseDecimal("+3"), 3);
  for (const char* refused : {"1e3", "nan", "inf", "-inf", "0x10", "", ".", "-", "1.2.3", "1,5", "12a"})
    EXPECT_FALSE(ParseDecimal(refused).has_value()) << refused;
  EXPECT_TRUE(ParseNumber("1e3").has_value()) << "the general parse still reads exponents";
}

TEST(NumberFormats, GeneralTextHasSevenSignificantDigits) {
  EXPECT_EQ(FormatGeneral(9 * 0.1f), "0.9");
  EXPECT_EQ(FormatGeneral(-0.0f), "0");
  EXPECT_EQ(WithMinusSign(FormatReading(-0.75f, 2, "m/s²")), "\u22120.75 m/s²");
  EXPECT_EQ(WithMinusSign("0.5"), "0.5");
  EXPECT_EQ(FormatGeneral(1234567.0f), "1234567");
  // The double sum is slightly above 0.3, which shows only past the 15 digits kept.
  EXPECT_EQ(FormatGeneral(0.1 + 0.2), "0.3");
}

TEST(NumberFormats, RoundingHalfToEvenAndSafeTruncation) {
  EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(RoundHalfEven(3.5f), 4.0f);
  EXPECT_EQ(RoundToInt(-2.5f), -2);
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateToInt(INFINITY), std::numeric_limits<int>::max());
}

TEST(NumberFormats, ClockPadsToTwoDigitsAndGrows) {
  EXPECT_EQ(FormatClock(0, 1), "00:01");
  EXPECT_EQ(FormatClock(100, 0), "100:00");
}

TEST(Text, EqualsIgnoringCaseFoldsOnlyAsciiLetters) {
  EXPECT_TRUE(EqualsIgnoringCase("Click", "cLICK"));
  EXPECT_TRUE(EqualsIgnoringCase("", ""));
  EXPECT_FALSE(EqualsIgnoringCase("Click", "Clicks"));
  // These two differ by the same bit as a letter's two cases, as do the last bytes of the next
  // pair, so folding by that bit alone would fail here.
  EXPECT_FALSE(EqualsIgnoringCase("[", "{")) << "only letters fold";
  EXPECT_FALSE(EqualsIgnoringCase("\xc3\xa9", "\xc3\x89")) << "bytes beyond ASCII compare exactly";
}

TEST(NumberParsing, RefusesJunkOverflowAndNonFinite) {
  EXPECT_EQ(ParseNumber(" 2.5 "), 2.5);
  EXPECT_EQ(ParseNumber("+3"), 3);
  for (const char* bad : {"", "abc", "1e999", "nan", "inf", "2,5", "1.2.3"}) EXPECT_FALSE(ParseNumber(bad)) << bad;
  EXPECT_EQ(ParseInteger("42"), 42);
  // Twenty nines are more than a long long holds, so the parse gives no value rather than a
  // clipped one.
  EXPECT_FALSE(ParseInteger("99999999999999999999"));
}

}  // namespace
}  // namespace explore
