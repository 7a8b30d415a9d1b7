#include "simulations/common/speedometer.h"

#include <gtest/gtest.h>

namespace explore::speedometer {
namespace {

// The dial is linear: half the full speed stands at half the sweep, and equal steps of speed turn the needle by
// equal angles, so 5 and 10 m/s on a 30 m/s dial are 30° apart, as 25 and 30 are.
TEST(Speedometer, NeedleTurnsInProportionToTheSpeedAndStopsAtTheEnd) {
  struct Case {
    float full, speed, angle;
  } cases[] = {{5, 0, 359},  {5, 2.5f, 269}, {5, 1, 323},   {5, 5, 179},   {5, 10, 179},  {5, -2.5f, 269}, {30, 0, 359},
               {30, 5, 329}, {30, 10, 299},  {30, 15, 269}, {30, 25, 209}, {30, 30, 179}, {30, 40, 179}};
  for (const Case& c : cases) {
    EXPECT_NEAR(NeedleAngle(c.speed, c.full), c.angle, 1e-3f) << c.full << " " << c.speed;
    if (c.speed >= 0 && c.speed <= c.full) {
      EXPECT_NEAR(DialSpeed(c.angle, c.full), c.speed, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace explore::speedometer
