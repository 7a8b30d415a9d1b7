#include "engine/runtime/frame_pacer.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(FramePacer, SleepsOutTheRestOfEachFrame) {
  Clock::time_point t{};
  FramePacer pacer(t);
  pacer.StartFrame(t);
  // A frame that took 4 ms of a 60 Hz frame sleeps the other 12.7 ms.
  t += milliseconds(4);
  auto wait = pacer.WaitBefore(t, 60);
  EXPECT_NEAR(Ms(wait), 1000.0 / 60 - 4, 0.01);
  t += wait;
  EXPECT_NEAR(pacer.StartFrame(t), 1.0 / 60, 1e-6);
  // A lesson that asks for 30 frames a second gets them.
  t += milliseconds(1);
  EXPECT_NEAR(Ms(pacer.WaitBefore(t, 30)), 1000.0 / 30 - 1, 0.01);
}

TEST(FramePacer, ALateFrameStartsAtOnceWithoutCatchingUp) {
  Clock::time_point t{};
  FramePacer pacer(t);
  pacer.StartFrame(t);
  t += milliseconds(20);  // a little late: the next frame is due already
  EXPECT_EQ(pacer.WaitBefore(t, 60), Clock::duration::zero());
  EXPECT_NEAR(pacer.StartFrame(t), 0.020, 1e-6);
  t += milliseconds(2);
  EXPECT_GT(pacer.WaitBefore(t, 60), milliseconds(14)) << "the count goes on from the late frame's start";
  t += milliseconds(500);  // a stall
  EXPECT_EQ(pacer.WaitBefore(t, 60), Clock::duration::zero());
  EXPECT_EQ(pacer.StartFrame(t), FramePacer::kMaxStepSeconds) << "a stall hands the scene one bounded step";
}

}  // namespace
}  // namespace explore
