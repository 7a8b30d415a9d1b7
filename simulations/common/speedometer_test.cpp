#include "simulations/common/speedometer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace explore::speedometer {
namespace {

// The needle follows the square of the speed: half the full speed stands at a quarter of the sweep.
TEST(Speedometer, NeedleFollowsTheSquareOfTheSpeedAndStopsAtTheEnd) {
  struct Case {
    float full, speed, angle;
  } cases[] = {{5, 0, 359},    {5, std::sqrt(12.5f), 269},
               {5, 2.5f, 314}, {5, 5, 179},
               {5, 10, 179},   {30, 0, 359},
               {30, 15, 314},  {30, 30, 179},
               {30, 40, 179}};
  for (const Case& c : cases) {
    EXPECT_NEAR(NeedleAngle(c.speed * c.speed, c.full), c.angle, 1e-3f) << c.full << " " << c.speed;
    if (c.speed <= c.full) {
      EXPECT_NEAR(DialSpeed(c.angle, c.full), c.speed, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace explore::speedometer
