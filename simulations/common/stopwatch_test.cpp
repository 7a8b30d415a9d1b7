#include "simulations/common/stopwatch.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(StopwatchText, ReadsMinutesSecondsAndHundredthsCutDown) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "00:00.00"},      {2.5, "00:02.50"},  // half a second is fifty hundredths, not thirty sixtieths
      {1.999, "00:01.99"},                      // cut down: the reading never runs ahead of the time
      {59.999, "00:59.99"},                     // the last reading before a minute; never "60" in the last field
      {60, "01:00.00"},     {61.5, "01:01.50"},
      {2.01f, "00:02.01"},  // a float just under 2.01 still reads its hundredth
      {754.25, "12:34.25"}, {-1, "00:00.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(StopwatchText(c.seconds), c.text) << c.seconds << " s";
}

}  // namespace
}  // namespace explore
