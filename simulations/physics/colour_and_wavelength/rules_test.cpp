#include "simulations/physics/colour_and_wavelength/rules.h"

#include <gtest/gtest.h>

namespace ColourAndWavelength {
namespace {

TEST(ColourAndWavelengthRules, AValueSnapsToTheNearestStepAndAHalfStepToTheEvenOne) {
  struct Case {
    float value, step, snapped;
  };
  for (Case c : {
           Case{0.0123f, 0.005f, 0.01f},
           Case{0.0125f, 0.005f, 0.01f},  // half a step above 0.01: to the even count, 2 steps
           Case{0.0175f, 0.005f, 0.02f},  // half a step above 0.015: to 4 steps
           Case{550.4f, 1, 550}, Case{550.5f, 1, 550}, Case{551.5f, 1, 552}, Case{380, 1, 380}, Case{749.6f, 1, 750},
           Case{612.3f, 0, 612.3f},  // no step: left alone
       }) {
    EXPECT_FLOAT_EQ(SnapToStep(c.value, c.step), c.snapped) << c.value << " on steps of " << c.step;
  }
}

TEST(ColourAndWavelengthRules, TheReadingIsTheValueAndNanometresWithThePlacesItsStepHas) {
  EXPECT_EQ(DecimalsOfStep(1), 0);
  EXPECT_EQ(DecimalsOfStep(0.5f), 1);
  EXPECT_EQ(DecimalsOfStep(0.005f), 3);
  EXPECT_EQ(ReadingText(550, 1), "550 nm");
  EXPECT_EQ(ReadingText(380, 1), "380 nm");
  EXPECT_EQ(ReadingText(0.015f, 0.005f), "0.015 nm");
}

}  // namespace
}  // namespace ColourAndWavelength
