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
  // No cap (-1, or 0) is the default rate, not one frame a second.
  for (int none : {-1, 0}) {
    t += pacer.WaitBefore(t, 30);
    pacer.StartFrame(t);
    t += milliseconds(1);
    EXPECT_NEAR(Ms(pacer.WaitBefore(t, none)), 1000.0 / 60 - 1, 0.01) << none;
  }
}

TEST(FramePacer, KeepsTheCadenceThroughOversleptWaits) {
  // Every sleep overshoots by 0.5 ms, as a timer does: the frames still come 60 a second, not 58.
  Clock::time_point t{};
  FramePacer pacer(t);
  pacer.StartFrame(t);
  for (int frame = 0; frame < 600; ++frame) {
    t += milliseconds(3);
    t += pacer.WaitBefore(t, 60) + std::chrono::microseconds(500);
    pacer.StartFrame(t);
  }
  EXPECT_NEAR(Ms(t - Clock::time_point{}), 10000.0, 1.0);
}

TEST(FramePacer, ALateFrameStartsAtOnceWithoutCatchingUp) {
  Clock::time_point t{};
  FramePacer pacer(t);
  pacer.StartFrame(t);
  t += milliseconds(20);  // a little late: the next frame is due already
  EXPECT_EQ(pacer.WaitBefore(t, 60), Clock::duration::zero());
  EXPECT_NEAR(pacer.StartFrame(t), 0.020, 1e-6);
  t += milliseconds(2);
  EXPECT_NEAR(Ms(pacer.WaitBefore(t, 60)), 2000.0 / 60 - 22, 0.01) << "less than a frame late keeps the cadence";
  t += milliseconds(500);  // a stall
  EXPECT_EQ(pacer.WaitBefore(t, 60), Clock::duration::zero());
  EXPECT_EQ(pacer.StartFrame(t), FramePacer::kMaxStepSeconds) << "a stall hands the scene one bounded step";
  t += milliseconds(2);
  EXPECT_NEAR(Ms(pacer.WaitBefore(t, 60)), 1000.0 / 60 - 2, 0.01) << "after a stall the count starts afresh";
}

}  // namespace
}  // namespace explore
