#include "kit/controls.h"

#include <gtest/gtest.h>

namespace explore::kit {
namespace {

TEST(KitReadout, WholeNumbersRoundHalfToEvenAndDecimalsAreFixed) {
  struct Case {
    float value;
    int decimals;
    const char* unit;
    const char* text;
  } cases[] = {{12.5f, 0, "", "12"},      {13.5f, 0, "", "14"},      {2.5f, 1, "V", "2.5 V"},
               {-0.04f, 1, "A", "0.0 A"}, {-9, 0, "V", "\u22129 V"}, {-1.25f, 2, "", "\u22121.25"}};
  for (auto& c : cases) EXPECT_EQ(ReadoutText(c.value, c.decimals, c.unit), c.text) << c.value;
}

// A slider of steps that starts above zero: step 3 of 0.2 m from 1.0 m reads 1.6 m.
TEST(KitReadout, AStepSliderShowsItsScaledValueFromItsOffset) {
  EXPECT_EQ(ReadoutText(ReadoutValue(3, 0.2f, 1), 1, "m"), "1.6 m");
  EXPECT_EQ(ReadoutText(ReadoutValue(0, 0.2f, 1), 1, "m"), "1.0 m");
  EXPECT_EQ(ReadoutValue(7, 0.5f, 0), 3.5f) << "no offset: the scaled value as before";
}

}  // namespace
}  // namespace explore::kit
