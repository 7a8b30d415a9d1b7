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

}  // namespace
}  // namespace explore::kit
